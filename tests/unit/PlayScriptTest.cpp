// Whole levels played with held keys through the real game: level 1 walked and jumped to
// its goal, a walk into a hazard that costs a try, and three failures that bring the skip.
#include "PlayFixture.h"

using namespace play;

namespace {

// Right held until the level ends one way or another (600 updates at most).
void WalkUntilTheLevelEnds(MyGame& g) {
    for (int updates = 0; g.CurtainTrigger == 0 && updates < 600; updates++) {
        Hold(true, false);
        HL_Step(1);
    }
    Hold(false, false);
}

}  // namespace

TEST(PlayScript, Level1WalkedToItsGoalStoresGrade3AndBuildsLevel2) {
    MyGame& g = Start(1);
    EXPECT_EQ(VELK_Score[1], 0);
    Walk(Level1Walk);
    ASSERT_EQ(g.CurtainTrigger, 1);
    EXPECT_EQ(g.TuvetLeft, 3);
    EXPECT_EQ(plr[17], 159.0f);
    EXPECT_EQ(Plays(11), 1);
    // The Tuvet walks on by itself, the keys ignored, until the level is graded.
    const float x = plr[1];
    HL_Step(93);
    EXPECT_EQ(plr[1], x + 93 * 6.25f);
    EXPECT_EQ(g.LevIDT, 1);
    HL_Step(1);
    EXPECT_EQ(VELK_Score[1], 3);
    EXPECT_EQ(g.LevIDT, 2);
    EXPECT_EQ(VELK_MenuPos[6], 2);
    EXPECT_EQ(VELK_Set[3], 2);
    EXPECT_EQ(g.CurtainTrigger, 0);
    EXPECT_EQ(g.TuvetLeft, 3);
    EXPECT_EQ(plr[1], 0.0f);
    EXPECT_GE(plr[26], 59.0f);   // the curtains hold before they open on the new level
    EXPECT_EQ(plr[19], 1.0f);
}

TEST(PlayScript, WalkingIntoAHazardCostsATryAndRebuildsTheSameLevel) {
    MyGame& g = Start(1);
    const float phase0 = grid[0 * 10 + 1];
    WalkUntilTheLevelEnds(g);
    ASSERT_EQ(g.CurtainTrigger, 2);
    EXPECT_EQ(plr[4], -24.0f);   // thrown up
    EXPECT_EQ(Plays(14), 1);
    EXPECT_EQ(Plays(11), 0);
    HL_Step(93);
    EXPECT_EQ(g.TuvetLeft, 3);
    HL_Step(1);
    EXPECT_EQ(g.TuvetLeft, 2);
    EXPECT_EQ(g.LevIDT, 1);
    EXPECT_EQ(g.CurtainTrigger, 0);
    EXPECT_EQ(VELK_Score[1], 0);
    EXPECT_EQ(plr[1], 0.0f);
    EXPECT_EQ(grid[0 * 10 + 1], phase0);   // the same layout from its seed
    EXPECT_EQ(plr[71], 9.0f);
}

TEST(PlayScript, ThreeFailuresBringTheSkipIconAndATapStoresGrade5) {
    MyGame& g = Start(1);
    for (int tries = 3; tries > 0; tries--) {
        WalkUntilTheLevelEnds(g);
        ASSERT_EQ(g.CurtainTrigger, 2);
        HL_Step(94);
        ASSERT_EQ(g.TuvetLeft, tries - 1);
    }
    // The skip icon hangs at the top centre; a click on it skips the level.
    while (plr[17] > 0) HL_Step(1);
    bool skipShown = false;
    for (int c = 0; c < HL_CallCount; c++)
        if (HL_Calls[c].op == HL_IMAGE && HL_Calls[c].image == VELK_Img[90] && HL_Calls[c].frame == 8) skipShown = true;
    EXPECT_TRUE(skipShown);
    Pointer((float)(jscrw / 2), 32, true);
    HL_Step(1);
    Pointer((float)(jscrw / 2), 32, false);
    EXPECT_EQ(g.CurtainTrigger, 3);
    EXPECT_EQ(Plays(99), 1);
    EXPECT_EQ(plr[17], 0.0f);   // the level end starts in the next update
    HL_Step(94);
    EXPECT_EQ(VELK_Score[1], 0);
    HL_Step(1);
    EXPECT_EQ(VELK_Score[1], 5);
    EXPECT_EQ(g.LevIDT, 2);
    EXPECT_EQ(g.TuvetLeft, 3);
}
