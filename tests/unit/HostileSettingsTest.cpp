// Settings from a stored text that carries no checksum field can hold any number. Loaded
// through the real Load, then a few hundred updates and renders of the menu, every options
// row (flipped by the pointer, stepped and confirmed), the world page and play (with F1, F2,
// the swap touch and a pad), each setting stays within the range it has where it is used:
// the picture keeps its size, the volumes heard stay within 0 .. 1, the switches stay 0 or 1,
// and the sanitizer build stays quiet (an overflow would end the test). A value inside a
// setting's range is used as it is: the clamps trim only what lies beyond.
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <string>
#include "Headless.h"
#include "MyGame.h"
#include "Touch.h"

namespace {

enum Key { ENTER = 13, ESCAPE = 27, LEFT = 37, RIGHT = 39, DOWN = 40, F1 = 112, F2 = 113 };
constexpr int Hostile[] = {0, 1, 2, 3, 5, 9, 11, 12, 21, 22, 23, 99};

// Mark and slots 0 .. 200 only, the last without its "|": no checksum field, not even an empty
// one, so nothing is tested and every value stays.
std::string Stored(int v) {
    std::string text = "VELK_v2.0";
    for (int k = 0; k <= 200; k++) {
        int value = k == 6 ? 543 : 0;
        for (int h : Hostile) value = h == k ? v : value;
        text += '|';
        text += std::to_string(value);
    }
    return text;
}

void Tap(int key) {
    HL_SetKey(key, true);
    HL_Step(1);
    HL_SetKey(key, false);
    HL_Step(1);
}

// Every volume handed to the sound side since the last check.
void ExpectVolumesHeardInRange() {
    for (const HL_AudioCall& c : HL_AudioCalls) {
        if (c.op != HLA_VOLUME && c.op != HLA_MUSIC_VOLUME) continue;
        EXPECT_GE(c.value, 0.0f) << c.op;
        EXPECT_LE(c.value, 1.0f) << c.op;
    }
    HL_ClearAudioCalls();
}

// The last render replayed at the window's scale, shrunk by at most ten overscan steps.
void ExpectPictureInPlace() {
    ASSERT_GT(HL_CallCount, 0);
    const float most = VELK_Scale > 1 ? VELK_Scale : 1, least = VELK_Scale * (1 - 20.0f / 101);
    for (int i = 0; i < HL_CallCount; i++) {
        EXPECT_GE(HL_Calls[i].m[0], least - 1e-4f) << i;
        EXPECT_LE(HL_Calls[i].m[0], most + 1e-4f) << i;
        EXPECT_GE(HL_Calls[i].m[4], 0.0f) << i;
        EXPECT_LE(HL_Calls[i].m[4], 100 * VELK_Scale + 1e-3f) << i;
    }
}

void ExpectSettingsInRange() {
    for (int k : {0, 1}) {
        EXPECT_GE(VELK_Set[k], 0) << k;
        EXPECT_LE(VELK_Set[k], 10) << k;
    }
    EXPECT_GE(TheGame->VolumeSet, 0.0f);
    EXPECT_LE(TheGame->VolumeSet, 10.0f);
    EXPECT_GE(VELK_Set[21], 0);
    EXPECT_LE(VELK_Set[21], 10);
    for (int flag : {VELK_DebugMode, VELK_ScreenshotMode, VELK_Set[22], VELK_Set[23]}) {
        EXPECT_TRUE(flag == 0 || flag == 1) << flag;
    }
    for (int b = 0; b < 5; b++) {
        for (int axis : {21, 22, 31, 32}) {
            EXPECT_LE(std::abs(VELK_Control[b * 100 + axis]), 1.0f) << b << " " << axis;
        }
    }
    ExpectVolumesHeardInRange();
    ExpectPictureInPlace();
}

class HostileSetting : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(HostileSetting, StaysInRangeWhereItIsUsed) {
    const int v = GetParam();
    HL_Reset();
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_SetDeviceSize(800, 600);
    HL_SavedState = Stored(v);
    HL_Create();
    // Load keeps what it read (only overscan 1 or more goes to 0 on the desktop, and the
    // screenshot slot is cleared); the game clamps where it uses each.
    EXPECT_EQ(VELK_Set[2], v);
    EXPECT_EQ(VELK_Set[11], v);
    EXPECT_EQ(VELK_Set[21], v >= 1 ? 0 : v);
    EXPECT_EQ(VELK_Set[99], v);
    EXPECT_GE(TheGame->LevIDT, 0);
    EXPECT_LE(TheGame->LevIDT, TheGame->MaxLevs + 1);
    while (VELK_Loader > 0) HL_Step(1);
    HL_Step(1);
    ExpectSettingsInRange();
    EXPECT_EQ(TheGame->VolumeSet, (float)std::clamp(v, 0, 10));
    // A switch is on only at 1: any other stored value reads off, and F1 then turns it on.
    EXPECT_EQ(VELK_DebugMode, v == 1 ? 1 : 0);
    EXPECT_EQ(VELK_Set[22], v == 1 ? 1 : 0);

    // Hot keys in the menu.
    for (int i = 0; i < 3; i++) {
        Tap(F1);
        if (i == 0) {
            EXPECT_EQ(VELK_DebugMode, v == 1 ? 0 : 1);
        }
        Tap(F2);
    }
    ExpectSettingsInRange();

    // Every row of the options: step "Back", then move down to each other row and step it
    // toward its stored value at once (before a selected row's own clamp has run), flip its
    // switch with the pointer, step it both ways and confirm it (but full screen).
    VELK_OptCred = 1;
    VELK_MenuPos[47] = 128;
    HL_Step(2);
    Tap(LEFT);
    Tap(RIGHT);
    EXPECT_EQ(VELK_Set[99], 0);
    // The first step from a stored value goes inward, or down from inside the range: a value
    // beyond the range counts as one step beyond it, one inside as itself.
    const int rowSlot[8] = {99, 99, 1, 0, 11, 12, 23, 22};
    const int rowHigh[8] = {0, 0, 10, 10, 1, 1, 1, 1};
    for (int row = 1; row < 8; row++) {
        HL_SetKey(DOWN, true);
        HL_Step(1);
        HL_SetKey(DOWN, false);
        const int was = VELK_Set[rowSlot[row]];
        const int step = was <= 0 ? 1 : -1;
        Tap(step < 0 ? LEFT : RIGHT);
        ASSERT_EQ(VELK_MenuPos[49], row);
        EXPECT_EQ(VELK_Set[rowSlot[row]], std::clamp(std::clamp(was, -1, rowHigh[row] + 1) + step, 0, rowHigh[row]))
            << "row " << row << " from " << was;
        HL_Step(30);   // the list follows the cursor
        Touch((float)(jscrw / 2 + 72), (float)(row * 116 + VELK_MenuPos[48]));
        Tap(LEFT);
        Tap(RIGHT);
        if (row != 1) Tap(ENTER);
        HL_Step(2);
    }
    for (int k : {11, 12, 22, 23}) EXPECT_TRUE(VELK_Set[k] == 0 || VELK_Set[k] == 1) << k;
    Tap(ESCAPE);
    ASSERT_EQ(VELK_OptCred, 0);
    ExpectSettingsInRange();

    // The world page with its reduced-motion button.
    VELK_MenuPos[0] = 2;
    HL_Step(40);
    Touch((float)(jscrw - 38), 72);
    HL_Step(5);
    EXPECT_TRUE(VELK_Set[9] == 0 || VELK_Set[9] == 1);
    EXPECT_GE(VELK_MenuPos[6], 0);
    EXPECT_LE(VELK_MenuPos[6], TheGame->MaxLevs + 1);
    ExpectSettingsInRange();

    // Play: walking on a pad, the swap touch and the hot keys.
    Goto(11, -1);
    HL_Step(2);
    ASSERT_EQ(VELK_GameMode, 10);
    HL_SetPadConnected(0, true);
    HL_SetPadStick(0, 0, 0.8f, -0.6f);
    HL_SetPadStick(0, 1, 0.5f, 0.9f);
    for (int i = 0; i < 6; i++) {
        HL_Step(30);
        const int before = VELK_Set[2];
        Touch((float)(jscrw / 2), (float)jscrh);
        EXPECT_EQ(VELK_Set[2], before == 1 ? 0 : 1);
        Tap(i % 2 == 0 ? F1 : F2);
    }
    ExpectSettingsInRange();

    // A console keeps any stored overscan at load; the render clamps it all the same, and
    // draws a value inside its ten steps as it is.
    SetConsole(1);
    HL_SavedState = Stored(v);
    Load();
    HL_Step(3);
    ExpectSettingsInRange();
    const float steps = (float)std::clamp(v, 0, 10);
    EXPECT_FLOAT_EQ(HL_Calls[HL_CallCount - 1].m[0], VELK_Scale * (1 - 2 * (steps / 101.0f)));
}

INSTANTIATE_TEST_SUITE_P(Values, HostileSetting,
                         ::testing::Values(INT_MIN, INT_MIN + 1, -200, -1, 0, 1, 2, 5, 10, 11, 1000000,
                                           INT_MAX));
