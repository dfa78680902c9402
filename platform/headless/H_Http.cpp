// Headless backend: requests fail at the next UpdateAsyncEvents.
#include <vector>
#include "Headless.h"

struct HttpRequest::Impl {
    IOnHttpRequestComplete* listener = nullptr;
    bool out = false;
};

static std::vector<HttpRequest*> pending;

HttpRequest::~HttpRequest() {
    for (auto& p : pending) if (p == this) p = nullptr;
    delete impl;
}

HttpRequest* HttpRequest::New(const String&, const String&, IOnHttpRequestComplete* listener) {
    if (!impl) impl = new Impl;
    impl->listener = listener;
    return this;
}

void HttpRequest::Send() {
    if (!impl || impl->out) return;
    impl->out = true;
    pending.push_back(this);
}

String HttpRequest::ResponseText() const { return String(); }
int HttpRequest::Status() const { return 0; }

void UpdateAsyncEvents() {
    std::vector<HttpRequest*> done;
    done.swap(pending);
    for (HttpRequest* r : done) {
        if (!r) continue;
        r->impl->out = false;
        if (r->impl->listener) r->impl->listener->OnHttpRequestComplete(r);
    }
}
void I_StartHttp() {}
void I_StopHttp() {}
