// The game's score submissions through the desktop HTTP transport, against a score server
// run by the test on 127.0.0.1: the request line of the worked example byte for byte, one
// request at a time, a request replaced while out that still completes, replies good, odd,
// cut short and huge, a server that never answers, and no request at all when no server is
// named.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>
#include "Internal.h"
#include "ScoreServer.h"
#include "MyGame.h"
#include "../unit/Sam.h"

namespace {

// The game as it stands after start-up, with SAM's identity and a total of 8, counting
// its completions.
class Game : public MyGame {
public:
    int completions = 0;
    std::vector<std::string> replies;
    int OnHttpRequestComplete(HttpRequest* req) override {
        completions++;
        replies.push_back(req->ResponseText().ToUtf8());
        return MyGame::OnHttpRequestComplete(req);
    }
};

class ScoreServerTest : public ::testing::Test {
protected:
    Game game;
    void SetUp() override {
        I_StartHttp();
        SetGameNumber(543);
        SetKeyword("G caurc nKWck Nqzq BxboU ij dca ieJeTQ. Ujob ot qcC lQhs farq NihI6 jww I5qc BExddx.");
        AllowName(1);
        VELK_Levels = 1;
        VELK_CanSend = 1;
        VELK_OnlineBoard = 0;
        SamOfTheWorkedRequest();
    }
    void TearDown() override {
        unsetenv("DRIFTMOOR_SCORE_SERVER");
        I_StopHttp();
    }
    void Serve(const ScoreServer& server) { setenv("DRIFTMOOR_SCORE_SERVER", server.Host().c_str(), 1); }
    // Runs the end of updates, as the game loop would, until `count` completions have
    // arrived (about 30 s at most); returns the number of updates it took.
    int UpdateUntil(int count) {
        int updates = 0;
        for (; game.completions < count && updates < 15000; updates++) {
            UpdateAsyncEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return updates;
    }
};

}  // namespace

TEST_F(ScoreServerTest, RequestOfTheWorkedExampleAndTheBoard) {
    ScoreServer server({"OnlineScores{x{ANN{120{y{x{BOB{80{y{{{{{{{{{{{"});
    Serve(server);
    game.SendScores(0);
    game.SendScores(0);   // the first is still out: nothing more is sent
    UpdateUntil(1);
    for (int i = 0; i < 50; i++) {
        UpdateAsyncEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(game.completions, 1);
    ASSERT_EQ(server.Lines().size(), 1u);
    EXPECT_EQ(server.Lines()[0],
              "GET /Scores.php?Game=0543&Score="
              "p**!T!*-=PSr*!A!*zpv-UHd.78rI.NU(Ed:Up.c*!L!*bh.-O*!G!**!U!*9U*!G!*fM(TWzf]*!A!*PxTm HTTP/1.0");
    EXPECT_EQ(VELK_CanSend, 1);
    EXPECT_EQ(VELK_OnlineBoard, 1);
    EXPECT_EQ(VELK_OnName[0], String("ANN"));
    EXPECT_EQ(VELK_OnScore[0], 120);
    EXPECT_EQ(VELK_OnName[1], String("BOB"));
    EXPECT_EQ(VELK_OnScore[1], 80);
    // After the completion the next submission goes out.
    game.SendScores(0);
    UpdateUntil(2);
    EXPECT_EQ(server.Lines().size(), 2u);
}

TEST_F(ScoreServerTest, ARequestReplacedWhileOutStillCompletes) {
    ScoreServer server({"OnlineScores{x{ANN{120", "OnlineScores{x{BOB{80"});
    server.Hold();
    Serve(server);
    game.SendScores(0);
    for (int i = 0; i < 15000 && server.Lines().empty(); i++) {
        UpdateAsyncEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(server.Lines().size(), 1u);
    // Regaining the focus reopens the gate while the first is out.
    game.OnResume();
    game.SendScores(0);
    server.Release();
    UpdateUntil(2);
    EXPECT_EQ(server.Lines().size(), 2u);
    EXPECT_EQ(game.completions, 2);
    std::sort(game.replies.begin(), game.replies.end());
    EXPECT_EQ(game.replies, (std::vector<std::string>{"OnlineScores{x{ANN{120", "OnlineScores{x{BOB{80"}));
    EXPECT_EQ(VELK_CanSend, 1);
}

TEST_F(ScoreServerTest, OddRepliesChangeNothingUnsafe) {
    const std::string huge = "OnlineScores{x{" + std::string(3 << 20, 'Q') + "{42{y";
    struct Case {
        const char* what;
        std::string body;
        int board;
        String name;
        int score;
    } cases[] = {
        {"empty", "", 0, "OLD", 5},
        {"OnlineScoresX", "OnlineScoresX{x{ANN{120", 0, "OLD", 5},
        {"a blank first", " OnlineScores{x{ANN{120", 0, "OLD", 5},
        {"cut short", "OnlineScores{x{AN", 1, "AN", 0},
        {"fewer than 20 fields", "OnlineScores{x{ANN{12{y{x{BOB", 1, "ANN", 12},
        {"megabytes", huge, 1, "QQQQQQQQQQQQQ", 42},
        {"beyond what the transport takes", std::string(5 << 20, 'O'), 0, "OLD", 5},
    };
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreServer server({c.body});
        Serve(server);
        VELK_OnlineBoard = 0;
        VELK_OnName[0] = "OLD";
        VELK_OnScore[0] = 5;
        game.SendScores(0);
        UpdateUntil(++done);
        ASSERT_EQ(game.completions, done);
        EXPECT_EQ(VELK_CanSend, 1);
        EXPECT_EQ(VELK_OnlineBoard, c.board);
        EXPECT_EQ(VELK_OnName[0], c.name);
        EXPECT_EQ(VELK_OnScore[0], c.score);
    }
}

TEST_F(ScoreServerTest, ASilentServerNeverHoldsUpAnUpdate) {
    ScoreServer server({""}, true);
    Serve(server);
    game.SendScores(0);
    // A hundred updates straight after the send, with the request still out: an update that
    // waited for the server would have waited out the seconds of the timeout and found it done.
    for (int i = 0; i < 100; i++) UpdateAsyncEvents();
    EXPECT_EQ(game.completions, 0) << "an update waited on the silent server";
    UpdateUntil(1);
    for (int i = 0; i < 50; i++) UpdateAsyncEvents();
    EXPECT_EQ(game.completions, 1);
    EXPECT_EQ(game.get_req->ResponseText(), String());
    EXPECT_EQ(VELK_CanSend, 1);
}

TEST_F(ScoreServerTest, WithoutAServerNothingIsSentAndARefusedOneFailsAtOnce) {
    game.SendScores(0);
    EXPECT_EQ(game.get_req, nullptr);
    EXPECT_EQ(VELK_CanSend, 1);
    int closed = 0;
    {
        ScoreServer gone({""});
        closed = std::stoi(gone.Host().substr(10));
    }
    setenv("DRIFTMOOR_SCORE_SERVER", ("127.0.0.1:" + std::to_string(closed)).c_str(), 1);
    game.SendScores(0);
    EXPECT_EQ(VELK_CanSend, 0);
    const int updates = UpdateUntil(1);
    EXPECT_EQ(game.completions, 1);
    EXPECT_EQ(VELK_CanSend, 1);
    EXPECT_LT(updates, 250);   // well under a second
}
