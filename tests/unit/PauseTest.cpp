// The pause layer over play and the pause screen: the toggle and its latches, the music, the
// corner button, the icon column with its cursor and slide, the ring game, and EndGame.
#include <cmath>
#include "ShellFixture.h"

using namespace shell;

namespace {

constexpr float Cx = 800 - 256, Cy = 300;   // the ring game's centre on an 800 x 600 screen

void Paused() {
    Playing();
    Tap(ESCAPE);
    ASSERT_EQ(VELK_Paused, 1);
    HL_ClearAudioCalls();
}

}  // namespace

TEST(Pause, TheControlTogglesOncePerPressWithTheMusic) {
    Playing();
    // Per update: Escape held or not, then the pause and the music state after it.
    struct Step { bool held; int paused; bool musicPaused; } steps[] = {
        {true, 1, true}, {true, 1, true}, {true, 1, true},     // held: one toggle
        {false, 1, true}, {false, 1, true},                     // released: the latch clears
        {true, 0, false}, {true, 0, false},                     // pressed again: resumed
        {false, 0, false}, {true, 1, true},
    };
    int n = 0;
    for (const Step& s : steps) {
        HL_SetKey(ESCAPE, s.held);
        HL_Step(1);
        EXPECT_EQ(VELK_Paused, s.paused) << "update " << n;
        EXPECT_EQ(HL_Music.paused, s.musicPaused) << "update " << n;
        n++;
    }
    EXPECT_EQ(Count(HLA_MUSIC_PAUSE), 2);
    EXPECT_EQ(Count(HLA_MUSIC_RESUME), 1);
}

TEST(Pause, ButtonsHeldThroughTheToggleDoNothingOnThePauseScreen) {
    Playing();
    VELK_MenuPos[40] = 0;   // the cursor on quit
    Press(ENTER);
    HL_Step(3);
    Press(ESCAPE);
    HL_Step(3);
    EXPECT_EQ(VELK_Paused, 1);
    EXPECT_EQ(VELK_EndofGame, 0) << "Enter, held since before the pause, chose quit";
    Release(ENTER);
    Release(ESCAPE);
    HL_Step(1);
    Tap(ENTER);
    EXPECT_GE(VELK_EndofGame, 1) << "the end screen counts on in the same updates";
    EXPECT_EQ(VELK_EndReason, 2);
}

TEST(Pause, DuringAnEndSequenceThePauseOnlyPausesTheMusic) {
    Playing();
    EndGame(5);
    Press(ESCAPE);
    HL_Step(1);
    EXPECT_EQ(VELK_Paused, 0);
    EXPECT_TRUE(HL_Music.paused);
    Release(ESCAPE);
    HL_Step(30);
    EXPECT_EQ(VELK_Paused, 0);
    EXPECT_TRUE(HL_Music.paused) << "the end sequence, not the pause control, ends the music";
}

TEST(Pause, TheFirstReasonWins) {
    EXPECT_EQ(EndGame(2), 0);
    EndGame(5);
    EXPECT_EQ(VELK_EndofGame, 1);
    EXPECT_EQ(VELK_EndReason, 2);
    VELK_EndofGame = 0;   // the end screen is done
    EndGame(5);
    EXPECT_EQ(VELK_EndReason, 5);
}

TEST(Pause, TheCornerButtonPausesOnceTheLatchIsClear) {
    Playing();
    PointerAt(20, 30);
    HL_Step(1);
    EXPECT_EQ(VELK_Paused, 1);
    EXPECT_TRUE(HL_Music.paused);
    HL_Step(1);    // the pause's LockKeys holds the pause control until it is seen up
    Tap(ESCAPE);   // resumed with the pointer still held on the corner
    ASSERT_FALSE(HL_Music.paused);
    HL_Step(5);
    EXPECT_EQ(VELK_Paused, 0) << "a held pointer paused again";
    PointerUp();
    HL_Step(1);
    PointerAt(40, 20);   // 44.7 units from the corner
    HL_Step(1);
    EXPECT_EQ(VELK_Paused, 1);
    PointerUp();
    HL_Step(1);
    Tap(ESCAPE);
    ASSERT_EQ(VELK_Paused, 0);
    PointerAt(40, 30);   // 50 units away: outside
    HL_Step(2);
    EXPECT_EQ(VELK_Paused, 0);
}

TEST(Pause, TheCornerButtonShowsHowThePlayerPlays) {
    Playing();
    struct Case { int keyPadMouse, screenshot; float alpha; bool drawn; } cases[] = {
        {0, 0, 0.1f, true}, {1, 0, 0.1f, true}, {2, 0, 0.5f, true}, {2, 1, 0, false},
    };
    for (const Case& c : cases) {
        KeyPadMouse = c.keyPadMouse;
        VELK_ScreenshotMode = c.screenshot;
        Sprtup = 0;
        InGame();
        int found = 0;
        for (const Cmd& cmd : Recorded()) {
            if (cmd.kind != 1 || cmd.image != 90) continue;
            found++;
            EXPECT_EQ(cmd.frame, 0);
            EXPECT_EQ(cmd.x, 24);
            EXPECT_EQ(cmd.y, 24);
            EXPECT_FLOAT_EQ(cmd.sx, 0.4f);
            EXPECT_FLOAT_EQ(cmd.alpha, c.alpha);
        }
        EXPECT_EQ(found, c.drawn ? 1 : 0) << "KeyPadMouse " << c.keyPadMouse;
    }
}

TEST(Pause, PointerHeldOnAnIconChoosesItAtOnce) {
    struct Case { float y; int paused, endReason, optCred; bool musicPaused; } cases[] = {
        {300 - 128, 0, 2, 0, true},   // quit: the end sequence starts, the music stays paused
        {300, 0, 0, 0, false},        // resume
        {300 + 128, 1, 0, 1, true},   // options, over the paused game
    };
    for (const Case& c : cases) {
        Paused();
        HL_Step(20);   // the column has slid in
        ASSERT_EQ(VELK_MenuPos[41], 64);
        HL_ClearAudioCalls();
        PointerAt(64, c.y);
        HL_Step(1);
        EXPECT_EQ(VELK_Paused, c.paused) << "icon at " << c.y;
        EXPECT_EQ(VELK_EndReason, c.endReason) << "icon at " << c.y;
        EXPECT_EQ(VELK_OptCred, c.optCred) << "icon at " << c.y;
        EXPECT_EQ(HL_Music.paused, c.musicPaused) << "icon at " << c.y;
        EXPECT_EQ(Heard(99), 1);
        PointerUp();
    }
}

TEST(Pause, CursorKeysStopAtTheEndsSilently) {
    struct Case { int from, key, to, ticks; } cases[] = {
        {0, UP, 0, 0}, {2, DOWN, 2, 0}, {1, UP, 0, 1}, {1, DOWN, 2, 1}, {0, DOWN, 1, 1}, {2, UP, 1, 1},
    };
    for (const Case& c : cases) {
        Paused();
        VELK_MenuPos[40] = c.from;
        Tap(c.key);
        EXPECT_EQ(VELK_MenuPos[40], c.to) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(Heard(98), c.ticks) << "from " << c.from << " key " << c.key;
    }
}

TEST(Pause, ConfirmChoosesTheEntryUnderTheCursor) {
    Paused();
    Tap(DOWN);
    Tap(ENTER);   // options
    EXPECT_EQ(VELK_OptCred, 1);
    EXPECT_EQ(VELK_Paused, 1);
    Tap(ESCAPE);   // leaves the options; the pause screen is back
    EXPECT_EQ(VELK_OptCred, 0);
    EXPECT_EQ(VELK_Paused, 1);
    Tap(UP);
    Tap(ENTER);   // resume
    EXPECT_EQ(VELK_Paused, 0);
    EXPECT_FALSE(HL_Music.paused);
}

TEST(Pause, TheColumnSlidesInAndOutAfterTenIdleSeconds) {
    Playing();
    Press(ESCAPE);
    HL_Step(1);
    Release(ESCAPE);
    // Updates since the pause opened, and the column's x after them.
    struct Mark { int updates, x; } marks[] = {{1, -56}, {8, 0}, {16, 64}, {581, 64}, {582, 60}, {612, -60}, {613, -64}, {900, -64}};
    int done = 1;
    for (const Mark& m : marks) {
        HL_Step(m.updates - done);
        done = m.updates;
        EXPECT_EQ(VELK_MenuPos[41], m.x) << "after " << m.updates;
    }
    EXPECT_EQ(VELK_MenuPos[42], 600);
    Tap(DOWN);   // any cursor move brings it back
    HL_Step(14);
    EXPECT_EQ(VELK_MenuPos[41], 64);
}

TEST(Pause, EachPauseServesAFreshBallFromTheCentre) {
    Playing();
    for (int pause = 0; pause < 3; pause++) {
        Press(ESCAPE);
        HL_Step(1);
        Release(ESCAPE);
        const float vx = paused[3], vy = paused[4];
        const float speed = std::sqrt(vx * vx + vy * vy);
        EXPECT_GE(speed, 1.0f);
        EXPECT_LE(speed, 2.5f);
        EXPECT_FLOAT_EQ(paused[1], Cx + vx);   // served, then moved once
        EXPECT_FLOAT_EQ(paused[2], Cy + vy);
        EXPECT_FLOAT_EQ(paused[5], 3.0f);
        HL_Step(1);
        Tap(ESCAPE);
        EXPECT_EQ(VELK_Paused, 0);
        EXPECT_EQ(paused[1], 0.0f);
        EXPECT_EQ(paused[2], 0.0f);
    }
}

TEST(Pause, AReturnSendsTheBallBackToTheCentreAndScores) {
    Paused();
    // The paddle at 30 degrees, the ball touching its fifth dot to the right.
    paused[0] = 30;
    paused[1] = Cx + std::sin(35 * D2R) * 196;
    paused[2] = Cy - std::cos(35 * D2R) * 196;
    paused[3] = paused[4] = 0.5f;
    paused[5] = 4;
    paused[6] = -1;
    paused[8] = 4;
    HL_Step(1);
    EXPECT_EQ(paused[8], 5.0f);
    EXPECT_FLOAT_EQ(paused[5], 4.1f);
    EXPECT_EQ(paused[6], 19.0f);
    // Straight back along the paddle's middle (210 degrees), at 2.5 to 4.
    const float vx = paused[3], vy = paused[4];
    const float speed = std::sqrt(vx * vx + vy * vy);
    EXPECT_GE(speed, 2.5f - 1e-4f);
    EXPECT_LE(speed, 4.0f + 1e-4f);
    EXPECT_NEAR(vx / speed, std::sin(210 * D2R), 1e-4);
    EXPECT_NEAR(vy / speed, -std::cos(210 * D2R), 1e-4);
    EXPECT_NEAR(paused[5 * 5 + 10], 35, 1e-3);   // where the fifth return hit
    EXPECT_GE(paused[5 * 5 + 11], 0.5f);
    EXPECT_LE(paused[5 * 5 + 11], 1.5f);
    EXPECT_EQ(paused[5 * 5 + 12], 100.0f);
    EXPECT_EQ(Heard(98), 1);
}

TEST(Pause, TheTrailStopsAt899PointsWhileTheScoreCountsOn) {
    Paused();
    for (int start : {898, 899, 1200}) {
        paused[0] = 0;
        paused[1] = Cx;
        paused[2] = Cy - 196;
        paused[3] = paused[4] = 0;
        paused[6] = -1;
        paused[7] = 0;
        paused[8] = (float)start;
        for (int i = 10; i < 5200; i++) paused[i] = 0;
        Sprtup = 0;
        Pause_Menu();
        EXPECT_EQ(paused[8], (float)(start + 1));
        EXPECT_EQ(paused[5 * 899 + 12], start == 898 ? 899.0f * 20 : 0.0f) << "from " << start;
        EXPECT_EQ(paused[5 * 900 + 12], 0.0f);
        int lines = 0;
        for (const Cmd& c : Recorded()) lines += c.kind == 5 ? 1 : 0;
        EXPECT_EQ(lines, 899) << "from " << start;
    }
}

TEST(Pause, ReopeningThePauseScreenResetsTheBest) {
    Paused();
    paused[8] = 12;
    paused[9] = 7;
    paused[1] = -100;   // off the screen: the next serve ends the rally
    HL_Step(1);
    EXPECT_EQ(paused[9], 12.0f);
    EXPECT_EQ(paused[8], 0.0f);
    Tap(ESCAPE);
    Tap(ESCAPE);
    EXPECT_EQ(VELK_Paused, 1);
    EXPECT_EQ(paused[9], 0.0f);
}

TEST(Pause, TheRallyAndTheBestShowBottomRight) {
    Paused();
    paused[8] = 12;
    paused[9] = 30;
    Sprtup = 0;
    Pause_Menu();
    // "12:30" at half size, its last glyph ending at the right margin.
    int glyphs = 0;
    float lastX = 0;
    for (const Cmd& c : Recorded()) {
        if (c.kind != 1 || c.image != VELK_Font || c.sx != 0.5f) continue;
        glyphs++;
        lastX = c.x;
        EXPECT_LT(c.y, 600 - 8);
    }
    EXPECT_EQ(glyphs, 5);
    EXPECT_NEAR(lastX, 800 - 8, 12);
}

TEST(Pause, ThePaddleTurnsWithTheStickAndItsSpeedEasesBack) {
    Paused();
    paused[0] = 355;
    Press(RIGHT);
    HL_Step(3);   // the keyboard stick ramps 0.4, 0.8, 1.0
    Release(RIGHT);
    EXPECT_NEAR(paused[0], 355 + 4 * (0.4f + 0.8f + 1.0f) - 360, 1e-3);
    EXPECT_NEAR(paused[7], 0.25f * (0.4f + 0.8f + 1.0f) - 3 * 0.02f, 1e-4);
    HL_Step(60);
    EXPECT_EQ(paused[7], 0.0f);
}
