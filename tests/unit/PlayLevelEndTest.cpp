// The end of a level: passing the goal, a hit, a skip, the grades they store, the level
// rebuilt or the next one built, and the last level that ends the game once.
#include "PlayFixture.h"

using namespace play;

namespace {

// A wheel in the last visited row rolled to world x `x`, so it covers the Tuvet standing there.
void WheelAt(float x) {
    const int last = (int)plr[71];
    float* row = &grid[last * 10];
    row[0] = 7;
    row[3] = 3;
    row[1] = x - ((float)jscrw + 140 * (float)last) + 1.6f;   // it rolls 1.6 before it is tested
}

// The Tuvet standing `dx` beyond the goal post, the camera still.
void AtGoal(float dx) {
    ClearCourse();
    Hold(false, false);
    HL_Step(2);
    plr[1] = GoalX() + dx;
    Camera(plr[1] - 108);
}

}  // namespace

TEST(PlayLevelEnd, PassingTheGoalNeedsTheTuvetStrictlyBeyondIt) {
    struct Case {
        float dx;
        int trigger;
    } cases[] = {{-0.5f, 0}, {0, 0}, {0.5f, 1}};
    for (const Case& c : cases) {
        MyGame& g = Start(1);
        AtGoal(c.dx);
        HL_Step(1);
        EXPECT_EQ(g.CurtainTrigger, c.trigger) << c.dx;
        EXPECT_EQ(Plays(11), c.trigger) << c.dx;
    }
}

TEST(PlayLevelEnd, AHitAndTheGoalInOneUpdateCountAsAHit) {
    MyGame& g = Start(1);
    AtGoal(1);
    WheelAt(plr[1]);
    HL_Step(1);
    EXPECT_EQ(g.CurtainTrigger, 2);
    EXPECT_EQ(Plays(11), 0);
    EXPECT_EQ(Plays(14), 1);
    EXPECT_EQ(plr[17], 159.0f);
}

TEST(PlayLevelEnd, NothingHitsAfterTheGoal) {
    MyGame& g = Start(1);
    AtGoal(1);
    HL_Step(1);
    ASSERT_EQ(g.CurtainTrigger, 1);
    for (int u = 0; u < 93; u++) {
        WheelAt(plr[1]);
        HL_Step(1);
        ASSERT_EQ(g.CurtainTrigger, 1);
        EXPECT_EQ(g.LastGot, 3);
    }
    WheelAt(plr[1]);
    HL_Step(1);
    EXPECT_EQ(Plays(14), 0);
    EXPECT_EQ(VELK_Score[1], 3);
    EXPECT_EQ(g.LevIDT, 2);
}

TEST(PlayLevelEnd, GradesByTriesLeftAndSkip) {
    struct Case {
        int triesLeft, trigger, grade;
    } cases[] = {{3, 1, 3}, {2, 1, 2}, {1, 1, 1}, {0, 1, 4}, {-7, 1, 4}, {0, 3, 5}, {3, 3, 5}};
    for (const Case& c : cases) {
        MyGame& g = Start(4);
        ClearCourse();
        g.TuvetLeft = c.triesLeft;
        g.CurtainTrigger = c.trigger;
        HL_Step(1);
        EXPECT_EQ(plr[17], 159.0f);
        HL_Step(93);
        EXPECT_EQ(VELK_Score[4], 0);
        EXPECT_EQ(g.LevIDT, 4);
        HL_Step(1);   // the timer reads 65: graded with the curtains shut
        EXPECT_EQ(VELK_Score[4], c.grade) << c.triesLeft << " " << c.trigger;
        EXPECT_EQ(g.LevIDT, 5);
        EXPECT_EQ(VELK_MenuPos[6], 5);
        EXPECT_EQ(g.TuvetLeft, 3);
        EXPECT_EQ(g.CurtainTrigger, 0);
        EXPECT_GE(plr[26], 59.0f);   // held, the curtains maybe already counting down
        // The camera stood still during the level end and follows the new start again.
        EXPECT_EQ(aimx, -108.0f);
    }
}

TEST(PlayLevelEnd, ALostTryRebuildsTheSameLevelWithTheCurtainsNotHeld) {
    MyGame& g = Start(7);
    ClearCourse();
    plr[26] = 0;
    g.TuvetLeft = 0;
    g.CurtainTrigger = 2;
    HL_Step(1);
    EXPECT_EQ(plr[4], -24.0f);   // thrown up
    HL_Step(94);
    EXPECT_EQ(g.TuvetLeft, -1);
    EXPECT_EQ(g.LevIDT, 7);
    EXPECT_EQ(VELK_Score[7], 0);
    EXPECT_EQ(plr[26], 0.0f);
    EXPECT_EQ(g.CurtainTrigger, 0);
    EXPECT_NE(grid[0], 0.0f);   // the course is back
}

TEST(PlayLevelEnd, TheLastLevelEndsTheGameOnce) {
    struct Case {
        int trigger;
        bool walksOn;
    } cases[] = {{1, true}, {3, false}};
    for (const Case& c : cases) {
        MyGame& g = Start(25);
        ClearCourse();
        g.CurtainTrigger = c.trigger;
        HL_Step(95);
        EXPECT_EQ(VELK_Score[25], c.trigger == 1 ? 3 : 5);
        EXPECT_EQ(g.LevIDT, 26);
        EXPECT_EQ(VELK_EndofGame > 0, true);
        EXPECT_EQ(VELK_EndReason, 5);
        EXPECT_EQ(g.CurtainTrigger, c.trigger);
        EXPECT_EQ(VELK_Set[3], 26);
        const float x = plr[1];
        HL_Step(30);
        EXPECT_EQ(g.LevIDT, 26);
        EXPECT_EQ(VELK_Score[26], 0);
        EXPECT_EQ(VELK_EndReason, 5);
        EXPECT_EQ(plr[1] > x, c.walksOn);
    }
}
