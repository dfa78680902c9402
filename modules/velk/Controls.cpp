// Unified controls. Each update rebuilds the five blocks from the devices; only the left
// stick slots 21 and 22 carry over, so a held direction key ramps the stick 0.4 per update
// and a released one eases back 0.25 per update.
#include <cmath>
#include "Velk.h"

namespace {
struct KeyRow {
    int slot;
    int keys[4];   // 0 ends a row early
};
// Keyboard keys of each control (Windows virtual-key numbers).
constexpr KeyRow KeyRows[] = {
    {CTRL_UP, {38, 87, 104, 0}},          // Up, W, numpad 8
    {CTRL_DOWN, {40, 83, 98, 101}},       // Down, S, numpad 2, numpad 5
    {CTRL_LEFT, {37, 65, 100, 0}},        // Left, A, numpad 4
    {CTRL_RIGHT, {39, 68, 102, 0}},       // Right, D, numpad 6
    {CTRL_B1, {90, 74, 32, 13}},          // Z, J, Space, Enter
    {CTRL_B2, {88, 75, 17, 0}},           // X, K, Ctrl
    {CTRL_B3, {67, 76, 16, 0}},           // C, L, Shift
    {CTRL_B4, {86, 73, 0, 0}},            // V, I
    {CTRL_B5, {66, 85, 0, 0}},            // B, U
    {CTRL_B6, {78, 79, 0, 0}},            // N, O
    {CTRL_BACK, {27, 192, 46, 8}},        // Escape, the key left of 1, Delete, Backspace
};
constexpr int Sampled[] = {0, 3, 5, 8, 10, 11, 12, 13, 14, 15, 20, 31, 32};
constexpr float DeadZone = 0.3f;

bool AnyKey(const KeyRow& row) {
    for (int key : row.keys) {
        if (key != 0 && KeyDown(key)) return true;
    }
    return false;
}

// Eases a ramped stick axis back toward rest by 0.25 without overshooting.
void Ease(float& v) {
    if (v > 0) {
        v -= 0.25f;
        if (v < 0) v = 0;
    }
    if (v < 0) {
        v += 0.25f;
        if (v > 0) v = 0;
    }
}

float Clamp1(float v) { return v < -1 ? -1 : (v > 1 ? 1 : v); }

void SampleBlock(int n) {
    float* c = &VELK_Control[(n + 1) * 100];
    bool u = false, d = false, l = false, r = false;
    float dx = 0, dy = 0;
    for (int s : Sampled) c[s] = 0;

    if (n < 0) {
        for (const KeyRow& row : KeyRows) {
            if (!AnyKey(row)) continue;
            switch (row.slot) {
            case CTRL_UP: u = true; break;
            case CTRL_DOWN: d = true; break;
            case CTRL_LEFT: l = true; break;
            case CTRL_RIGHT: r = true; break;
            default: c[row.slot] = 1; break;
            }
        }
    } else {
        u = JoyDown(9, n);
        d = JoyDown(11, n);
        l = JoyDown(8, n);
        r = JoyDown(10, n);
        for (int b = 0; b < 6; b++) {
            if (JoyDown(b, n)) c[CTRL_B1 + b] = 1;
        }
        if (JoyDown(6, n) || JoyDown(7, n) || JoyDown(14, n)) c[CTRL_BACK] = 1;
        float rx = JoyX(1, n), ry = JoyY(1, n);
        if (VELK_Set[12] == 1) ry = -ry;
        if (std::fabs(rx) > DeadZone || std::fabs(ry) > DeadZone) {
            c[CTRL_RSTICKX] = rx;
            c[CTRL_RSTICKY] = ry;
        }
        dx = JoyX(0, n);
        dy = JoyY(0, n);
        if (VELK_Set[11] == 1) dy = -dy;
        // A square dead zone: both axes together.
        if (std::fabs(dx) < DeadZone && std::fabs(dy) < DeadZone) dx = dy = 0;
    }

    if (!l && !r && dx == 0) Ease(c[CTRL_STICKX]);
    if (!u && !d && dy == 0) Ease(c[CTRL_STICKY]);
    if (l) c[CTRL_STICKX] -= 0.4f;
    if (r) c[CTRL_STICKX] += 0.4f;
    if (u) c[CTRL_STICKY] -= 0.4f;
    if (d) c[CTRL_STICKY] += 0.4f;
    c[CTRL_STICKX] = Clamp1(c[CTRL_STICKX]);
    c[CTRL_STICKY] = Clamp1(c[CTRL_STICKY]);
    if (std::fabs(dx) >= DeadZone || std::fabs(dy) >= DeadZone) {
        c[CTRL_STICKX] = dx;
        c[CTRL_STICKY] = dy;
    }
    if (u || dy < -DeadZone) c[CTRL_UP] = 1;
    if (l || dx < -DeadZone) c[CTRL_LEFT] = 1;
    if (r || dx > DeadZone) c[CTRL_RIGHT] = 1;
    if (d || dy > DeadZone) c[CTRL_DOWN] = 1;

    // A disabled pad stays silent until it has been seen idle once.
    if (n >= 0 && Joy_Disable[n] == 1) {
        bool idle = c[CTRL_STICKX] == 0 && c[CTRL_STICKY] == 0;
        for (int s : Sampled) idle = idle && c[s] == 0;
        if (idle) Joy_Disable[n] = 0;
        if (Joy_Disable[n] == 1) {
            for (int s = 0; s <= 32; s++) c[s] = 0;
        }
    }
}
}  // namespace

int DoControls() {
    for (int n = -1; n <= 3; n++) SampleBlock(n);
    if (VELK_MixControls == 1) {
        for (int i = 0; i <= 20; i++) {
            float sum = VELK_Control[100 + i] + VELK_Control[i];
            VELK_Control[100 + i] = sum != 0 ? 1 : 0;
        }
        // The keyboard's ramped stick overrides pad 0's while it is off rest.
        for (int i = 21; i <= 99; i++) {
            if (VELK_Control[i] != 0) VELK_Control[100 + i] = VELK_Control[i];
        }
    }
    return 0;
}

float PlayKey(int fb, int fn) {
    if (fb == CTRL_BACKALIAS) fb = CTRL_BACK;
    if (fb < 0 || fb > 99) return 0;
    if (fn >= -1 && fn <= 5) {
        if (VELK_MixControls == 1 && fn == PLAYER_KEYBOARD) fn = 0;
        // Players 4 and 5 would lie beyond the five blocks.
        if (fn > 3) return 0;
        return VELK_Control[fb + (fn + 1) * 100];
    }
    if (fn == PLAYER_KEYBOARDONLY) return VELK_Control[fb];
    if (fn == PLAYER_ANY) {
        float sum = 0;
        for (int b = 0; b < 500; b += 100) sum += VELK_Control[fb + b];
        return sum;
    }
    return 0;
}

float ControlX(int fn, int fs) {
    if (VELK_MixControls == 1 && fn == PLAYER_KEYBOARD) fn = 0;
    float v = 0;
    // Only the keyboard and the four pads have a block of their own.
    if (fn >= -1 && fn <= 3 && (fs == 0 || fs == 1)) v = VELK_Control[(fn + 1) * 100 + 21 + 10 * fs];
    if (mdAll > 0 && fn < 1) v = mPadx;
    return v;
}

int GuessControlMethod() {
    KeyPadMouse = 1;
    for (int b = CTRL_B1; b <= CTRL_B4; b++) {
        if (PlayKey(b, PLAYER_KEYBOARDONLY) != 0) KeyPadMouse = 0;
    }
    if (mdAll > 0) KeyPadMouse = 2;
    return 0;
}

int LockKeys() {
    for (int i = 0; i < 50; i++) kdis[i] = mdis[i] = 1;
    return 0;
}

int ShowQuitButton(int fn) {
    HasQuit = fn;
    return 0;
}

int SetConsole(int fn) {
    isConsole = fn;
    if (fn == 1) {
        HasQuit = 1;
        VELK_AllowMouseControl = 0;
    }
    return 0;
}

int AllowMouseAnalogue(int fn) {
    VELK_AllowMouseControl = fn;
    return 0;
}

int MixControls(int mixed) {
    VELK_MixControls = mixed;
    return 0;
}
