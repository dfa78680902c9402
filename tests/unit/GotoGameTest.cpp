// The start of a run through the real game: the mode 11 handler clears the world, sets three
// tries, builds the chosen level and switches to play for the next update.
#include <gtest/gtest.h>
#include "Headless.h"
#include "MyGame.h"

namespace {

void PastTheLoadingScreen() {
    HL_Reset();
    I_SetDataFolder("/nonexistent-driftmoor-data");
    HL_Create();
    HL_Step(66);
    ASSERT_EQ(VELK_Loader, 0);
}

}  // namespace

TEST(GotoGame, StartsARunOfTheChosenLevel) {
    PastTheLoadingScreen();
    MyGame& g = *TheGame;
    g.LevIDT = 1;
    g.CurtainTrigger = 1;    // how the previous run's last try ended
    g.LastGot = 2;
    g.TuvetLeft = -4;
    VELK_EndofGame = 30;
    VELK_EndReason = 5;
    grid[45 * 10 + 4] = 6;   // a leftover in a column the level build never writes
    Goto(11, 1);
    HL_Step(1);
    EXPECT_EQ(VELK_GameMode, 10);
    EXPECT_EQ(VELK_GameType, 1);
    EXPECT_EQ(g.TuvetLeft, 3);
    EXPECT_EQ(g.LastGot, 0);
    EXPECT_EQ(g.PlayTrigger, 1);
    EXPECT_EQ(g.CurtainTrigger, 0);
    EXPECT_EQ(plr[26], 0.0f);   // no curtain hold, though the level build set one
    EXPECT_EQ(VELK_EndofGame, 0);
    EXPECT_EQ(VELK_EndReason, 0);
    EXPECT_EQ(grid[45 * 10 + 4], 0.0f);
    // Level 1 as built from its seed, the creature at its start.
    EXPECT_EQ(plr[71], 9.0f);
    EXPECT_EQ(plr[11], 1029.2281494140625f);
    EXPECT_EQ(plr[1], 0.0f);
    EXPECT_EQ(plr[2], 0.0f);
    EXPECT_EQ(plr[7], 8.0f);
    EXPECT_EQ(VELK_Set[3], 1);
}

TEST(GotoGame, ALevelOutsideTheRangeLeavesTheCreatureCentred) {
    PastTheLoadingScreen();
    MyGame& g = *TheGame;
    g.LevIDT = 0;
    Goto(11, -1);
    HL_Step(1);
    EXPECT_EQ(VELK_GameMode, 10);
    EXPECT_EQ(plr[1], (float)(jscrw / 2 - 64));
    EXPECT_EQ(plr[2], (float)(jscrh / 2 - 64));
    EXPECT_EQ(plr[71], 0.0f);
    EXPECT_EQ(g.TuvetLeft, 3);
}
