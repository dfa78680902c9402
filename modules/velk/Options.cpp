// The options screen: a scrolling list of rows over a drifting tiled backdrop, each bound to
// one settings slot and edited in place, so every change is live at once. The list eases
// toward its scroll target, follows the keyboard cursor, drags with the pointer and keeps a
// swipe's inertia, springing back when its end rises above mid-screen. Leaving saves.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "Velk.h"

namespace {

// Scroll and cursor state in VELK_MenuPos.
enum { OPT_VELOCITY = 46, OPT_TARGET = 47, OPT_OFFSET = 48, OPT_ROW = 49 };
// Latches in kdis.
enum {
    L_CONFIRM = 30, L_STEP = 31, L_CURSOR = 32, L_PRESSED = 33, L_POINTER = 34, L_LEAVE = 38,
    L_NOFOLLOW = 47
};
// Pointer modes of L_POINTER besides free (0) and used up (1).
enum { POINTER_DRAG = -1, POINTER_SLIDER = -2 };
constexpr int RowPitch = 116;
constexpr int ScratchSlot = 99;

enum RowKind { ROW_BACK, ROW_OVERSCAN, ROW_FULLSCREEN, ROW_PLAIN, ROW_SCREENSHOT, ROW_FRAMERATE };
struct Row {
    RowKind kind;
    const char* label;
    int slot, icon, low, high, style;
};
constexpr Row Rows[] = {
    {ROW_BACK, "Back", ScratchSlot, 0, 0, 0, -1},
    {ROW_OVERSCAN, "Overscan", 21, 3, 0, 10, -1},
    {ROW_FULLSCREEN, "Fullscreen [F11]", ScratchSlot, 3, 0, 0, -1},
    {ROW_PLAIN, "SFX", 1, 1, 0, 10, -1},
    {ROW_PLAIN, "Music", 0, 2, 0, 10, -1},
    {ROW_PLAIN, "Invert Y - Left Stick", 11, 4, 0, 1, 2},
    {ROW_PLAIN, "Invert Y - Right Stick", 12, 5, 0, 1, 2},
    {ROW_SCREENSHOT, "Screenshot Mode [F2]", 23, 3, 0, 1, 0},
    {ROW_FRAMERATE, "Framerate [F1]", 22, 47, 0, 1, 0},
};

float Key(int control) { return PlayKey(control, PLAYER_ANY); }

// Whether the pointer was already down in the previous update of this screen: the swipe delta
// of a fresh press still holds the last press's movement and must not fling the list.
int pointerWasDown = 0;

// The scroll offset eases an eighth of the way to the target, truncated, so from below the
// target it stops up to 7 short; the swipe velocity moves the target and decays by 1.
void Scroll() {
    int* pos = VELK_MenuPos;
    pos[OPT_OFFSET] = (int)((float)pos[OPT_OFFSET] - (float)(pos[OPT_OFFSET] - pos[OPT_TARGET]) / 8.0f);
    if (std::abs(pos[OPT_OFFSET] - pos[OPT_TARGET]) < 1) pos[OPT_OFFSET] = pos[OPT_TARGET];
    if (pos[OPT_TARGET] > 128) pos[OPT_TARGET] = 128;
    pos[OPT_TARGET] += pos[OPT_VELOCITY];
    int& v = pos[OPT_VELOCITY];
    if (v < -8) v = -8;
    if (v > 8) v = 8;
    if (v < 0) v = (int)((float)v + 0.9f);
    if (v > 0) v = (int)((float)v - 0.9f);
}

// Corner marks that show how much of the picture the overscan setting keeps on screen.
void OverscanMarks() {
    SetCol(255, 255, 255, 1);
    const float w = (float)jscrw, h = (float)jscrh;
    Rect(0, 0, 64, 24, 0, 0);
    Rect(0, 0, 24, 64, 0, 0);
    Rect(w - 64, h - 24, 64, 24, 0, 0);
    Rect(w - 24, h - 64, 24, 64, 0, 0);
    Rect(w - 64, 0, 64, 24, 0, 0);
    Rect(w - 24, 0, 24, 64, 0, 0);
    Rect(0, h - 24, 64, 24, 0, 0);
    Rect(0, h - 64, 24, 64, 0, 0);
}

void Leave() {
    VELK_OptCred = 0;
    LockKeys();
    PlaySFX(99, -1, 1, 0);
}

// Lays out every row at the offset taken before this update's easing; returns the row count.
int AllRows(int p) {
    int n = 0;
    for (const Row& row : Rows) {
        if (row.kind == ROW_OVERSCAN && isConsole != 1) continue;
        const int got = Option(n * RowPitch + p, row.slot, n, row.icon, row.label, row.low, row.high, row.style);
        switch (row.kind) {
        case ROW_BACK:
            if (got == 1) {
                VELK_MenuPos[OPT_ROW] = 0;
                Leave();
                Save();
            }
            break;
        case ROW_OVERSCAN:
            if (VELK_MenuPos[OPT_ROW] == n) OverscanMarks();
            break;
        case ROW_FULLSCREEN:
            if (got == 1) FullscreenFlip();
            break;
        case ROW_SCREENSHOT: VELK_ScreenshotMode = VELK_Set[23]; break;
        case ROW_FRAMERATE: VELK_DebugMode = VELK_Set[22]; break;
        case ROW_PLAIN: break;
        }
        n++;
    }
    return n;
}

void MoveCursor(int step) {
    VELK_MenuPos[OPT_ROW] += step;
    kdis[L_CURSOR] = 1;
    PlaySFX(98, -1, 1, 0);
    kdis[L_NOFOLLOW] = 0;
}

// The value marks of a slider: "#" at the value, dots climbing to the right elsewhere; a
// pointer on a mark sets the value there.
void Slider(int fy, int& value, bool selected) {
    for (int x = 0; x <= 10; x++) {
        const float mx = (float)(jscrw / 2 - 88 + 22 * x);
        if (value == x) {
            Text(mx, (float)(fy + 2), "#", 1, 1, 0, 0);
        } else {
            Text(mx, (float)(fy + 2 - 2 * x), ".", 1, 1, 0, 0);
        }
        if (selected && MouseIn_Centered(mx - 6, (float)fy, 22, 46)) {
            kdis[L_POINTER] = POINTER_SLIDER;
            if (value != x) {
                value = x;
                PlaySFX(98, -1, 1, 0);
            }
        }
    }
}

void Switch(int fy, int& value, bool selected, int ver) {
    const float x = (float)(jscrw / 2 + 72);
    if (ver == 0) Text(x, (float)(fy - 8), value == 1 ? "    On" : "Off   ", 1, 1, 0, 0);
    if (ver == 2) Text(x, (float)(fy - 8), value == 1 ? "Inverted   " : "   Standard", 1, 1, 0, 0);
    if (selected && MouseIn_Centered(x, (float)fy, 220, 62) && kdis[L_PRESSED] == 0 &&
        (kdis[L_POINTER] == 0 || kdis[L_POINTER] == POINTER_SLIDER)) {
        kdis[L_POINTER] = kdis[L_PRESSED] = 1;
        value = 1 - value;
        PlaySFX(98, -1, 1, 0);
    }
}

}  // namespace

int Option(int fy, int fset, int foption, int ficon, const String& ftxt, int flow, int fhigh, int ver) {
    // Whether the row was selected as the update reached it: a press that selects it is used
    // up by the selection and sets no slider mark.
    const bool selected = VELK_MenuPos[OPT_ROW] == foption;
    // Keep the cursor's row on screen unless a swipe has taken over the scrolling.
    if (selected && kdis[L_NOFOLLOW] == 0) {
        if (fy < 64) VELK_MenuPos[OPT_TARGET] += 16;
        if (fy > jscrh - 64) VELK_MenuPos[OPT_TARGET] -= 16;
    }
    if (fy < -96 || fy > jscrh + 96) return 0;
    if (fset < 0 || fset > 255) return 0;
    int& value = VELK_Set[fset];

    const float dx = (float)(jscrw / 2 - 210);
    Ink(foption % 9 + 1, selected ? 1.25f : 0.6f);
    Alpha(selected ? 0.75f : 0.5f);
    Rect(dx, (float)(fy - 34), 420, 68, 0, 0);
    if (MouseIn(dx, (float)(fy - 34), 420, 68) && kdis[L_POINTER] == 0) {
        kdis[L_NOFOLLOW] = 0;
        if (!selected) {
            VELK_MenuPos[OPT_ROW] = foption;
            kdis[L_POINTER] = kdis[L_PRESSED] = 1;
            PlaySFX(98, -1, 1, 0);
        }
    }

    SetCol(0, 0, 0, 0.5f);
    Rect(dx + 1, (float)(fy - 33), 66, 66, 0, 0);
    SetCol(255, 255, 255, 1);
    DrawImg(81, dx + 33, (float)fy, ficon);
    SetSize(0.5f, SAME_SIZE);
    Text(dx + 4, (float)(fy - 44), ftxt, 0, 1, 0, 0);
    SetSize(1, SAME_SIZE);

    // A stored value may be anything: brought to one step beyond the range, the flip and the
    // steps below give what they give at the range's edge and cannot overflow.
    if (selected) value = std::clamp(value, flow - 1, fhigh + 1);
    if (flow == 0 && fhigh == 1) Switch(fy, value, selected, ver);
    if (flow == 0 && fhigh == 10) Slider(fy, value, selected);

    if (selected) {
        if (Key(CTRL_LEFT) != 0 && kdis[L_STEP] == 0) {
            kdis[L_STEP] = 1;
            value--;
            PlaySFX(98, -1, 1, 0);
        }
        if (Key(CTRL_RIGHT) != 0 && kdis[L_STEP] == 0) {
            kdis[L_STEP] = 1;
            value++;
            PlaySFX(98, -1, 1, 0);
        }
        if (value < flow) value = flow;
        if (value > fhigh) value = fhigh;
        if (kdis[L_CONFIRM] == 0 && (Key(CTRL_B1) != 0 || Key(CTRL_B2) != 0)) {
            value = value == flow ? fhigh : flow;
            PlaySFX(99, -1, 1, 0);
            LockKeys();
            return 1;
        }
    }
    // Only "Back" is chosen by a tap, and only once it is selected.
    if (MouseIn(64, (float)(fy - 34), (float)(jscrw - 128), 68) && kdis[L_POINTER] == 0 && selected && foption == 0)
        return 1;
    return 0;
}

int Options(int lit) {
    ShellBackdrop(lit);
    const int p = VELK_MenuPos[OPT_OFFSET];
    Scroll();
    const int n = AllRows(p);
    if (n * RowPitch + p < jscrh / 2) VELK_MenuPos[OPT_TARGET] += 8;

    if (mdAll > 0 && (kdis[L_POINTER] == 0 || kdis[L_POINTER] == POINTER_DRAG)) {
        kdis[L_POINTER] = POINTER_DRAG;
        const int dy = pointerWasDown ? msy : 0;
        int& v = VELK_MenuPos[OPT_VELOCITY];
        v = (int)((float)v + 2.0f * (float)dy);
        if (v < -3 || v > 3) kdis[L_NOFOLLOW] = 1;
    }
    pointerWasDown = mdAll > 0 ? 1 : 0;

    if (Key(CTRL_B1) == 0 && Key(CTRL_B2) == 0) kdis[L_CONFIRM] = 0;
    if (Key(CTRL_LEFT) == 0 && Key(CTRL_RIGHT) == 0) kdis[L_STEP] = 0;
    if (Key(CTRL_UP) == 0 && Key(CTRL_DOWN) == 0) kdis[L_CURSOR] = 0;
    if (mdAll == 0) kdis[L_PRESSED] = kdis[L_POINTER] = 0;

    if (Key(CTRL_UP) != 0 && kdis[L_CURSOR] == 0 && VELK_MenuPos[OPT_ROW] > 0) MoveCursor(-1);
    if (Key(CTRL_DOWN) != 0 && kdis[L_CURSOR] == 0 && VELK_MenuPos[OPT_ROW] < n - 1) MoveCursor(1);

    if (Key(CTRL_B3) == 0 && Key(CTRL_BACK) == 0) kdis[L_LEAVE] = 0;
    if ((Key(CTRL_B3) != 0 || Key(CTRL_BACK) != 0) && kdis[L_LEAVE] == 0) {
        Leave();
        kdis[L_NOFOLLOW] = 0;
        Save();
    }
    return 0;
}
