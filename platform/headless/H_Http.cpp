// Headless backend: requests are recorded and answered by the test (or fail, as without a
// network); completions are delivered only inside UpdateAsyncEvents, in the order sent.
#include "Headless.h"

struct HttpRequest::Impl {
    IOnHttpRequestComplete* listener = nullptr;
    std::string method, url;
    int index = -1;              // in the sent list, while out
    bool answered = false;       // the test's answer waits for UpdateAsyncEvents
    int status = 0, answerStatus = 0;
    String text, answerText;
};

struct Sent {
    std::string method, url;
    HttpRequest* req;            // null once delivered or deleted
};
static std::vector<Sent> sent;
static bool hold = false;

void HL_HoldHttp(bool h) { hold = h; }

void HL_ResetHttp() {
    for (Sent& s : sent) if (s.req) s.req->impl->index = -1;
    sent.clear();
    hold = false;
}

int HL_HttpSent() { return (int)sent.size(); }
std::string HL_HttpMethod(int index) { return index >= 0 && index < HL_HttpSent() ? sent[index].method : ""; }
std::string HL_HttpUrl(int index) { return index >= 0 && index < HL_HttpSent() ? sent[index].url : ""; }
bool HL_HttpOut(int index) { return index >= 0 && index < HL_HttpSent() && sent[index].req; }

static void Answer(int index, int status, const String& text) {
    if (!HL_HttpOut(index)) return;
    HttpRequest::Impl* r = sent[index].req->impl;
    r->answered = true;
    r->answerStatus = status;
    r->answerText = text;
}

void HL_AnswerHttp(int index, int status, const std::string& body) { Answer(index, status, I_DecodeUtf8(body)); }
void HL_FailHttp(int index) { Answer(index, 0, String()); }

static void Cancel(HttpRequest::Impl* r) {
    if (r->index >= 0) sent[r->index].req = nullptr;
    r->index = -1;
    r->answered = false;
}

HttpRequest::~HttpRequest() {
    if (impl) Cancel(impl);
    delete impl;
}

HttpRequest* HttpRequest::New(const String& method, const String& url, IOnHttpRequestComplete* listener) {
    if (!impl) impl = new Impl;
    Cancel(impl);   // a request made anew forgets the one still out
    impl->method = method.ToUtf8();
    impl->url = url.ToUtf8();
    impl->listener = listener;
    impl->status = 0;
    impl->text = String();
    return this;
}

void HttpRequest::Send() {
    if (!impl || impl->index >= 0) return;
    impl->index = (int)sent.size();
    sent.push_back(Sent{impl->method, impl->url, this});
}

String HttpRequest::ResponseText() const { return impl ? impl->text : String(); }
int HttpRequest::Status() const { return impl ? impl->status : 0; }

void UpdateAsyncEvents() {
    // Requests sent by a listener wait for the next call, as they would on a network.
    int count = (int)sent.size();
    for (int i = 0; i < count; i++) {
        HttpRequest* req = sent[i].req;
        if (!req || (hold && !req->impl->answered)) continue;
        HttpRequest::Impl* r = req->impl;
        bool answered = r->answered;
        Cancel(r);
        r->status = answered ? r->answerStatus : 0;
        r->text = answered ? r->answerText : String();
        if (r->listener) r->listener->OnHttpRequestComplete(req);
    }
}

void I_StartHttp() {}
void I_StopHttp() {}
