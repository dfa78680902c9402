// The Tuvet's motion in play: jump heights held and released, one jump per press, the
// landing sound, the step cadence and its volume, the tilt, and the drifting ground.
#include <algorithm>
#include <cmath>
#include "PlayFixture.h"

using namespace play;

namespace {

// Highest point of one jump above the ground line, the jump held for `held` updates.
float JumpHeight(int level, int held) {
    Start(level);
    ClearCourse();
    Hold(false, false);
    HL_Step(5);
    float top = 0;
    for (int u = 0; u < 300; u++) {
        Hold(false, u < held);
        HL_Step(1);
        top = std::min(top, plr[2]);
        if (u > 0 && plr[2] == 0) break;
    }
    return -top;
}

}  // namespace

TEST(PlayMotion, JumpHeights) {
    struct Case {
        int level, held;
        float height;
    } cases[] = {
        {1, 300, 276.75f},   // held to the top
        {1, 1, 153.25f},     // released on the update after the jump
        {96, 300, 247.5f},   // world 20
        {96, 1, 132.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(JumpHeight(c.level, c.held), c.height) << "level " << c.level << " held " << c.held;
}

TEST(PlayMotion, OneJumpPerPressAndALandingSoundOnlyAfterAFlight) {
    Start(1);
    ClearCourse();
    Hold(false, false);
    HL_Step(120);   // standing: the landing rule runs every update, silently
    EXPECT_EQ(Plays(4), 0);
    EXPECT_EQ(Plays(8), 0);
    Hold(false, true);
    HL_Step(200);   // held through the landing and beyond
    EXPECT_EQ(Plays(8), 1);
    EXPECT_EQ(Plays(4), 1);
    EXPECT_EQ(plr[2], 0.0f);
    Hold(false, false);
    HL_Step(1);
    Hold(false, true);
    HL_Step(1);
    EXPECT_EQ(Plays(8), 2);
    EXPECT_LT(plr[4], 0.0f);
    // No second jump in the air, even after a release.
    Hold(false, false);
    HL_Step(1);
    Hold(false, true);
    HL_Step(1);
    EXPECT_EQ(Plays(8), 2);
}

TEST(PlayMotion, StepsAtOnceThenEverySevenUpdatesWithTheTiltChangingSide) {
    Start(1);
    ClearCourse();
    HL_Step(3);
    std::vector<int> steps;
    std::vector<float> tilts;
    for (int u = 0; u < 30; u++) {
        HL_ClearAudioCalls();
        Hold(true, false);
        HL_Step(1);
        if (Plays(3) == 1) {
            steps.push_back(u);
            tilts.push_back(plr[5]);
        }
        EXPECT_EQ(HL_Channels[31].sound, VELK_SFX[3]);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 7, 14, 21, 28}));
    for (size_t k = 0; k < tilts.size(); k++) {
        const float t = k % 2 == 0 ? tilts[k] : -tilts[k];
        EXPECT_GE(t, 4.0f);
        EXPECT_LE(t, 8.0f);
    }
    // Standing again: upright, and the next walk steps at once.
    Hold(false, false);
    HL_Step(1);
    EXPECT_EQ(plr[5], 0.0f);
    HL_ClearAudioCalls();
    Hold(true, false);
    HL_Step(1);
    EXPECT_EQ(Plays(3), 1);
}

TEST(PlayMotion, StepVolumeFallsToSilenceNearTheRightEdge) {
    struct Case {
        float screenX;
        bool heard;
    } cases[] = {{0, true}, {400, true}, {0.85f * 799, true}, {0.9f * 799 + 1, false}, {0.95f * 799, false}};
    for (const Case& c : cases) {
        Start(1);
        ClearCourse();
        Hold(false, false);
        HL_Step(2);
        ASSERT_EQ(jscrw, 799);
        HL_ClearAudioCalls();
        plr[8] = c.screenX;   // where the last update left the Tuvet on screen
        Hold(true, false);
        HL_Step(1);
        EXPECT_EQ(Plays(3), c.heard ? 1 : 0) << c.screenX;
        if (c.heard) {
            EXPECT_NEAR(HL_Channels[31].volume, (0.3f - c.screenX / (799 * 3)), 1e-6) << c.screenX;
        }
        EXPECT_NE(plr[5], 0.0f);   // the step itself happens, heard or not
    }
}

TEST(PlayMotion, WalkingSpeedAndTheDriftingGroundOfWorlds4And14) {
    struct Case {
        int level;
        float walk, drift;
    } cases[] = {{1, 6.25f, 0}, {16, 6.25f, 1}, {66, 6.25f, 1}, {96, 4, 0}};
    for (const Case& c : cases) {
        Start(c.level);
        ClearCourse();
        Hold(false, false);
        HL_Step(1);
        float x = plr[1];
        HL_Step(60);
        EXPECT_EQ(plr[1] - x, 60 * c.drift) << "level " << c.level;   // standing still
        x = plr[1];
        Hold(true, false);
        HL_Step(10);
        EXPECT_EQ(plr[1] - x, 10 * (c.walk + c.drift)) << "level " << c.level;
        // In the air the ground carries nothing.
        Hold(true, true);
        HL_Step(2);
        x = plr[1];
        HL_Step(10);
        EXPECT_EQ(plr[1] - x, 10 * c.walk) << "level " << c.level;
    }
}

TEST(PlayMotion, BodyPointsFollowThePose) {
    Start(1);
    ClearCourse();
    Hold(false, false);
    HL_Step(3);
    Camera(0);
    plr[1] = 300;
    HL_Step(1);
    EXPECT_EQ(plr[8], 300.0f);
    EXPECT_EQ(plr[9], (float)(jscrh - 128));
    EXPECT_NEAR(plr[31], 334, 1e-3);
    EXPECT_NEAR(plr[32], plr[9], 1e-3);
    EXPECT_EQ(plr[33], 300.0f);
    EXPECT_EQ(plr[34], plr[9]);
    EXPECT_NEAR(plr[35], 264, 1e-3);
    EXPECT_NEAR(plr[36], plr[9], 1e-3);
    // Rising after a jump the nose points up: rotation -2 x the vertical speed.
    // (the first update after the jump still counts as grounded)
    Hold(false, true);
    HL_Step(3);
    const float rot = -2 * -18.5f;
    const float a = (rot + 90) * D2R;
    EXPECT_NEAR(plr[31], plr[8] + std::sin(a) * 34, 1e-3);
    EXPECT_NEAR(plr[32], plr[9] + std::cos(a) * 34, 1e-3);
    EXPECT_NEAR(plr[36], plr[9] - std::cos(a) * 36, 1e-3);
}
