// Desktop backend: requests do nothing until the libcurl transport lands.
#include "Glfw.h"

struct HttpRequest::Impl {};
HttpRequest::~HttpRequest() {}
HttpRequest* HttpRequest::New(const String&, const String&, IOnHttpRequestComplete*) { return this; }
void HttpRequest::Send() {}
String HttpRequest::ResponseText() const { return String(); }
int HttpRequest::Status() const { return 0; }
void UpdateAsyncEvents() {}
void I_StartHttp() {}
void I_StopHttp() {}
