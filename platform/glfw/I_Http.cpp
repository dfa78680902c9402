// Desktop backend: HTTP/1.0 requests through libcurl's multi interface. UpdateAsyncEvents
// advances every transfer without blocking and then delivers the finished ones, so a slow
// or silent server can neither stall an update nor keep a request alive past the timeouts.
#include <curl/curl.h>
#include <algorithm>
#include <vector>
#include "Glfw.h"

namespace {
constexpr long ConnectTimeoutMs = 3000;
constexpr long TotalTimeoutMs = 8000;
constexpr size_t MaxBody = 4 << 20;   // a reply beyond this is refused as a failure
}

struct HttpRequest::Impl {
    HttpRequest* owner = nullptr;
    IOnHttpRequestComplete* listener = nullptr;
    std::string method, url;
    CURL* easy = nullptr;        // while the transfer runs
    bool ready = false;          // finished, completion waiting for UpdateAsyncEvents
    std::string body;
    int status = 0;
    String text;
};

static CURLM* multi = nullptr;
static std::vector<HttpRequest::Impl*> running;
static std::vector<HttpRequest*> ready;    // in finishing order; null once cancelled

static void Forget(HttpRequest::Impl* r) {
    if (r->easy) {
        curl_multi_remove_handle(multi, r->easy);
        curl_easy_cleanup(r->easy);
        r->easy = nullptr;
        running.erase(std::find(running.begin(), running.end(), r));
    }
    if (r->ready) std::replace(ready.begin(), ready.end(), r->owner, (HttpRequest*)nullptr);
    r->ready = false;
    r->body.clear();
}

static void Finish(HttpRequest::Impl* r, bool ok, int status) {
    r->status = ok ? status : 0;
    r->text = ok ? I_DecodeUtf8(r->body) : String();
    r->body.clear();
    r->ready = true;
    ready.push_back(r->owner);
}

static size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<HttpRequest::Impl*>(user);
    size_t n = size * count;
    if (r->body.size() + n > MaxBody) return 0;   // aborts the transfer
    r->body.append(data, n);
    return n;
}

HttpRequest::~HttpRequest() {
    if (impl) Forget(impl);
    delete impl;
}

HttpRequest* HttpRequest::New(const String& method, const String& url, IOnHttpRequestComplete* listener) {
    if (!impl) impl = new Impl;
    Forget(impl);   // a request made anew drops the one still out, without a completion
    impl->owner = this;
    impl->method = method.ToUtf8();
    impl->url = url.ToUtf8();
    impl->listener = listener;
    impl->status = 0;
    impl->text = String();
    return this;
}

void HttpRequest::Send() {
    if (!impl || impl->easy || impl->ready) return;
    Impl* r = impl;
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (!easy) {
        Finish(r, false, 0);   // still completes once, as a failed connection
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, r->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, (long)CURL_HTTP_VERSION_1_0);
    if (r->method != "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r->method.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TotalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name lookup still running must not hold up cancelling or the exit.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, r);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        Finish(r, false, 0);
        return;
    }
    r->easy = easy;
    running.push_back(r);
}

String HttpRequest::ResponseText() const { return impl ? impl->text : String(); }
int HttpRequest::Status() const { return impl ? impl->status : 0; }

void UpdateAsyncEvents() {
    if (multi && !running.empty()) {
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            CURL* easy = m->easy_handle;
            bool ok = m->data.result == CURLE_OK;
            HttpRequest::Impl* r = nullptr;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &r);
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            r->easy = nullptr;
            running.erase(std::find(running.begin(), running.end(), r));
            Finish(r, ok, (int)status);
        }
    }
    // A listener may send, delete or remake requests: those finishing meanwhile wait for
    // the next call, and a cancelled one is already null in the list.
    size_t count = ready.size();
    for (size_t i = 0; i < count; i++) {
        HttpRequest* req = ready[i];
        if (!req) continue;
        ready[i] = nullptr;
        req->impl->ready = false;
        if (req->impl->listener) req->impl->listener->OnHttpRequestComplete(req);
    }
    ready.erase(ready.begin(), ready.begin() + count);
}

void I_StartHttp() {
    if (multi) return;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    running.reserve(8);
    ready.reserve(8);
}

void I_StopHttp() {
    if (!multi) return;
    while (!running.empty()) Forget(running.back());
    curl_multi_cleanup(multi);
    multi = nullptr;
    curl_global_cleanup();
}
