// The headless HTTP double: requests are recorded, answered by the test, and complete exactly
// once, only inside UpdateAsyncEvents.
#include <gtest/gtest.h>
#include "Headless.h"

namespace {

// Records each completion: the call count, the request, its text and its status. It deletes
// toDelete once from inside the callback, so a request can vanish while the deliveries are being
// run.
struct Listener : IOnHttpRequestComplete {
    int calls = 0;
    HttpRequest* last = nullptr;
    String text;
    int status = -1;
    HttpRequest* toDelete = nullptr;   // deleted from inside the completion
    int OnHttpRequestComplete(HttpRequest* req) override {
        calls++;
        last = req;
        text = req->ResponseText();
        status = req->Status();
        delete toDelete;
        toDelete = nullptr;
        return 0;
    }
};

}  // namespace

TEST(HttpHeadless, RecordsAndDeliversAnAnswerOnceInsideUpdateAsyncEvents) {
    HL_Reset();
    // Held requests wait for an answer from the test instead of failing at the next update.
    HL_HoldHttp(true);
    Listener l;
    HttpRequest req;
    // New returns the request itself, which lets Send be chained onto it.
    EXPECT_EQ(req.New("GET", "http://127.0.0.1/Scores.php?Game=543", &l), &req);
    req.Send();
    ASSERT_EQ(HL_HttpSent(), 1);
    EXPECT_EQ(HL_HttpMethod(0), "GET");
    EXPECT_EQ(HL_HttpUrl(0), "http://127.0.0.1/Scores.php?Game=543");
    for (int i = 0; i < 5; i++) UpdateAsyncEvents();
    EXPECT_EQ(l.calls, 0);
    EXPECT_TRUE(HL_HttpOut(0));
    // An answer is only queued; the listener is called at the next UpdateAsyncEvents.
    HL_AnswerHttp(0, 200, "ok|1");
    EXPECT_EQ(l.calls, 0);
    UpdateAsyncEvents();
    EXPECT_EQ(l.calls, 1);
    EXPECT_EQ(l.last, &req);
    EXPECT_EQ(l.status, 200);
    EXPECT_EQ(l.text, String("ok|1"));
    EXPECT_FALSE(HL_HttpOut(0));
    // A second answer to the finished slot 0 never reaches the listener.
    UpdateAsyncEvents();
    HL_AnswerHttp(0, 200, "again");
    UpdateAsyncEvents();
    EXPECT_EQ(l.calls, 1);
}

TEST(HttpHeadless, UnansweredRequestsFailAtTheNextUpdateUnlessHeld) {
    // Unheld, an unanswered request fails at the first UpdateAsyncEvents. Held, it waits until
    // HL_FailHttp. Either way the failure reports status 0 and empty text.
    for (bool hold : {false, true}) {
        HL_Reset();
        HL_HoldHttp(hold);
        Listener l;
        HttpRequest req;
        req.New("GET", "http://127.0.0.1/", &l)->Send();
        EXPECT_EQ(l.calls, 0);
        UpdateAsyncEvents();
        EXPECT_EQ(l.calls, hold ? 0 : 1);
        if (hold) {
            HL_FailHttp(0);
            UpdateAsyncEvents();
            EXPECT_EQ(l.calls, 1);
        }
        EXPECT_EQ(l.status, 0);
        EXPECT_EQ(l.text.Length(), 0);
    }
}

TEST(HttpHeadless, DeletedOrRemadeRequestsNeverComplete) {
    HL_Reset();
    HL_HoldHttp(true);
    Listener l;
    auto gone = std::make_unique<HttpRequest>();
    gone->New("GET", "http://127.0.0.1/a", &l)->Send();
    HttpRequest remade;
    remade.New("GET", "http://127.0.0.1/b", &l)->Send();
    // Calling New again drops the request already sent to /b, so its answer is discarded. The
    // destroyed request's answer is discarded too, and neither slot counts as out afterwards.
    remade.New("GET", "http://127.0.0.1/c", &l);   // forgets /b
    gone.reset();
    HL_AnswerHttp(0, 200, "a");
    HL_AnswerHttp(1, 200, "b");
    UpdateAsyncEvents();
    EXPECT_EQ(l.calls, 0);
    EXPECT_FALSE(HL_HttpOut(0));
    EXPECT_FALSE(HL_HttpOut(1));
    // Sending the remade request records a third slot, index 2, with the new URL, and only that
    // one completes.
    remade.Send();
    ASSERT_EQ(HL_HttpSent(), 3);
    EXPECT_EQ(HL_HttpUrl(2), "http://127.0.0.1/c");
    HL_AnswerHttp(2, 404, "missing");
    UpdateAsyncEvents();
    EXPECT_EQ(l.calls, 1);
    EXPECT_EQ(l.status, 404);
    EXPECT_EQ(l.text, String("missing"));
}

TEST(HttpHeadless, ACompletionMayDeleteAnotherRequestStillOut) {
    HL_Reset();
    HL_HoldHttp(true);
    Listener l;
    HttpRequest first;
    auto* second = new HttpRequest();
    first.New("GET", "http://127.0.0.1/1", &l)->Send();
    second->New("GET", "http://127.0.0.1/2", &l)->Send();
    HL_AnswerHttp(0, 200, "one");
    HL_AnswerHttp(1, 200, "two");
    // The completion for /1 deletes the second request before its answer is delivered in the same
    // UpdateAsyncEvents, so exactly one call happens.
    l.toDelete = second;
    UpdateAsyncEvents();
    EXPECT_EQ(l.calls, 1);
    EXPECT_EQ(l.text, String("one"));
}

TEST(HttpHeadless, RepliesAreDecodedFromUtf8) {
    struct Case {
        std::string bytes;
        std::u16string units;
    };
    // Each valid sequence becomes its UTF-16 units; the four-byte one becomes a surrogate pair.
    // Each byte that cannot be part of valid text becomes one U+FFFD.
    const Case cases[] = {
        {"plain", u"plain"},
        {"caf\xC3\xA9", u"caf\u00E9"},
        {"\xE2\x9C\x93", u"\u2713"},
        {"\xF0\x9F\x8E\xB5", u"\U0001F3B5"},
        {"a\xFF" "b", u"a\uFFFD" "b"},
        {"\xC0\x80", u"\uFFFD\uFFFD"},         // an overlong zero is not text
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // nor is an encoded surrogate
        {"end\xE2\x9C", u"end\uFFFD\uFFFD"},   // cut off inside a character
    };
    for (const Case& c : cases) {
        HL_Reset();
        HL_HoldHttp(true);
        Listener l;
        HttpRequest req;
        req.New("GET", "http://127.0.0.1/", &l)->Send();
        HL_AnswerHttp(0, 200, c.bytes);
        UpdateAsyncEvents();
        EXPECT_EQ(l.text, String(c.units.data(), (int)c.units.size())) << c.bytes;
    }
}
