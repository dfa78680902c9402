// A whole visit from start-up, as a player makes it: loading, the main menu, the world page,
// level 1 started and won, quit from the pause screen in level 2, and the return to the menu
// that submits the total and saves it. With the end screen still a stand-in, the return is
// the switch to the return mode that the end screen makes at its 90th update.
#include <cstdlib>
#include "MenuFixture.h"
#include "PlayFixture.h"

namespace {

constexpr int KEY_FIRE = 90;

void Press(int key) {
    HL_SetKey(key, true);
    HL_Step(1);
    HL_SetKey(key, false);
    HL_Step(1);
}

String Escaped(String s) {
    const char* table[][2] = {{"&", "*!A!*"}, {"\\", "*!B!*"}, {"'", "*!C!*"}, {"`", "*!D!*"}, {"\"", "*!E!*"},
                              {"/", "*!F!*"}, {">", "*!G!*"}, {"#", "*!H!*"}, {"^", "*!I!*"}, {"{", "*!J!*"},
                              {"}", "*!K!*"}, {"<", "*!L!*"}, {"|", "*!M!*"}, {"%", "*!P!*"}, {"?", "*!Q!*"},
                              {"+", "*!R!*"}, {"$", "*!S!*"}, {",", "*!T!*"}, {" ", "*!U!*"}};
    for (auto& row : table) s = s.Replace(row[0], row[1]);
    return s;
}

}  // namespace

TEST(MenuRun, FromStartUpThroughLevel1BackToTheMenu) {
    setenv("DRIFTMOOR_SCORE_SERVER", "127.0.0.1:8080", 1);
    StartAtMenu();
    ASSERT_NE(FindImage(68, 0), nullptr);   // the main menu after the loading screen
    EXPECT_EQ(HL_HttpSent(), 0);            // no name yet: nothing sent at start-up
    HL_HoldHttp(true);
    for (int& c : VELK_Username) c = 0;   // as name entry leaves "SAM"
    VELK_Username[0] = 'S' - 32;
    VELK_Username[1] = 'A' - 32;
    VELK_Username[2] = 'M' - 32;

    Press(KEY_FIRE);   // Start Game
    ASSERT_EQ(VELK_MenuPos[0], 2);
    HL_Step(30);
    EXPECT_EQ(VELK_MenuPos[6], 1);
    Press(KEY_FIRE);   // level 1
    ASSERT_EQ(VELK_GameMode, 10);
    ASSERT_EQ(TheGame->LevIDT, 1);

    play::Walk(play::Level1Walk);
    ASSERT_EQ(TheGame->CurtainTrigger, 1);
    for (int u = 0; u < 200 && VELK_Score[1] == 0; u++) HL_Step(1);
    ASSERT_EQ(VELK_Score[1], 3);
    ASSERT_EQ(TheGame->LevIDT, 2);

    Press(27);   // the pause screen, then up twice to its Quit
    HL_Step(20);
    Press(38);
    Press(38);
    ASSERT_EQ(VELK_MenuPos[40], 0);
    Press(13);
    ASSERT_GE(VELK_EndofGame, 1);
    const int saves = HL_SaveCount;
    VELK_GameMode = 1;   // the end screen's switch to the return
    HL_Step(1);
    EXPECT_EQ(VELK_GameMode, 0);
    EXPECT_EQ(VELK_Score[0], 3);
    ASSERT_EQ(HL_HttpSent(), 1);
    const String payload = MyUserID() + "{SAM          {0543{0001{0000{3{3{VELK{";
    const String url = String("http://127.0.0.1:8080/Scores.php?Game=0543&Score=") + Escaped(Scramble(payload));
    EXPECT_EQ(HL_HttpUrl(0), url.ToUtf8());
    EXPECT_GT(HL_SaveCount, saves);

    // The saved state brings back the total, the grade and the level to resume.
    VELK_Score[0] = VELK_Score[1] = 0;
    VELK_Set[3] = 0;
    Load();
    EXPECT_EQ(VELK_Score[0], 3);
    EXPECT_EQ(VELK_Score[1], 3);
    EXPECT_EQ(VELK_Set[3], 2);

    // The menu comes back on the world page with the next level selected, and the board
    // that the server answers with appears there.
    HL_AnswerHttp(0, 200, "OnlineScores{x{ANN{120{y{x{SAM          {3{y{{{{{{{{{{{");
    HL_Step(30);
    EXPECT_EQ(VELK_CanSend, 1);
    EXPECT_EQ(VELK_MenuPos[0], 2);
    EXPECT_EQ(VELK_MenuPos[6], 2);
    bool ann = false, sam = false;
    for (auto& [y, row] : TextRows()) {
        ann |= row == "ANN120";
        sam |= row == "SAM3";
    }
    EXPECT_TRUE(ann);
    EXPECT_TRUE(sam);
    unsetenv("DRIFTMOOR_SCORE_SERVER");
}
