// The return from play to the menu: the total of the grades, the submission, the volume and
// the level to resume kept for the next start.
#include <gtest/gtest.h>
#include <cstdlib>
#include "Headless.h"
#include "MyGame.h"

namespace {

MyGame* Returning() {
    HL_Reset();
    I_SetDataFolder("/nonexistent-driftmoor-data");
    HL_Create();
    VELK_Loader = 0;
    VELK_GameMode = 1;
    return TheGame;
}

}  // namespace

TEST(GotoMenu, TotalsTheGradesUpToTheLastLevel) {
    struct Case { const char* what; std::vector<int> grades; int total; } cases[] = {
        {"3 3 2 4 5", {3, 3, 2, 4, 5}, 8},
        {"all 25 levels with 3", std::vector<int>(25, 3), 75},
        {"a grade beyond the last level", [] { std::vector<int> g(26, 0); g[25] = 3; g[0] = 1; return g; }(), 1},
        {"none", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MyGame* game = Returning();
        for (int n = 1; n < 40; n++) VELK_Score[n] = 0;
        VELK_Score[0] = 99;
        for (size_t i = 0; i < c.grades.size(); i++) VELK_Score[i + 1] = c.grades[i];
        game->OnUpdate();
        EXPECT_EQ(VELK_Score[0], c.total);
        EXPECT_EQ(VELK_GameMode, 0);
    }
}

TEST(GotoMenu, StopsTheTuneLocksTheKeysAndKeepsTheLiveVolume) {
    MyGame* game = Returning();
    PlayTune("543/sfx/tune1.ogg", 1);
    game->TrackOn = 3;
    game->VolumeSet = 7;
    game->VolumeFade = 0.5f;
    game->LevIDT = 4;
    kdis[0] = mdis[3] = 0;
    game->GotoMenu();
    EXPECT_EQ(VELK_MusicPlaying, 0);
    EXPECT_EQ(game->TrackOn, 0);
    EXPECT_EQ(kdis[0], 1);
    EXPECT_EQ(mdis[3], 1);
    EXPECT_EQ(VELK_Set[3], 4);
    EXPECT_EQ(VELK_Set[0], 3);   // Int(7 x 0.5) again once saved
    VELK_Set[0] = VELK_Set[3] = 0;
    Load();
    EXPECT_EQ(VELK_Set[0], 7);   // the player's setting, not 3
    EXPECT_EQ(VELK_Set[3], 4);
}

TEST(GotoMenu, SubmitsTheTotal) {
    MyGame* game = Returning();
    setenv("DRIFTMOOR_SCORE_SERVER", "127.0.0.1:8080", 1);
    HL_HoldHttp(true);
    VELK_Username[0] = 'S' - 32;
    VELK_Score[1] = 3;
    game->GotoMenu();
    unsetenv("DRIFTMOOR_SCORE_SERVER");
    ASSERT_EQ(HL_HttpSent(), 1);
    EXPECT_EQ(HL_HttpUrl(0).rfind("http://127.0.0.1:8080/Scores.php?Game=0543&Score=", 0), 0u);
    EXPECT_EQ(VELK_CanSend, 0);
    // A request still out: the next return sends nothing and queues nothing.
    VELK_Score[2] = 3;
    VELK_GameMode = 1;
    game->OnUpdate();
    EXPECT_EQ(VELK_Score[0], 6);
    EXPECT_EQ(HL_HttpSent(), 1);
}
