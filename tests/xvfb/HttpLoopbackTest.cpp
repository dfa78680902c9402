// The desktop HTTP transport against a small server on 127.0.0.1 run by the test: replies,
// a 404, a refused connection, a server that never answers, and cancelling.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include "Internal.h"
#include "Loopback.h"

namespace {

// Serves each connection with one canned reply, or holds it open without a word.
class Server {
public:
    explicit Server(std::string reply, bool silent = false) : reply(std::move(reply)), silent(silent) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        port = BindToFreeLoopbackPort(fd);
        listen(fd, 8);   // listening before the first request is sent
        worker = std::thread([this] { Run(); });
    }
    // Run checks stop at least every 20 ms, so the join returns soon after. The join comes before
    // close so the worker never polls a closed descriptor.
    ~Server() {
        stop = true;
        worker.join();
        close(fd);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // The worker thread writes request, so the value is copied out under the same mutex.
    std::string Request() {
        std::lock_guard<std::mutex> lock(m);
        return request;
    }
    bool PeerClosed() const { return peerClosed; }

private:
    // Serves one connection at a time. The head of each request is read and stored, replacing the
    // previous one. The connection then gets the canned reply, or in silent mode is held until the
    // client leaves or stop is set, and is closed either way.
    void Run() {
        while (!stop) {
            int c = NextConnection(fd);
            // -1 means no connection came within 20 ms; looping back rechecks stop.
            if (c < 0) continue;
            const std::string got = ReadRequestHead(c, stop);
            {
                std::lock_guard<std::mutex> lock(m);
                request = got;
            }
            if (silent) {
                // Waits for the client to give up, then notes that it did.
                char buf[4096];
                while (!stop) {
                    pollfd q{c, POLLIN, 0};
                    if (poll(&q, 1, 20) <= 0) continue;
                    // A zero return is the client closing its end, and an error also counts as
                    // gone. Either way the test sees it through PeerClosed.
                    if (recv(c, buf, sizeof buf, 0) <= 0) {
                        peerClosed = true;
                        break;
                    }
                }
            } else {
                // With HTTP/1.0 and no Content-Length, the close that follows marks the end of the
                // body. MSG_NOSIGNAL keeps a client that has already left from raising SIGPIPE.
                send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            close(c);
        }
    }

    std::string reply;
    bool silent;
    int fd = -1;
    int port = 0;
    std::thread worker;
    // Both flags are written on one thread and read on the other.
    std::atomic<bool> stop{false};
    std::atomic<bool> peerClosed{false};
    std::mutex m;
    std::string request;
};

// A port that nobody listens on.
int ClosedPort() {
    // The port is taken from the system and released at once, so a connection to it is refused
    // unless something else binds it in the meantime.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int port = BindToFreeLoopbackPort(fd);
    close(fd);
    return port;
}

// Keeps what the last completion reported: the number of calls, the status and the response text.
// status starts at -1 so a missing call is not mistaken for status 0.
struct Listener : IOnHttpRequestComplete {
    int calls = 0;
    int status = -1;
    String text;
    int OnHttpRequestComplete(HttpRequest* req) override {
        calls++;
        status = req->Status();
        text = req->ResponseText();
        return 0;
    }
};

// Runs updates, as the game loop would, until the listener hears back; returns the number
// of updates it took. Gives up after about 30 s so a broken transport fails instead of hanging.
int UpdateUntilComplete(const Listener& l) {
    int updates = 0;
    // The loop ends on the first update after which the listener has been called.
    for (; l.calls == 0 && updates < 15000; updates++) {
        UpdateAsyncEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return updates;
}

// The length is counted up to the terminating zero, so the literal becomes a String of exactly its
// characters.
String Text(const char16_t* s) { return String(s, (int)std::char_traits<char16_t>::length(s)); }

class HttpLoopback : public ::testing::Test {
protected:
    void SetUp() override { I_StartHttp(); }
    // The test without a transport is a plain TEST, so it runs without this start and stop.
    void TearDown() override { I_StopHttp(); }
};

}  // namespace

// Covers three outcomes: a 200 whose UTF-8 body comes back as the decoded text, a 404 that keeps
// both its status and its body, and a refused connection that reports status 0 with empty text.
TEST_F(HttpLoopback, RepliesAndFailures) {
    struct Case {
        const char* what;
        std::string reply;        // empty: nobody listens
        int status;
        String text;
    };
    const Case cases[] = {
        {"200", "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nTuvet|12|caf\xC3\xA9 \xE2\x9C\x93", 200,
         Text(u"Tuvet|12|caf\u00E9 \u2713")},
        {"404", "HTTP/1.0 404 Not Found\r\nContent-Length: 12\r\n\r\nno such page", 404, Text(u"no such page")},
        {"refused", "", 0, String()},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Server> server;
        // The URL points at a closed port by default and is replaced only when a case has a reply
        // to serve.
        std::string url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/Scores.php?Game=543";
        if (!c.reply.empty()) {
            server = std::make_unique<Server>(c.reply);
            url = server->Url("/Scores.php?Game=543");
        }
        Listener l;
        HttpRequest req;
        req.New("GET", String(url), &l)->Send();
        // Send never reports completion by itself; the listener is only called from an update.
        EXPECT_EQ(l.calls, 0) << c.what;
        UpdateUntilComplete(l);
        // Extra updates after completion prove that the listener is called only once.
        for (int i = 0; i < 20; i++) UpdateAsyncEvents();
        EXPECT_EQ(l.calls, 1) << c.what;
        EXPECT_EQ(l.status, c.status) << c.what;
        EXPECT_EQ(l.text, c.text) << c.what;
        EXPECT_EQ(req.ResponseText(), c.text) << c.what;
        if (server) {
            std::string line = "GET /Scores.php?Game=543 HTTP/1.0\r\n";
            // Only the request line is compared, and the path and query must reach the server
            // unchanged.
            EXPECT_EQ(server->Request().substr(0, line.size()), line) << c.what;
        }
    }
}

// The transfer has 300 ms to finish in the background, yet the listener stays silent until the
// next update hands over the result.
TEST_F(HttpLoopback, CompletionWaitsForUpdateAsyncEvents) {
    Server server("HTTP/1.0 200 OK\r\n\r\nhello");
    Listener l;
    HttpRequest req;
    req.New("GET", String(server.Url("/")), &l)->Send();
    UpdateAsyncEvents();   // starts the transfer
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(l.calls, 0);
    UpdateUntilComplete(l);
    EXPECT_EQ(l.calls, 1);
    EXPECT_EQ(l.text, String("hello"));
}

// The server reads the request and never answers, so only the transport's timeout ends the
// request, with status 0 and no text.
TEST_F(HttpLoopback, SilentServerTimesOutWhileUpdatesGoOn) {
    Server server("", true);
    Listener l;
    HttpRequest req;
    req.New("GET", String(server.Url("/Scores.php")), &l)->Send();
    // A hundred updates at once with the request still out: an update that waited on the
    // server would have waited out the seconds of the timeout and heard its end.
    for (int i = 0; i < 100; i++) UpdateAsyncEvents();
    EXPECT_EQ(l.calls, 0) << "an update waited on the silent server";
    UpdateUntilComplete(l);
    for (int i = 0; i < 20; i++) UpdateAsyncEvents();
    EXPECT_EQ(l.calls, 1);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.text.Length(), 0);
}

TEST_F(HttpLoopback, DeletedRequestIsCancelledWithoutCompletion) {
    Server server("", true);
    Listener l;
    auto req = std::make_unique<HttpRequest>();
    req->New("GET", String(server.Url("/")), &l)->Send();
    // Updates run until the server holds the request, so the connection is open when the request
    // is deleted.
    for (int i = 0; i < 200 && server.Request().empty(); i++) {
        UpdateAsyncEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(server.Request().empty());
    // Deleting the request must close its connection and drop the completion.
    req.reset();
    for (int i = 0; i < 200 && !server.PeerClosed(); i++) {
        UpdateAsyncEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(server.PeerClosed());
    EXPECT_EQ(l.calls, 0);
}

// After I_StopHttp, only sleeps run, with no updates, so it is the stop itself that closes the
// connection still out. The update afterwards must not deliver that request.
TEST_F(HttpLoopback, StopAbandonsRequestsStillOut) {
    Server server("", true);
    Listener l;
    HttpRequest req;
    req.New("GET", String(server.Url("/")), &l)->Send();
    for (int i = 0; i < 200 && server.Request().empty(); i++) {
        UpdateAsyncEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(server.Request().empty());
    I_StopHttp();
    for (int i = 0; i < 200 && !server.PeerClosed(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(server.PeerClosed());
    UpdateAsyncEvents();
    EXPECT_EQ(l.calls, 0);
}

// No transport is started here: the failure reaches the listener at the next update, and the
// second update shows that it comes only once.
TEST(HttpWithoutTransport, SendFailsOnceAtTheNextUpdate) {
    Listener l;
    HttpRequest req;
    req.New("GET", "http://127.0.0.1:1/", &l)->Send();
    EXPECT_EQ(l.calls, 0);
    UpdateAsyncEvents();
    UpdateAsyncEvents();
    EXPECT_EQ(l.calls, 1);
    EXPECT_EQ(l.status, 0);
}
