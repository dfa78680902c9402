// Per-update housekeeping: hot keys through the game's update, pointer and touch sampling,
// the pointer stick and its anchor, clear colour easing, volumes; and the hit tests.
#include <gtest/gtest.h>
#include "Headless.h"
#include "MyGame.h"

namespace {
// Puts the headless double and the pointer globals back to one known state, so values left by an
// earlier test cannot leak in. A scale of 1 makes device pixels equal virtual units, console mode
// is off, and mouse control is on. All 128 touch entries and all 50 data entries are zeroed.
void Fresh() {
    HL_Reset();
    VELK_Scale = 1;
    isConsole = 0;
    VELK_AllowMouseControl = 1;
    std::fill(VELK_Touch, VELK_Touch + 128, 0.0f);
    std::fill(VELK_Data, VELK_Data + 50, 0.0f);
    mPadcx = mPadcy = mwx = mwy = msx = msy = 0;   // the values at program start
    mPadx = mPady = 0;
}

// Holds the mouse down at (x, y) for one update, so mx, my and the stick values read afterwards
// come from that sample.
void PressAt(float x, float y) {
    HL_SetMouse(x, y, true);
    UpdateWorld();
}
}  // namespace

TEST(Housekeeping, HotKeysThroughTheGame) {
    HL_Reset();
    HL_Create();
    HL_Step(1);
    struct Case {
        int key;
        int debug, shots, fullscreen, flags;
    };
    // The cases run in order and each builds on the state the one before left. F1 toggles debug
    // mode, mirrored in VELK_Set[22]. F2 toggles screenshot mode, mirrored in VELK_Set[23]. F11
    // toggles fullscreen. The window flags read -1 until the first F11, then switch between the
    // fullscreen flag and resizable plus decorated.
    const Case cases[] = {
        {KEY_F1, 1, 0, 0, -1}, {KEY_F2, 1, 1, 0, -1}, {KEY_F11, 1, 1, 1, WINDOW_FULLSCREEN},
        {KEY_F1, 0, 1, 1, WINDOW_FULLSCREEN}, {KEY_F2, 0, 0, 1, WINDOW_FULLSCREEN},
        {KEY_F11, 0, 0, 0, WINDOW_RESIZABLE | WINDOW_DECORATED},
    };
    for (const Case& c : cases) {
        HL_TapKey(c.key);
        HL_Step(1);
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        EXPECT_EQ(VELK_DebugMode, c.debug);
        EXPECT_EQ(VELK_Set[22], c.debug);
        EXPECT_EQ(VELK_ScreenshotMode, c.shots);
        EXPECT_EQ(VELK_Set[23], c.shots);
        EXPECT_EQ(VELK_Fullscreen, c.fullscreen);
        EXPECT_EQ(HL_WindowFlags(), c.flags);
    }
    // F4 must leave through HL_Update by throwing HL_Exit with status 0 and an empty message. If
    // the update returns instead, the test fails.
    HL_TapKey(KEY_F4);
    try {
        HL_Update();
        ADD_FAILURE() << "F4 did not end the program";
    } catch (const HL_Exit& e) {
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(e.message, "");
    }
}

TEST(Housekeeping, StatisticsLineFollowsF1) {
    HL_Reset();
    HL_Create();
    // Font image 99 is given an ImgD of 128, so every glyph record can be recognised by offset 10
    // holding 99.
    VELK_Font = 99;
    VELK_ImgD[99] = 128;
    VELK_Loader = 0;   // past the loading screen, whose picture would mix in
    VELK_OptCred = 5;  // and no screen runs, so nothing else draws
    HL_SetDeviceSize(800, 600);   // the virtual screen stays 800 x 600 across the render
    HL_TapKey(KEY_F1);
    HL_Step(1);
    // "Update 0 - Render 0 (0 sprites)": its glyphs alone make the update's picture.
    ASSERT_GT(Bufferup, 15);
    for (int i = 0; i < Bufferup; i++) {
        const float* r = &VELK_Buffer[i * CMD_FLOATS];
        EXPECT_EQ(r[10], 99);
        EXPECT_EQ(r[4], 0.5f);
        // Every record has 0.5 at offset 4, and offset 12 equals jscrh - 32 + 11, which is 579 on
        // the 600-high screen.
        EXPECT_FLOAT_EQ(r[12], (float)(jscrh - 32) + 11);
    }
    int before = Bufferup;
    // A second F1 turns debug mode off; the record count must stay as it was.
    HL_TapKey(KEY_F1);
    HL_Step(1);
    EXPECT_EQ(VELK_DebugMode, 0);
    EXPECT_EQ(Bufferup, before);   // nothing new handed over: the old picture stays
}

TEST(Housekeeping, PointerStickAndItsAnchor) {
    Fresh();
    struct Step {
        bool down;
        int x;
        float padx;
        int anchor;
        int msx;
    };
    // Each step traced, with y held at 40. An update with no press puts the anchor at -100. A
    // press re-anchors at the pointer. The stick reads (x - anchor) / 64, clamped to ±1, so 332
    // gives 32 / 64 = 0.5. While clamped, the anchor moves 8 toward the pointer per update: 300 to
    // 308 to 316, then back to 308 when the pointer jumps to 200. msx is the pointer's movement
    // since the last update, for example 380 - 364 = 16.
    const Step steps[] = {
        {false, 0, 0, -100, 0},
        {true, 300, 0, 300, 0},      // the press anchors the stick
        {true, 332, 0.5f, 300, 32},
        {true, 364, 1, 300, 32},
        {true, 380, 1, 308, 16},     // held beyond full deflection: the anchor follows by 8
        {true, 380, 1, 316, 0},
        {true, 200, -1, 308, -180},
        {false, 200, -1, -100, -180},   // release keeps the stick and the last swipe
        {true, 500, 0, 500, -180},      // a new press shows the previous swipe once
        {true, 510, 10 / 64.0f, 500, 10},
    };
    int i = 0;
    for (const Step& s : steps) {
        HL_SetMouse((float)s.x, 40, s.down);
        UpdateWorld();
        SCOPED_TRACE(testing::Message() << "update " << ++i);
        EXPECT_EQ(mdAll, s.down ? 1 : 0);
        EXPECT_EQ(mPadx, s.padx);
        EXPECT_EQ(mPadcx, s.anchor);
        EXPECT_EQ(msx, s.msx);
    }
}

TEST(Housekeeping, FirstPressMeasuresFromTheOrigin) {
    Fresh();
    PressAt(32, 16);
    EXPECT_EQ(mPadx, 0.5f);
    EXPECT_EQ(mPady, 0.25f);
    EXPECT_EQ(mPadcx, 0);
}

TEST(Housekeeping, WithoutMouseControlOnlyTheAnchorAndSwipeMove) {
    Fresh();
    VELK_AllowMouseControl = 0;
    // An unpressed update first, so the anchor reads -100 and the press at 100 re-anchors there.
    HL_SetMouse(0, 0, false);
    UpdateWorld();
    PressAt(100, 100);
    PressAt(200, 150);
    // With mouse control off the stick stays at 0. The anchor still follows the press, and the
    // swipe still records 200 - 100 = 100 and 150 - 100 = 50.
    EXPECT_EQ(mPadx, 0);
    EXPECT_EQ(mPady, 0);
    EXPECT_EQ(mPadcx, 100);
    EXPECT_EQ(msx, 100);
    EXPECT_EQ(msy, 50);
}

TEST(Housekeeping, PointerInVirtualUnits) {
    Fresh();
    VELK_Scale = 0.8f;
    // Device (80, 40) at scale 0.8 becomes virtual (80 / 0.8, 40 / 0.8) = (100, 50). The mouse
    // fills touch entries 100 to 102 and also the first touch point, entries 0 and 1.
    PressAt(80, 40);
    EXPECT_EQ(VELK_Touch[100], 1);
    EXPECT_EQ(VELK_Touch[101], 100);
    EXPECT_EQ(VELK_Touch[102], 50);
    EXPECT_EQ(VELK_Touch[0], 1);
    EXPECT_EQ(VELK_Touch[1], 100);
    EXPECT_EQ(mx, 100);
    EXPECT_EQ(my, 50);
    // Before the first render the scale is unknown: device pixels are taken as they are.
    VELK_Scale = 0;
    PressAt(80, 40);
    EXPECT_EQ(mx, 80);
    EXPECT_EQ(my, 40);
}

// Touch point k takes entries k × 10 to k × 10 + 2: down flag, x, y. mx and my follow the
// lowest-numbered point that is down, and MouseIn_Centered hits on any down point. The midpoint of
// the two fingers is not a hit.
TEST(Housekeeping, TwoFingersAndConsoleMode) {
    Fresh();
    HL_SetTouch(3, true, 200, 300);
    HL_SetTouch(1, true, 50, 60);
    UpdateWorld();
    EXPECT_EQ(mdAll, 1);
    EXPECT_EQ(mx, 50);
    EXPECT_EQ(my, 60);
    EXPECT_EQ(MouseIn_Centered(200, 300, 10, 10), 1);
    EXPECT_EQ(MouseIn_Centered(50, 60, 10, 10), 1);
    EXPECT_EQ(MouseIn_Centered(120, 160, 10, 10), 0);
    HL_SetTouch(1, false, 50, 60);
    UpdateWorld();
    // With point 1 up, point 3 at (200, 300) is the lowest one still down.
    EXPECT_EQ(mx, 200);
    EXPECT_EQ(VELK_Touch[11], 50);   // an up point keeps its last position
    EXPECT_EQ(VELK_Touch[10], 0);

    // In console mode the sampled touch points read up at (-100, -100), and mx and my go to -100.
    // Hit tests then miss even where a finger still rests, although mdAll still reads 1.
    isConsole = 1;
    UpdateWorld();
    EXPECT_EQ(VELK_Touch[30], 0);
    EXPECT_EQ(VELK_Touch[31], -100);
    EXPECT_EQ(VELK_Touch[32], -100);
    EXPECT_EQ(mdAll, 1);
    EXPECT_EQ(mx, -100);
    EXPECT_EQ(my, -100);
    EXPECT_EQ(MouseIn_Centered(200, 300, 10, 10), 0);
}

TEST(Housekeeping, ReleaseClearsThePointerLatch) {
    Fresh();
    // The latch set before a press survives the press. Only the release clears it, and the release
    // also puts mwx and mwy at -100.
    mdis[0] = 1;
    PressAt(10, 10);
    EXPECT_EQ(mdis[0], 1);
    HL_SetMouse(10, 10, false);
    UpdateWorld();
    EXPECT_EQ(mdis[0], 0);
    EXPECT_EQ(mwx, -100);
    EXPECT_EQ(mwy, -100);
}

TEST(Housekeeping, BoxAndRadiusHitTests) {
    Fresh();
    // All cases below are measured against the pointer at (100, 50).
    PressAt(100, 50);
    struct Case {
        int got, want;
    };
    // MouseIn(x, y, w, h) spans x to x + w and y to y + h, edges included: 50 + 50 reaches exactly
    // 100. MouseIn_Centered spans half the size each way: (90, 40) with 20 covers 80..100, while
    // 89 covers only 79..99. MouseIn_Radius includes the circle's edge: (97, 46) lies at distance
    // 5 from (100, 50).
    const Case cases[] = {
        {MouseIn(50, 20, 50, 30), 1},            // right and bottom edges count
        {MouseIn(100, 50, 10, 10), 1},           // left and top edges count
        {MouseIn(50, 20, 49.5f, 30), 0},
        {MouseIn(50, 20, 50, 29.5f), 0},
        {MouseIn_Centered(100, 50, 0, 0), 1},
        {MouseIn_Centered(90, 40, 20, 20), 1},
        {MouseIn_Centered(89, 40, 20, 20), 0},
        {MouseIn_Radius(100, 50, 0), 1},
        {MouseIn_Radius(100.5f, 50, 0), 0},
        {MouseIn_Radius(97, 46, 5), 1},
        {MouseIn_Radius(97, 46, 4.99f), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(Dist(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(Dist(1, 1, 1, 1), 0.0f);
    // Once released, no hit test passes, not even over the whole 800 × 600 screen.
    HL_SetMouse(100, 50, false);
    UpdateWorld();
    EXPECT_EQ(MouseIn(0, 0, 800, 600), 0);
    EXPECT_EQ(MouseIn_Radius(100, 50, 10), 0);
}

TEST(Housekeeping, ButtonDrawsAndTestsItsScaledBox) {
    Fresh();
    // The pointer at (216, 208) sits on the button box's right edge when the button is drawn at x
    // = 200. Moving it to 199.5 puts the pointer half a unit outside.
    PressAt(216, 208);
    VELK_ImgW[5] = 64;
    VELK_ImgH[5] = 32;
    VELK_ImgD[5] = 4;
    Sprtup = 0;
    ResetDraw();
    SetSize(0.5f, SAME_SIZE);
    EXPECT_EQ(Button(5, 200, 200, 2), 1);
    EXPECT_EQ(Button(5, 199.5f, 200, 2), 0);
    // Both buttons were drawn. The last record holds image 5 at offset 10 and the last argument,
    // 2, at offset 13.
    EXPECT_EQ(Sprtup, 2);
    EXPECT_EQ(VELK_Draw[10], 5);
    EXPECT_EQ(VELK_Draw[13], 2);
    // Image 0 and image 100 give no hit and no sprite; the sprite count stays at 2.
    EXPECT_EQ(Button(0, 216, 208, 0), 0);
    EXPECT_EQ(Button(100, 216, 208, 0), 0);
    EXPECT_EQ(Sprtup, 2);
}

TEST(Housekeeping, PauseClearedOutsidePlay) {
    Fresh();
    struct Case {
        int mode, paused, cursor;
    };
    // In modes 0, 1 and 11 an update clears the pause and sets menu cursor 40 to 1. In mode 10
    // both are kept as set.
    const Case cases[] = {{0, 0, 1}, {1, 0, 1}, {11, 0, 1}, {10, 1, 3}};
    for (const Case& c : cases) {
        VELK_GameMode = c.mode;
        VELK_Paused = 1;
        VELK_MenuPos[40] = 3;
        UpdateWorld();
        EXPECT_EQ(VELK_Paused, c.paused) << "mode " << c.mode;
        EXPECT_EQ(VELK_MenuPos[40], c.cursor) << "mode " << c.mode;
    }
    // Set back so later tests do not start in mode 10.
    VELK_GameMode = 0;
}

TEST(Housekeeping, ClearColourEasesAndVolumesAreClamped) {
    Fresh();
    VELK_DrawStyle[11] = 0;
    VELK_DrawStyle[12] = 255;
    VELK_DrawStyle[13] = 40;
    // The clear colour eases toward the target (160, 95, 40). From (0, 255, 40), one update gives
    // (10, 245, 40): each channel moves 10 toward its target, and blue is already there.
    SetCLSCol(160, 95, 40, 1);
    struct Case {
        int music, effects, wantMusic, wantEffects;
    };
    // Music volume in VELK_Set[0] and effects volume in VELK_Set[1] are clamped to 0..10 on every
    // update.
    const Case cases[] = {{12, -3, 10, 0}, {7, 7, 7, 7}, {-1, 11, 0, 10}};
    UpdateWorld();
    EXPECT_EQ(VELK_DrawStyle[11], 10);
    EXPECT_EQ(VELK_DrawStyle[12], 245);
    EXPECT_EQ(VELK_DrawStyle[13], 40);
    for (const Case& c : cases) {
        VELK_Set[0] = c.music;
        VELK_Set[1] = c.effects;
        UpdateWorld();
        EXPECT_EQ(VELK_Set[0], c.wantMusic);
        EXPECT_EQ(VELK_Set[1], c.wantEffects);
    }
}

TEST(Housekeeping, UpdateRateCountsAFullSecond) {
    Fresh();
    // Fresh zeroes VELK_Data, so the last rollover time is 0. At 500 ms the five updates are only
    // counted in entry 8. At 1000 ms the sixth update completes a second: it stores 6 in entry 1,
    // zeroes the count and records 1000 in entry 6.
    HL_SetTime(500);
    for (int i = 0; i < 5; i++) UpdateWorld();
    EXPECT_EQ(VELK_Data[8], 5);
    EXPECT_EQ(VELK_Data[1], 0);
    HL_SetTime(1000);
    UpdateWorld();
    EXPECT_EQ(VELK_Data[1], 6);
    EXPECT_EQ(VELK_Data[8], 0);
    EXPECT_EQ(VELK_Data[6], 1000);
}

TEST(Housekeeping, UpdateWorldRunsTheControls) {
    Fresh();
    // Holding key 37 through one UpdateWorld is enough for PlayKey(3, -2) to report 2 and for
    // VELK_Control[21] to read -0.4. The update runs the controls itself.
    HL_SetKey(37, true);
    UpdateWorld();
    EXPECT_EQ(PlayKey(3, -2), 2);
    EXPECT_EQ(VELK_Control[21], -0.4f);
}
