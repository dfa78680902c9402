// The application object's start-up and the per-update dispatch.
#include <gtest/gtest.h>
#include "Headless.h"
#include "MyGame.h"

// Each test starts from a reset headless state with the application already created, and game is
// the instance HL_Create leaves in TheGame.
class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        HL_Reset();
        HL_Create();
        game = TheGame;
    }
    MyGame* game = nullptr;
};

// A MyGame built directly keeps its constructor values, such as MaxLevs 100, which
// CreateConfiguresTheLibrary shows as 25 after HL_Create.
TEST(Startup, ValuesBeforeCreate) {
    EXPECT_EQ(jscrw, 800);
    EXPECT_EQ(jscrh, 600);
    EXPECT_EQ(VELK_DrawStyle[0], 0.0f);
    EXPECT_EQ(VELK_Loader, 1);
    EXPECT_EQ(VELK_CanSend, 1);
    EXPECT_EQ(Seed, 1234);
    MyGame fresh;
    EXPECT_EQ(fresh.MaxLevs, 100);
    EXPECT_EQ(fresh.VolumeSet, 0.7f);
    EXPECT_EQ(fresh.VolumeFade, 1.0f);
    EXPECT_EQ(fresh.get_req, nullptr);
}

// HL_Create has already registered one application, so New on a second is expected to end the
// program, reported here as a thrown HL_Exit with status -1.
TEST(Startup, ASecondApplicationIsFatal) {
    HL_Reset();
    HL_Create();
    MyGame second;
    try {
        second.New();
        FAIL() << "a second application registered";
    } catch (const HL_Exit& e) {
        EXPECT_EQ(e.status, -1);
        EXPECT_EQ(e.message, "App has already been created");
    }
}

TEST(Startup, LevelToResumeSelectsItsWorldPage) {
    VELK_Set[3] = 12;
    HL_Reset();
    HL_Create();
    EXPECT_EQ(TheGame->LevIDT, 12);
    EXPECT_EQ(VELK_MenuPos[6], 12);
    EXPECT_EQ(VELK_MenuPos[7], 3);
}

// Each save text survives the second HL_Reset only through HL_SavedState; a saved 27 or INT_MAX is
// cut to 26, the same as a saved 26, and all three open page 6.
TEST(Startup, LevelToResumeFromASaveStopsPastTheLastLevel) {
    const int saved[][2] = {{26, 26}, {27, 26}, {2147483647, 26}};
    for (const auto& c : saved) {
        HL_Reset();
        SetGameNumber(543);
        VELK_Set[3] = c[0];
        Save();
        const std::string text = HL_SavedState;
        HL_Reset();
        HL_SavedState = text;
        HL_Create();
        EXPECT_EQ(TheGame->LevIDT, c[1]) << c[0];
        EXPECT_EQ(VELK_MenuPos[7], 6) << c[0];
    }
}

TEST_F(DispatchTest, CreateConfiguresTheLibrary) {
    EXPECT_EQ(game->MaxLevs, 25);
    EXPECT_EQ(game->LevIDT, 0);
    EXPECT_EQ(VELK_GameNum, 543);
    EXPECT_EQ(VELK_AllowName, 1);
    EXPECT_EQ(VELK_Levels, 1);
    EXPECT_EQ(HasQuit, 1);
    EXPECT_EQ(isConsole, 0);
    EXPECT_EQ(VELK_AllowMouseControl, 1);
    EXPECT_EQ(VELK_MixControls, 1);
    EXPECT_EQ(UpdateRate(), 60);
    EXPECT_EQ(VELK_DrawStyle[0], 1.0f);
    EXPECT_EQ(VELK_DrawStyle[14], 1.0f);
    EXPECT_EQ(VELK_DrawStyle[15], 0.0f);
    EXPECT_EQ(VELK_Loader, 1);
    EXPECT_EQ(VELK_MenuPos[0], 1);
    EXPECT_EQ(VELK_MenuPos[5], 800 - 32);
    EXPECT_EQ(VELK_ForceSend, 0);
    EXPECT_EQ(VELK_Keyword.Length(), 84);
}

// In play and unpaused, the slot gets VolumeSet x VolumeFade truncated, so 7 x 0.55 = 3.85 gives
// 3; every other case keeps the unfaded 7.
TEST_F(DispatchTest, MusicVolumeFollowsTheMode) {
    VELK_Loader = 0;
    game->VolumeSet = 7.0f;
    game->VolumeFade = 0.55f;
    struct Case { int mode, paused, optcred, want; } cases[] = {
        {10, 0, 0, 3},   // in play: the faded volume
        {10, 1, 0, 7},   // paused: the set volume
        {0, 0, 0, 7},    // menus
        {10, 0, 5, 7},   // a value that runs no screen
    };
    for (const Case& c : cases) {
        VELK_GameMode = c.mode;
        VELK_Paused = c.paused;
        VELK_OptCred = c.optcred;
        game->OnUpdate();
        EXPECT_EQ(VELK_Set[0], c.want) << "mode " << c.mode << " paused " << c.paused;
    }
    // With the options screen open the flow reverses: slot 0 is read into VolumeSet rather than
    // written from it.
    VELK_OptCred = 1;   // the options screen edits slot 0 and the game follows it
    VELK_Set[0] = 4;
    game->OnUpdate();
    EXPECT_EQ(game->VolumeSet, 4.0f);
    EXPECT_EQ(VELK_Set[0], 4);
}

TEST_F(DispatchTest, EndOfGameLiftsThePause) {
    VELK_Loader = 0;
    VELK_GameMode = 10;
    VELK_Paused = 1;
    VELK_EndofGame = 5;
    game->OnUpdate();
    EXPECT_EQ(VELK_Paused, 0);
}

// The intro counter keeps its value while the mode stays 0, and is set to -64 when the mode
// changes to 11.
TEST_F(DispatchTest, LeavingTheMenuRestartsItsIntro) {
    VELK_Loader = 0;
    VELK_MenuPos[10] = 100;
    VELK_GameMode = 0;
    game->OnUpdate();
    EXPECT_NE(VELK_MenuPos[10], -64);
    VELK_GameMode = 11;
    game->OnUpdate();
    EXPECT_EQ(VELK_MenuPos[10], -64);
}

// Sprtup starts at 9 and can only end below 9 if the update empties the draw list before drawing.
TEST_F(DispatchTest, EachUpdateStartsAnEmptyList) {
    Sprtup = 9;
    VELK_Loader = 0;
    game->OnUpdate();
    EXPECT_LT(Sprtup, 9);
}

// The forced send is consumed and the send gate reopened; with AllowName 0 no HTTP request goes
// out, and regaining focus also reopens the gate.
TEST_F(DispatchTest, ForcedSendAndResumeReopenSending) {
    VELK_CanSend = 0;
    VELK_ForceSend = 1;
    VELK_AllowName = 0;   // the send itself then does nothing, so the reopened gate shows
    game->OnUpdate();
    EXPECT_EQ(VELK_ForceSend, 0);
    EXPECT_EQ(VELK_CanSend, 1);
    EXPECT_EQ(HL_HttpSent(), 0);
    VELK_CanSend = 0;
    HL_GainFocus();
    EXPECT_EQ(VELK_CanSend, 1);
}

// Each render adds 0.025 to the fade and caps it at 1, so 0.99 gives 1.0 rather than 1.015, while
// 0.5 gives 0.525.
TEST_F(DispatchTest, MusicFadeRisesToExactlyOne) {
    game->VolumeFade = 0.99f;
    HL_Render();
    EXPECT_EQ(game->VolumeFade, 1.0f);
    game->VolumeFade = 0.5f;
    HL_Render();
    EXPECT_EQ(game->VolumeFade, 0.525f);
}
