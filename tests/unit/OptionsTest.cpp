// The options screen: the eased scroll offset, swipes with inertia and the spring-back, the
// cursor, sliders and switches with their clamps and sounds, confirm, the tap rules, full
// screen, the live settings, the row labels and leaving.
#include "ShellFixture.h"

using namespace shell;

namespace {

// Rows on the desktop, counted from "Back".
enum { BACK, FULLSCREEN, SFX, MUSIC, INVERT_LEFT, INVERT_RIGHT, SCREENSHOT, FRAMERATE, ROWS };

// Opened from the main list: the scroll target set to 128 after every latch was locked.
void OpenedFromTheMenu() {
    Loaded();
    LockKeys();
    VELK_OptCred = 1;
    VELK_MenuPos[47] = 128;
    HL_Step(1);
    HL_ClearAudioCalls();
}

// Opened with the list resting at 128 and the given row selected; a row below the screen's
// edge, which takes no keys, is first scrolled into view by following the cursor.
void OpenedAt(int row) {
    OpenedFromTheMenu();
    VELK_MenuPos[47] = VELK_MenuPos[48] = 128;
    VELK_MenuPos[49] = row;
    HL_Step(1);
    if (row > INVERT_LEFT) {
        kdis[47] = 0;
        HL_Step(60);
    }
    HL_ClearAudioCalls();
}

// Selects a row as the cursor keys would, following it into view.
void Select(int row) {
    VELK_MenuPos[49] = row;
    kdis[47] = 0;
    HL_Step(60);
}

float RowY(int row) { return (float)(128 + 116 * row); }

// A press and release at one point, each for one update.
void TapAt(float x, float y) {
    PointerAt(x, y);
    HL_Step(1);
    PointerUp();
    HL_Step(1);
}

}  // namespace

TEST(Options, TheOffsetEasesByAnEighthTruncated) {
    struct Case { int offset, target, settles; } cases[] = {
        {0, 128, 121},     // from below the target: stops 7 short
        {300, 128, 128},   // from above it: arrives
        {-50, -400, -393},
        {-400, -50, -50},
    };
    for (const Case& c : cases) {
        OpenedFromTheMenu();
        VELK_MenuPos[48] = c.offset;
        VELK_MenuPos[47] = c.target;
        HL_Step(200);
        EXPECT_EQ(VELK_MenuPos[48], c.settles) << c.offset << " toward " << c.target;
        EXPECT_EQ(VELK_MenuPos[47], c.target);
    }
    OpenedFromTheMenu();
    VELK_MenuPos[48] = 0;
    HL_Step(1);
    EXPECT_EQ(VELK_MenuPos[48], 16);
    HL_Step(1);
    EXPECT_EQ(VELK_MenuPos[48], 30);
}

TEST(Options, ASwipeMovesTheTargetByItsVelocityThenCoasts) {
    OpenedAt(FULLSCREEN);
    PointerAt(400, RowY(FULLSCREEN));
    HL_Step(1);   // a fresh press on the selected row: dragging, not yet moved
    EXPECT_EQ(kdis[34], -1);
    EXPECT_EQ(VELK_MenuPos[46], 0);
    PointerAt(400, RowY(FULLSCREEN) - 20);
    HL_Step(1);
    EXPECT_EQ(VELK_MenuPos[46], -40);
    EXPECT_EQ(kdis[47], 1) << "a fast drag stops the list following the cursor";
    PointerUp();
    int want[] = {88, 81, 75, 70, 66, 63, 61, 60, 60, 60};
    for (int w : want) {
        HL_Step(1);
        EXPECT_EQ(VELK_MenuPos[47], w);
    }
    EXPECT_EQ(VELK_MenuPos[46], 0);
    EXPECT_EQ(VELK_MenuPos[49], FULLSCREEN);
    EXPECT_EQ(HL_WindowFlags(), -1);
}

// Where a drag scrolls: from beside the rows or on the selected row; a press on another row
// only selects it (and on a slider then sets the value under the pointer).
struct DragStart {
    const char* where;
    float x;
    int row;
    bool scrolls;
};
class OptionsDrag : public ::testing::TestWithParam<DragStart> {};

TEST_P(OptionsDrag, ScrollsFromBesideTheRowsOrTheSelectedRow) {
    const DragStart& c = GetParam();
    OpenedAt(FULLSCREEN);
    PointerAt(c.x, RowY(c.row));
    HL_Step(1);
    PointerAt(c.x, RowY(c.row) - 20);
    HL_Step(1);
    EXPECT_EQ(VELK_MenuPos[46] != 0, c.scrolls) << c.where;
    EXPECT_EQ(VELK_MenuPos[49], c.scrolls ? FULLSCREEN : c.row) << c.where;
}

INSTANTIATE_TEST_SUITE_P(Starts, OptionsDrag,
                         ::testing::Values(DragStart{"left of the rows", 40, SFX, true},
                                           DragStart{"right of the rows", 760, SFX, true},
                                           DragStart{"the selected row", 400, FULLSCREEN, true},
                                           DragStart{"another row", 400, SFX, false}));

TEST(Options, ATapAfterASwipeDoesNotFlingTheList) {
    OpenedAt(FULLSCREEN);
    PointerAt(400, RowY(FULLSCREEN));
    HL_Step(1);
    PointerAt(400, RowY(FULLSCREEN) - 30);   // the last movement before the release
    HL_Step(1);
    PointerUp();
    HL_Step(60);
    const int target = VELK_MenuPos[47], offset = VELK_MenuPos[48];
    PointerAt(400, (float)(offset + 116 * FULLSCREEN));
    HL_Step(1);
    PointerUp();
    HL_Step(20);
    EXPECT_EQ(VELK_MenuPos[47], target);
}

TEST(Options, TheListSpringsBackWhenItsEndRisesAboveMidScreen) {
    OpenedFromTheMenu();
    VELK_MenuPos[47] = VELK_MenuPos[48] = -700;   // 8 rows: the end at 228, above 300
    HL_Step(1);
    EXPECT_EQ(VELK_MenuPos[47], -692);
    HL_Step(1);
    EXPECT_EQ(VELK_MenuPos[47], -684);
    HL_Step(200);
    EXPECT_GE(ROWS * 116 + VELK_MenuPos[48], 300);
    const int rest = VELK_MenuPos[47];
    HL_Step(20);
    EXPECT_EQ(VELK_MenuPos[47], rest);
    EXPECT_LE(ROWS * 116 + rest, 400) << "the target runs a little ahead of the offset, no further";
}

TEST(Options, TheTargetNeverRisesAbove128) {
    OpenedFromTheMenu();
    VELK_MenuPos[47] = 400;
    HL_Step(1);
    EXPECT_EQ(VELK_MenuPos[47], 128);
}

TEST(Options, TheKeyboardCursorIsFollowed) {
    OpenedAt(BACK);
    kdis[47] = 0;
    for (int i = 0; i < FRAMERATE; i++) Tap(DOWN);
    EXPECT_EQ(VELK_MenuPos[49], FRAMERATE);
    HL_Step(120);
    const int fy = FRAMERATE * 116 + VELK_MenuPos[48];
    EXPECT_LE(fy, 600 - 64 + 16);
    EXPECT_GE(fy, 64);
}

TEST(Options, CursorKeysStopAtTheEndsSilently) {
    struct Case { int from, key, to, ticks; } cases[] = {
        {BACK, UP, BACK, 0}, {FRAMERATE, DOWN, FRAMERATE, 0}, {BACK, DOWN, FULLSCREEN, 1}, {FRAMERATE, UP, SCREENSHOT, 1},
    };
    for (const Case& c : cases) {
        OpenedAt(c.from);
        Tap(c.key);
        EXPECT_EQ(VELK_MenuPos[49], c.to) << "from " << c.from;
        EXPECT_EQ(Heard(98), c.ticks) << "from " << c.from;
    }
}

TEST(Options, SlidersStepWithinTheirEndsAndAlwaysTick) {
    struct Case { int row, slot, from, key, to; } cases[] = {
        {SFX, 1, 0, LEFT, 0}, {SFX, 1, 10, RIGHT, 10}, {SFX, 1, 5, LEFT, 4}, {MUSIC, 0, 5, RIGHT, 6},
        {MUSIC, 0, 0, RIGHT, 1}, {INVERT_LEFT, 11, 1, RIGHT, 1}, {INVERT_LEFT, 11, 1, LEFT, 0},
    };
    for (const Case& c : cases) {
        OpenedAt(c.row);
        VELK_Set[c.slot] = c.from;
        Press(c.key);
        HL_Step(5);   // held: one step
        Release(c.key);
        HL_Step(1);
        EXPECT_EQ(VELK_Set[c.slot], c.to) << "row " << c.row << " from " << c.from;
        EXPECT_EQ(Heard(98), 1) << "row " << c.row << " from " << c.from;
    }
    OpenedAt(SFX);   // left and right in one update: left wins
    VELK_Set[1] = 5;
    Press(LEFT);
    Press(RIGHT);
    HL_Step(1);
    EXPECT_EQ(VELK_Set[1], 4);
}

TEST(Options, ConfirmJumpsSlidersAndFlipsSwitches) {
    struct Case { int row, slot, from, to; } cases[] = {
        {SFX, 1, 7, 0}, {SFX, 1, 0, 10}, {MUSIC, 0, 10, 0}, {INVERT_RIGHT, 12, 0, 1}, {INVERT_RIGHT, 12, 1, 0},
    };
    for (const Case& c : cases) {
        OpenedAt(c.row);
        VELK_Set[c.slot] = c.from;
        Tap(ENTER);
        EXPECT_EQ(VELK_Set[c.slot], c.to) << "row " << c.row << " from " << c.from;
        EXPECT_EQ(Heard(99), 1);
        EXPECT_EQ(VELK_OptCred, 1);
    }
}

TEST(Options, TapRules) {
    // Tapping an unselected row only selects it, "Back" included.
    OpenedAt(SFX);
    TapAt(600, RowY(BACK));
    EXPECT_EQ(VELK_MenuPos[49], BACK);
    EXPECT_EQ(VELK_OptCred, 1);
    EXPECT_EQ(Heard(98), 1);
    EXPECT_EQ(Heard(99), 0);
    // Tapping "Back" once selected leaves at once, saving.
    const int saves = HL_SaveCount;
    PointerAt(600, RowY(BACK));
    HL_Step(1);
    EXPECT_EQ(VELK_OptCred, 0);
    EXPECT_EQ(HL_SaveCount, saves + 1);
    EXPECT_EQ(Heard(99), 1);

    // Tapping the selected full-screen row does not toggle; confirming it does.
    OpenedAt(FULLSCREEN);
    TapAt(400, RowY(FULLSCREEN));
    EXPECT_EQ(HL_WindowFlags(), -1);
    EXPECT_EQ(VELK_OptCred, 1);
    Tap(ENTER);
    EXPECT_EQ(HL_WindowFlags(), WINDOW_FULLSCREEN);
    EXPECT_EQ(DeviceWidth(), 1280);
    EXPECT_EQ(VELK_Fullscreen, 1);
    EXPECT_EQ(VELK_Set[99], 0) << "the scratch slot of the action rows ends at 0";
    Tap(ENTER);
    EXPECT_EQ(HL_WindowFlags(), WINDOW_RESIZABLE | WINDOW_DECORATED);
    EXPECT_EQ(DeviceWidth(), 640);

    // On the selected slider a mark sets the value; on a switch the tap flips it.
    OpenedAt(MUSIC);
    VELK_Set[0] = 7;
    TapAt(400 - 88 + 22 * 3 - 6, RowY(MUSIC));
    EXPECT_EQ(VELK_Set[0], 3);
    EXPECT_EQ(Heard(98), 1);
    VELK_MenuPos[49] = INVERT_LEFT;
    VELK_Set[11] = 1;
    TapAt(400 + 72, RowY(INVERT_LEFT));
    EXPECT_EQ(VELK_Set[11], 0);
    TapAt(400 + 72, RowY(INVERT_LEFT));
    EXPECT_EQ(VELK_Set[11], 1);
}

TEST(Options, ATapOnAnUnselectedSliderOnlySelectsIt) {
    OpenedAt(BACK);
    VELK_Set[1] = 7;
    PointerAt(400 - 88 + 22 * 10 - 6, RowY(SFX));
    HL_Step(1);
    EXPECT_EQ(VELK_MenuPos[49], SFX);
    EXPECT_EQ(VELK_Set[1], 7);
    EXPECT_EQ(kdis[34], 1) << "the press is used up";
    HL_Step(1);
    EXPECT_EQ(VELK_Set[1], 10) << "held on, the now selected slider takes it";
    EXPECT_EQ(kdis[34], -2);
    PointerAt(400 - 88 + 22 * 4 - 6, RowY(SFX) + 20);   // slid along the marks, never dragging the list
    HL_Step(1);
    EXPECT_EQ(VELK_Set[1], 4);
    EXPECT_EQ(VELK_MenuPos[46], 0);
}

TEST(Options, SettingsTakeEffectAtOnce) {
    OpenedAt(MUSIC);
    VELK_Set[0] = 7;
    Tap(LEFT);
    EXPECT_FLOAT_EQ(HL_Music.volume, 6 * 0.0999f);
    EXPECT_EQ(TheGame->VolumeSet, 6.0f);

    Select(SFX);
    VELK_Set[1] = 4;
    HL_ClearAudioCalls();
    Tap(RIGHT);   // the tick of the change already plays at the new volume
    float last = -1;
    for (const HL_AudioCall& c : HL_AudioCalls) {
        if (c.op == HLA_VOLUME) last = c.value;
    }
    EXPECT_FLOAT_EQ(last, 0.5f * 0.99f);

    Select(SCREENSHOT);
    Press(ENTER);
    HL_Step(1);
    EXPECT_EQ(VELK_ScreenshotMode, 1);
    Release(ENTER);
    Select(FRAMERATE);
    Tap(ENTER);
    EXPECT_EQ(VELK_DebugMode, 1);
    HL_TapKey(113);   // F2 flips the same flag the row shows
    HL_Step(1);
    EXPECT_EQ(VELK_Set[23], 0);
    EXPECT_EQ(VELK_ScreenshotMode, 0);
}

TEST(Options, EscapeOrTheThirdButtonLeavesOncePerPress) {
    for (int key : {ESCAPE, C}) {
        OpenedAt(MUSIC);
        const int saves = HL_SaveCount;
        Press(key);
        HL_Step(1);
        EXPECT_EQ(VELK_OptCred, 0);
        EXPECT_EQ(HL_SaveCount, saves + 1);
        EXPECT_EQ(Heard(99), 1);
        EXPECT_EQ(VELK_MenuPos[49], MUSIC) << "the cursor stays for the next visit";
        EXPECT_EQ(kdis[47], 0);
        VELK_OptCred = 1;   // opened again while the key is still held
        HL_Step(3);
        EXPECT_EQ(VELK_OptCred, 1);
        Release(key);
        HL_Step(1);
        Press(key);
        HL_Step(1);
        EXPECT_EQ(VELK_OptCred, 0);
        Release(key);
    }
}

TEST(Options, TheLabelSitsAboveItsBoxAtHalfSize) {
    OpenedAt(BACK);
    Sprtup = 0;
    Option(300, 11, 5, 4, "Invert Y - Left Stick", 0, 1, 2);
    const float dx = 400 - 210;
    int label = 0, value = 0;
    for (const Cmd& c : Recorded()) {
        if (c.kind == 2 && c.w == 420) {
            EXPECT_EQ(c.x, dx);
            EXPECT_EQ(c.y, 300 - 34);
            EXPECT_EQ(c.h, 68);
        }
        if (c.kind != 1 || c.image != VELK_Font) continue;
        if (c.sx == 0.5f) {
            label++;
            EXPECT_EQ(c.y, 300 - 44);
            EXPECT_GT(c.x, dx + 4);
            EXPECT_LT(c.x, dx + 4 + 21 * 12);
        } else {
            value++;
            EXPECT_EQ(c.y, 300 - 8);
        }
    }
    EXPECT_EQ(label, 17);   // "Invert Y - Left Stick" without its blanks
    EXPECT_EQ(value, 8);    // "   Standard"
}

TEST(Options, ConsoleModeAddsOverscanWithCornerMarks) {
    OpenedAt(1);
    isConsole = 1;
    Sprtup = 0;
    Options(0);
    int corners = 0;
    for (const Cmd& c : Recorded()) {
        if (c.kind == 2 && c.r == 255 && c.g == 255 && c.b == 255 && c.alpha == 1 && (c.w == 24 || c.h == 24)) corners++;
    }
    EXPECT_EQ(corners, 8);
    Tap(RIGHT);
    EXPECT_EQ(VELK_Set[21], 1);
    for (int i = 0; i < 9; i++) Tap(DOWN);
    EXPECT_EQ(VELK_MenuPos[49], 8) << "nine rows";
}
