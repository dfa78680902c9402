// A new player's whole visit with nothing but a pad, on the headless backend: from start-up
// through name entry, the world page, level 1 walked with the stick and jumped with A to its
// goal, level 2 lost on a hazard, the pause screen, the music turned down in the options,
// back to play, quit to the menu, the credits and Quit; then a second start offers level 2.
#include <sstream>
#include "PlayFixture.h"

namespace {

// The pad's buttons by their unified numbers.
enum Button { A = 0, B = 1, Y = 3, BACK = 6, START = 7, DPAD_LEFT = 8, DPAD_UP = 9, DPAD_RIGHT = 10, DPAD_DOWN = 11 };

// Level 1 from its first update with the stick held right: A goes down at these updates and
// stays down for 30 (the same walk as the window test's).
constexpr int JUMPS[3] = {149, 215, 278};

void Tap(int button, int times = 1) {
    for (int i = 0; i < times; i++) {
        HL_SetPadButton(0, button, true);
        HL_Step(1);
        HL_SetPadButton(0, button, false);
        HL_Step(1);
    }
}

void Stick(float x) { HL_SetPadStick(0, 0, x, 0); }

void StartWithPad() {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Create();
    HL_SetPadConnected(0, true);
    while (VELK_Loader > 0) HL_Step(1);
    HL_Step(40);   // the menu's picture slides in
}

std::vector<std::string> SavedFields() {
    std::vector<std::string> fields;
    std::stringstream in(HL_SavedState);
    std::string field;
    while (std::getline(in, field, '|')) fields.push_back(field);
    return fields;
}

template <class F>
bool StepUntil(F done, int limit) {
    for (int u = 0; u < limit && !done(); u++) HL_Step(1);
    return done();
}

}  // namespace

TEST(PadRun, FromStartUpThroughBothLevelsPauseOptionsCreditsAndQuit) {
    HL_Reset();
    StartWithPad();
    ASSERT_EQ(VELK_GameMode, 0);
    ASSERT_EQ(VELK_MenuPos[0], 1);
    ASSERT_EQ(VELK_MenuPos[1], 0);

    // Name entry: "Name" becomes "Sam", finished with Y as its icon shows.
    Tap(DPAD_DOWN);
    Tap(A);
    ASSERT_EQ(VELK_OptCred, 3);
    Tap(DPAD_UP, 5);
    Tap(DPAD_RIGHT, 3);
    Tap(B);   // clears the e and steps back
    const int saves = HL_SaveCount;
    Tap(Y);
    EXPECT_EQ(VELK_OptCred, 0);
    EXPECT_EQ(HL_SaveCount, saves + 1);
    EXPECT_EQ(MyName().ToUtf8(), "Sam          ");

    // Start Game, and level 1 from the world page with the stick already held right.
    Tap(DPAD_UP);
    Tap(A);
    ASSERT_EQ(VELK_MenuPos[0], 2);
    HL_Step(30);
    ASSERT_EQ(VELK_MenuPos[6], 1);
    Stick(1);
    HL_SetPadButton(0, A, true);
    HL_Step(1);   // the world page starts the level
    HL_SetPadButton(0, A, false);
    HL_Step(1);   // the level is built
    ASSERT_EQ(VELK_GameMode, 10);
    ASSERT_EQ(TheGame->LevIDT, 1);
    EXPECT_EQ(KeyPadMouse, 1) << "the prompts follow the pad that chose the level";

    for (int u = 0; u < 600 && TheGame->CurtainTrigger == 0; u++) {
        bool jump = false;
        for (int j : JUMPS) jump = jump || (u >= j && u < j + 30);
        HL_SetPadButton(0, A, jump);
        HL_Step(1);
    }
    HL_SetPadButton(0, A, false);
    ASSERT_EQ(TheGame->CurtainTrigger, 1) << "the goal, not a hazard";
    ASSERT_TRUE(StepUntil([] { return VELK_Score[1] != 0; }, 200));
    EXPECT_EQ(VELK_Score[1], 3);
    ASSERT_EQ(TheGame->LevIDT, 2);

    // Level 2: the stick still held walks into a hazard; the level comes again with two tries.
    ASSERT_TRUE(StepUntil([] { return TheGame->CurtainTrigger == 2; }, 1200));
    Stick(0);
    ASSERT_TRUE(StepUntil([] { return TheGame->TuvetLeft == 2; }, 200));
    EXPECT_EQ(TheGame->LevIDT, 2);
    EXPECT_EQ(VELK_Score[2], 0);
    HL_Step(120);

    // Start pauses; down to the options, down to Music, three steps left; Back leaves them.
    Tap(START);
    ASSERT_EQ(VELK_Paused, 1);
    HL_Step(20);
    Tap(DPAD_DOWN);
    Tap(A);
    ASSERT_EQ(VELK_OptCred, 1);
    Tap(DPAD_DOWN, 3);
    ASSERT_EQ(VELK_MenuPos[49], 3) << "the Music row";
    Tap(DPAD_LEFT, 3);
    EXPECT_EQ(VELK_Set[0], 4);
    Tap(BACK);
    EXPECT_EQ(VELK_OptCred, 0);
    EXPECT_EQ(VELK_Paused, 1) << "back on the pause screen";

    // Start again is back to play; then pause, up to the cross and A quits to the menu.
    Tap(START);
    EXPECT_EQ(VELK_Paused, 0);
    HL_Step(30);
    EXPECT_EQ(VELK_GameMode, 10);
    Tap(START);
    ASSERT_EQ(VELK_Paused, 1);
    HL_Step(20);
    Tap(DPAD_UP, 2);
    ASSERT_EQ(VELK_MenuPos[40], 0);
    Tap(A);
    ASSERT_GE(VELK_EndofGame, 1);
    EXPECT_EQ(VELK_EndReason, 2);
    ASSERT_TRUE(StepUntil([] { return VELK_GameMode == 0; }, 200));
    EXPECT_EQ(VELK_MenuPos[0], 2) << "the return lands on the world page";
    EXPECT_EQ(VELK_MenuPos[6], 2);

    // The saved state: the volume, the level to resume, the name and the grade.
    std::vector<std::string> f = SavedFields();
    ASSERT_GT(f.size(), 230u);
    EXPECT_EQ(f[1], "4");
    EXPECT_EQ(f[4], "2");
    EXPECT_EQ(f[203], std::to_string('S' - 32));
    EXPECT_EQ(f[204], std::to_string('a' - 32));
    EXPECT_EQ(f[205], std::to_string('m' - 32));
    EXPECT_EQ(f[206], "0");
    EXPECT_EQ(f[223], "3");

    // B goes back to the main list; down to the credits, A leaves them, and Quit ends.
    HL_Step(60);
    Tap(B);
    ASSERT_EQ(VELK_MenuPos[0], 1);
    Tap(DPAD_DOWN, 3);
    Tap(A);
    ASSERT_EQ(VELK_OptCred, 2);
    HL_Step(60);
    Tap(A);
    EXPECT_EQ(VELK_OptCred, 0);
    HL_Step(10);
    Tap(DPAD_DOWN);
    ASSERT_EQ(VELK_MenuPos[1], 4);
    HL_SetPadButton(0, A, true);
    try {
        HL_Step(1);
        ADD_FAILURE() << "Quit did not end the game";
    } catch (const HL_Exit& e) {
        EXPECT_EQ(e.status, 0);
    }

    // A second start from that save: Start Game shows level 2 selected, and A starts it.
    const std::string saved = HL_SavedState;
    HL_Reset();
    HL_SavedState = saved;
    StartWithPad();
    EXPECT_EQ(VELK_Score[1], 3);
    EXPECT_EQ(VELK_Set[0], 4);
    Tap(DPAD_UP, 4);   // this process keeps the list's cursor on Quit; a new one starts at the top
    Tap(A);
    ASSERT_EQ(VELK_MenuPos[0], 2);
    HL_Step(30);
    EXPECT_EQ(VELK_MenuPos[6], 2);
    Tap(A);
    HL_Step(1);
    EXPECT_EQ(VELK_GameMode, 10);
    EXPECT_EQ(TheGame->LevIDT, 2);
}
