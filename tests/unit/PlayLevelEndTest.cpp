// The end of a level: passing the goal, a hit, a skip, the grades they store, the level
// rebuilt or the next one built, and the last level that ends the game once.
#include <cmath>
#include <string>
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

// The letters of the last update's text at height y (spaces draw no glyph).
std::string Label(float y) {
    std::string out;
    for (const float* rec : Images(VELK_Font))
        if (std::fabs(rec[12] - y) < 1) out += (char)(rec[13] + 32);
    return out;
}

// The Tuvet's drawn rotation in the last update, in 0 .. 360.
float TuvetTurn() {
    const std::vector<const float*> tuvet = Images(1);
    EXPECT_EQ(tuvet.size(), 1u);
    return tuvet.empty() ? -1 : std::fmod(std::fmod(tuvet[0][6], 360.0f) + 360.0f, 360.0f);
}

}  // namespace

// Level 7 (world 2, its second level) won with two tries left, walked through update by
// update with walk and jump held: the goal's sound at its own pitch, the curtains three
// quarters shut at once and closing, the Tuvet walking on by itself but never jumping, the
// camera still, LastGot following the tries left, the label, then the grade and level 8.
TEST(PlayLevelEnd, AWonLevelFromTheGoalToTheNextLevel) {
    MyGame& g = Start(7);
    AtGoal(-3);
    g.TuvetLeft = 2;
    HL_ClearAudioCalls();
    Hold(true, false);
    HL_Step(1);   // walks 6.25 past the post
    Hold(true, true);
    ASSERT_EQ(g.CurtainTrigger, 1);
    EXPECT_EQ(Plays(11), 1);
    EXPECT_EQ(LastSet(11, HLA_RATE), 1.0f) << "the goal sounds at its own pitch";
    EXPECT_EQ(plr[17], 159.0f);
    EXPECT_EQ(plr[16], -63.0f) << "set to -64, then closed by one";
    EXPECT_EQ(g.LastGot, 2);
    EXPECT_EQ(Label(16), "World2-2");
    const float aim = aimx;
    for (int u = 2; u <= 94; u++) {
        const float x = plr[1], curtain = plr[16];
        HL_Step(1);
        ASSERT_EQ(g.CurtainTrigger, 1) << u;
        EXPECT_EQ(plr[1], x + 6.25f) << "walks on by itself, update " << u;
        EXPECT_EQ(plr[2], 0.0f) << "no jump, update " << u;
        EXPECT_EQ(plr[16], std::min(curtain + 1, 0.0f)) << u;
        EXPECT_EQ(aimx, aim) << "the camera stands, update " << u;
        EXPECT_EQ(g.LastGot, 2) << u;
    }
    EXPECT_EQ(Plays(8), 0) << "no jump sound";
    EXPECT_EQ(plr[17], 66.0f);
    EXPECT_EQ(g.LevIDT, 7);
    HL_Step(1);   // timer 65: graded, level 8 built with three tries
    EXPECT_EQ(VELK_Score[7], 2);
    EXPECT_EQ(g.LevIDT, 8);
    EXPECT_EQ(g.TuvetLeft, 3);
    EXPECT_EQ(g.CurtainTrigger, 0);
    EXPECT_EQ(g.LastGot, 2) << "kept for the icons, not followed once the level is new";
    EXPECT_EQ(Label(16), "World2-3");
    EXPECT_EQ(aimx, plr[1] - 108) << "the camera follows the new start";
}

// Level 4 with two tries below none, hit by a wheel while walk and jump are held and the skip icon
// tapped: the Tuvet neither walks nor jumps, spins 6 degrees per update with the closing
// curtains, the tap is ignored, LastGot stays 0; the curtains close while the timer is above
// 60 and open from 60 on, with no hold after a lost try.
TEST(PlayLevelEnd, AHitFromTheThrowToTheRebuild) {
    MyGame& g = Start(4);
    AtGoal(-600);
    g.TuvetLeft = -2;   // the skip icon shows
    WheelAt(plr[1]);
    Hold(false, false);
    HL_Step(1);
    ASSERT_EQ(g.CurtainTrigger, 2);
    Hold(true, true);
    EXPECT_EQ(plr[17], 159.0f);
    EXPECT_EQ(plr[16], -63.0f);
    EXPECT_NEAR(TuvetTurn(), std::fmod(-(160.0f + 64) * 6 + 3600, 360.0f), 1e-3) << "spun by the offset -64";
    const float x = plr[1], aim = aimx;
    HL_ClearAudioCalls();
    Pointer((float)(jscrw / 2), 32, true);
    for (int u = 2; u <= 94; u++) {
        const float curtain = plr[16];
        if (u == 90) Pointer((float)(jscrw / 2), 32, false);
        HL_Step(1);
        ASSERT_EQ(g.CurtainTrigger, 2) << "the tap is no skip during a level end, update " << u;
        EXPECT_EQ(plr[1], x) << "no walking, update " << u;
        EXPECT_EQ(aimx, aim) << u;
        EXPECT_EQ(g.LastGot, 0) << u;
        EXPECT_NEAR(TuvetTurn(), std::fmod(-(160 - curtain) * 6 + 3600, 360.0f), 1e-3) << u;
    }
    EXPECT_EQ(Plays(8), 0) << "no jump";
    EXPECT_EQ(Plays(99), 0) << "no skip sound";
    EXPECT_EQ(plr[16], 0.0f) << "shut";
    HL_Step(1);   // timer 65: the same level again, one try less
    EXPECT_EQ(g.TuvetLeft, -3);
    EXPECT_EQ(g.LevIDT, 4);
    EXPECT_EQ(g.CurtainTrigger, 0);
    HL_Step(4);
    EXPECT_EQ(plr[17], 61.0f);
    EXPECT_EQ(plr[16], 0.0f);
    EXPECT_EQ(Plays(12), 0);
    HL_Step(1);
    EXPECT_EQ(plr[17], 60.0f);
    EXPECT_EQ(plr[16], -1.0f) << "opening from timer 60";
    EXPECT_EQ(Plays(12), 1);
    const float still = plr[1];
    HL_Step(59);
    EXPECT_EQ(plr[17], 1.0f);
    EXPECT_EQ(plr[1], still) << "standing while the timer runs";
    HL_Step(1);
    EXPECT_EQ(plr[17], 0.0f);
    HL_Step(1);
    EXPECT_EQ(plr[1], still + 6.25f) << "walking once it has run out";
}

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
