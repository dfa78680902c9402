// Online scores on the headless backend: the request of the worked example, the one-request
// gate and its reopenings, and replies good, odd, short and huge.
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>
#include "Headless.h"
#include "MyGame.h"
#include "Sam.h"

namespace {

const char* const URL_OF_THE_EXAMPLE =
    "http://127.0.0.1:8080/Scores.php?Game=0543&Score="
    "p**!T!*-=PSr*!A!*zpv-UHd.78rI.NU(Ed:Up.c*!L!*bh.-O*!G!**!U!*9U*!G!*fM(TWzf]*!A!*PxTm";

// Started, with the score server named and the player SAM with user ID 20240101093015123.
MyGame* Started(const char* server = "127.0.0.1:8080") {
    HL_Reset();
    I_SetDataFolder("/nonexistent-driftmoor-data");
    unsetenv("DRIFTMOOR_SCORE_SERVER");
    HL_Create();
    if (server) setenv("DRIFTMOOR_SCORE_SERVER", server, 1);
    SamOfTheWorkedRequest();
    HL_HoldHttp(true);
    return TheGame;
}

// The requests sent so far that are still out, oldest first.
std::vector<int> StillOut() {
    std::vector<int> out;
    for (int i = 0; i < HL_HttpSent(); i++)
        if (HL_HttpOut(i)) out.push_back(i);
    return out;
}

}  // namespace

TEST(Online, RequestOfTheWorkedExample) {
    MyGame* game = Started();
    ASSERT_EQ(MyUserID(), String("20240101093015123"));
    game->SendScores(0);
    ASSERT_EQ(HL_HttpSent(), 1);
    EXPECT_EQ(HL_HttpMethod(0), "GET");
    EXPECT_EQ(HL_HttpUrl(0), URL_OF_THE_EXAMPLE);
    EXPECT_EQ(VELK_CanSend, 0);
}

// Every occurrence of each of the 19 characters becomes its marker, wherever it stands; all
// else goes unchanged. No marker holds a character that another replaces, so the order in
// which they are applied cannot change the text sent: each character is checked on its own.
TEST(Online, SafeMarkersReplaceEveryOccurrence) {
    const struct {
        char c;
        const char* marker;
    } table[] = {{'&', "*!A!*"}, {'\\', "*!B!*"}, {'\'', "*!C!*"}, {'`', "*!D!*"}, {'"', "*!E!*"},
                 {'/', "*!F!*"}, {'>', "*!G!*"}, {'#', "*!H!*"}, {'^', "*!I!*"}, {'{', "*!J!*"},
                 {'}', "*!K!*"}, {'<', "*!L!*"}, {'|', "*!M!*"}, {'%', "*!P!*"}, {'?', "*!Q!*"},
                 {'+', "*!R!*"}, {'$', "*!S!*"}, {',', "*!T!*"}, {' ', "*!U!*"}};
    MyGame* game = Started();
    int sent = 0;
    for (const auto& row : table) {
        for (const auto& other : table) EXPECT_EQ(std::string(row.marker).find(other.c), std::string::npos);
        const std::string payload = std::string("N") + row.c + "O!*9" + row.c + row.c + "=(";
        game->GetURL("u?", payload.c_str(), 1);
        const std::string m = row.marker;
        EXPECT_EQ(HL_HttpUrl(sent++), "u?N" + m + "O!*9" + m + m + "=(") << row.c;
    }
    game->GetURL("u?", "a b&", 0);
    EXPECT_EQ(HL_HttpUrl(sent), "u?a b&") << "sent as it is when not asked to be made safe";
}

TEST(Online, NothingIsSentWithoutANameOrAServer) {
    struct Case { const char* what; const char* server; bool named; } cases[] = {
        {"no name yet", "127.0.0.1:8080", false},
        {"no server named", nullptr, true},
        {"an empty server", "", true},
        {"a server with a path", "example.org/x", true},
        {"a server with a user", "me@127.0.0.1", true},
        {"a server with a blank", "127.0.0.1 :80", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MyGame* game = Started(c.server);
        if (!c.named) NewUser();
        game->SendScores(0);
        EXPECT_EQ(HL_HttpSent(), 0);
        EXPECT_EQ(VELK_CanSend, 1);   // nothing out: the gate stays open
    }
    MyGame* game = Started();
    VELK_AllowName = 0;
    game->SendScores(0);
    EXPECT_EQ(HL_HttpSent(), 0);
}

TEST(Online, OneRequestAtATimeAndItsReopenings) {
    MyGame* game = Started();
    game->SendScores(0);
    game->SendScores(0);
    EXPECT_EQ(HL_HttpSent(), 1);   // refused at the gate, not queued
    UpdateAsyncEvents();
    EXPECT_EQ(HL_HttpSent(), 1);
    HL_FailHttp(0);
    UpdateAsyncEvents();
    EXPECT_EQ(VELK_CanSend, 1);
    game->SendScores(0);
    EXPECT_EQ(HL_HttpSent(), 2);

    // Regaining the focus reopens the gate while a request is out: the new one goes out
    // beside it, and each completion is handled when it comes.
    HL_GainFocus();
    EXPECT_EQ(VELK_CanSend, 1);
    game->SendScores(0);
    EXPECT_EQ(HL_HttpSent(), 3);
    EXPECT_TRUE(HL_HttpOut(1));
    EXPECT_TRUE(HL_HttpOut(2));
    HL_AnswerHttp(1, 200, "OnlineScores{x{ANN{120");
    UpdateAsyncEvents();
    EXPECT_EQ(VELK_CanSend, 1);
    EXPECT_EQ(VELK_OnName[0], String("ANN"));
    EXPECT_TRUE(HL_HttpOut(2));
    game->SendScores(0);
    EXPECT_EQ(HL_HttpSent(), 4);
    HL_AnswerHttp(2, 200, "OnlineScores{x{BOB{80");
    UpdateAsyncEvents();
    EXPECT_EQ(VELK_OnName[0], String("BOB"));
    EXPECT_EQ(VELK_CanSend, 1);
    HL_FailHttp(3);
    UpdateAsyncEvents();

    // Name entry's forced send goes out at the end of the next update, gate or not.
    VELK_Loader = 0;
    VELK_ForceSend = 1;
    game->OnUpdate();
    EXPECT_EQ(HL_HttpSent(), 5);
    EXPECT_EQ(VELK_ForceSend, 0);
    EXPECT_EQ(VELK_CanSend, 0);
    HL_AnswerHttp(4, 200, "OnlineScores");
    game->OnUpdate();
    EXPECT_EQ(VELK_CanSend, 1);
}

TEST(Online, WithEveryRequestOutTheOldestMakesRoom) {
    MyGame* game = Started();
    const int n = MyGame::REQUESTS;
    std::vector<int> want;   // the requests that should be out, oldest first
    auto sendAndCheck = [&](const char* what) {
        HL_GainFocus();
        game->SendScores(0);
        want.push_back(HL_HttpSent() - 1);
        EXPECT_EQ(StillOut(), want) << what << ", request " << HL_HttpSent() - 1;
    };
    // Free slots are taken first, the very first request's among them: none is dropped
    // until every slot holds one.
    for (int i = 0; i < n; i++) sendAndCheck("a free slot");
    // Then each new one drops the oldest still out, over several rounds of the slots.
    for (int i = 0; i < 2 * n; i++) {
        want.erase(want.begin());
        sendAndCheck("every slot out");
    }
    for (int i : want) {
        SCOPED_TRACE(i);
        HL_AnswerHttp(i, 200, "OnlineScores{x{N{" + std::to_string(i));
        UpdateAsyncEvents();
        EXPECT_EQ(VELK_OnScore[0], i);
    }

    // A completed request frees its slot: one request left out is not dropped for the next
    // ones while answered slots are there to take them.
    const int held = HL_HttpSent();
    HL_GainFocus();
    game->SendScores(0);
    for (int i = 0; i < MyGame::REQUESTS; i++) {
        HL_GainFocus();
        game->SendScores(0);
        HL_AnswerHttp(HL_HttpSent() - 1, 200, "OnlineScores");
        UpdateAsyncEvents();
    }
    ASSERT_EQ(HL_HttpSent(), held + 1 + MyGame::REQUESTS);
    EXPECT_TRUE(HL_HttpOut(held));
    HL_AnswerHttp(held, 200, "OnlineScores{x{HELD{7");
    UpdateAsyncEvents();
    EXPECT_EQ(VELK_OnName[0], String("HELD"));
}

// With every slot out, the k-th oldest is answered: the next request takes its slot and drops
// none, and the one after drops the oldest of those still out, wherever its slot is.
TEST(Online, AnAnsweredSlotIsTakenBeforeTheOldestIsDropped) {
    const int n = MyGame::REQUESTS;
    for (int k = 0; k < n; k++) {
        SCOPED_TRACE("answered: the oldest but " + std::to_string(k));
        MyGame* game = Started();
        auto send = [&] {
            HL_GainFocus();
            game->SendScores(0);
        };
        for (int i = 0; i < n + 1; i++) send();   // request 0 dropped: slots out of step with age
        std::vector<int> want = StillOut();
        ASSERT_EQ(want.size(), (size_t)n);
        HL_AnswerHttp(want[k], 200, "OnlineScores");
        UpdateAsyncEvents();
        want.erase(want.begin() + k);
        send();
        want.push_back(HL_HttpSent() - 1);
        EXPECT_EQ(StillOut(), want) << "none dropped while a slot was free";
        send();
        want.erase(want.begin());
        want.push_back(HL_HttpSent() - 1);
        EXPECT_EQ(StillOut(), want) << "the oldest dropped";
    }
}

TEST(Online, Replies) {
    std::string huge = "OnlineScores{x{" + std::string(3 << 20, 'Z') + "{77{y";
    for (int i = 0; i < 200000; i++) huge += "{";
    struct Case {
        const char* what;
        std::string body;
        int board;                   // VELK_OnlineBoard afterwards (it was 1 with OLD 5 before)
        std::vector<std::string> names;
        std::vector<int> scores;
    } cases[] = {
        {"the top five", "OnlineScores{x{ANN{120{y{x{BOB{80{y" + std::string(11, '{'),   // fields 0..19
         1, {"ANN", "BOB", "", "", ""}, {120, 80, 0, 0, 0}},
        {"cut short inside an entry", "OnlineScores{x{ANN{120{y{x{BO",
         1, {"ANN", "BO", "", "", ""}, {120, 0, 0, 0, 0}},
        {"the header alone", "OnlineScores", 1, {"", "", "", "", ""}, {0, 0, 0, 0, 0}},
        {"fewer than 20 fields", "OnlineScores{x{ANN{12{y{x{BOB{7{y{x{CY{5",
         1, {"ANN", "BOB", "CY", "", ""}, {12, 7, 5, 0, 0}},
        {"more than 20 fields", "OnlineScores{{A{1{{{B{2{{{C{3{{{D{4{{{E{5{{x{x{F{6",
         1, {"A", "B", "C", "D", "E"}, {1, 2, 3, 4, 5}},
        {"odd scores", "OnlineScores{{A{12ab{{{B{-5{{{C{ 9{{{D{x{",
         1, {"A", "B", "C", "D", ""}, {12, -5, 9, 0, 0}},
        {"a long name is kept to thirteen characters", "OnlineScores{{ABCDEFGHIJKLMNOPQ{50",
         1, {"ABCDEFGHIJKLM", "", "", "", ""}, {50, 0, 0, 0, 0}},
        {"megabytes", huge, 1, {"ZZZZZZZZZZZZZ", "", "", "", ""}, {77, 0, 0, 0, 0}},
        {"OnlineScoresX", "OnlineScoresX{x{ANN{120", 0, {"OLD", "", "", "", ""}, {5, 0, 0, 0, 0}},
        {"a blank first", " OnlineScores{x{ANN{120", 1, {"OLD", "", "", "", ""}, {5, 0, 0, 0, 0}},
        {"empty", "", 1, {"OLD", "", "", "", ""}, {5, 0, 0, 0, 0}},
        {"an error page", "<html>500</html>", 1, {"OLD", "", "", "", ""}, {5, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MyGame* game = Started();
        VELK_OnlineBoard = 1;
        VELK_OnName[0] = "OLD";
        VELK_OnScore[0] = 5;
        game->SendScores(0);
        ASSERT_EQ(HL_HttpSent(), 1);
        HL_AnswerHttp(0, 200, c.body);
        UpdateAsyncEvents();
        EXPECT_EQ(VELK_CanSend, 1);
        EXPECT_EQ(VELK_OnlineBoard, c.board);
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(VELK_OnName[i].ToUtf8(), c.names[i]) << "entry " << i;
            EXPECT_EQ(VELK_OnScore[i], c.scores[i]) << "entry " << i;
        }
    }
}

TEST(Online, FailedConnectionOnlyReopensTheGate) {
    MyGame* game = Started();
    HL_HoldHttp(false);
    game->SendScores(0);
    EXPECT_EQ(VELK_CanSend, 0);
    UpdateAsyncEvents();   // the machine has no network: it fails at once
    EXPECT_EQ(VELK_CanSend, 1);
    EXPECT_EQ(VELK_OnlineBoard, 0);
}
