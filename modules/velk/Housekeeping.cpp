// Per-update housekeeping and the pointer hit tests. The pointer is sampled in virtual units
// into VELK_Touch (touch points 0..9 and the primary pointer in slots 100..102); a held
// pointer doubles as an analogue stick anchored where it was pressed.
#include <cmath>
#include "Velk.h"

static void CountUpdates() {
    VELK_Data[8] += 1;
    if (std::fabs((float)Millisecs() - VELK_Data[6]) >= 1000) {
        VELK_Data[1] = VELK_Data[8];
        VELK_Data[8] = 0;
        VELK_Data[6] = (float)Millisecs();
    }
}

// A switch is on only at 1, as the screens read it; anything else a saved text held is off.
static int Switch(int v) { return v == 1 ? 1 : 0; }

static void HotKeys() {
    // The two switches and their stored slots may hold anything from a saved text; held to
    // 0 or 1, F1 and F2 flip them without overflowing, and what shows is what they read.
    VELK_DebugMode = Switch(VELK_DebugMode);
    VELK_Set[22] = Switch(VELK_Set[22]);
    VELK_ScreenshotMode = Switch(VELK_ScreenshotMode);
    VELK_Set[23] = Switch(VELK_Set[23]);
    if (KeyHit(KEY_F1)) {
        VELK_DebugMode = 1 - VELK_DebugMode;
        VELK_Set[22] = VELK_DebugMode;
    }
    if (KeyHit(KEY_F2)) {
        VELK_ScreenshotMode = 1 - VELK_ScreenshotMode;
        VELK_Set[23] = VELK_ScreenshotMode;
    }
    if (KeyHit(KEY_F11)) FullscreenFlip();
    if (KeyHit(KEY_F4)) Error("");
}

static void SamplePointer() {
    // Before the first render the scale is still 0; device pixels stand in for virtual
    // units then rather than dividing by zero.
    const float scale = VELK_Scale > 0 ? VELK_Scale : 1.0f;
    VELK_Touch[100] = (float)MouseDown(0);
    VELK_Touch[101] = MouseX() / scale;
    VELK_Touch[102] = MouseY() / scale;
    bool found = false;
    for (int f = 0; f < 10; f++) {
        float* t = &VELK_Touch[f * 10];
        t[0] = 0;
        if (!TouchDown(f)) continue;
        t[0] = 1;
        t[1] = TouchX(f) / scale;
        t[2] = TouchY(f) / scale;
        if (isConsole == 1) {
            t[0] = 0;
            t[1] = t[2] = -100;
        }
        if (!found) {
            found = true;
            VELK_Touch[100] = 1;
            VELK_Touch[101] = t[1];
            VELK_Touch[102] = t[2];
        }
    }
    mdAll = (int)VELK_Touch[100];
    mx = (int)VELK_Touch[101];
    my = (int)VELK_Touch[102];
}

// One axis of the pointer stick: 64 units of drag is full deflection; held further out the
// anchor follows the pointer by 8 units per update.
static float PadAxis(int pos, int& anchor) {
    float v = (float)(pos - anchor) / 64.0f;
    if (v < -1) {
        v = -1;
        anchor -= 8;
    }
    if (v > 1) {
        v = 1;
        anchor += 8;
    }
    return v;
}

static void PointerStick() {
    if (mdAll > 0) {
        if (mPadcx == NO_ANCHOR) {
            mPadcx = mx;
            mPadcy = my;
        }
        if (mPadcx >= -99 && VELK_AllowMouseControl == 1) {
            mPadx = PadAxis(mx, mPadcx);
            mPady = PadAxis(my, mPadcy);
        }
        if (mwx >= -99) {
            msx = mx - mwx;
            msy = my - mwy;
        }
        mwx = mx;
        mwy = my;
    } else {
        mdis[0] = 0;
        mwx = mwy = NO_ANCHOR;
        mPadcx = NO_ANCHOR;
    }
}

static int Clamp10(int v) { return v < 0 ? 0 : (v > 10 ? 10 : v); }

int UpdateWorld() {
    CountUpdates();
    if (VELK_GameMode != 10) {
        VELK_Paused = 0;
        VELK_MenuPos[40] = 1;
    }
    HotKeys();
    for (int k = 0; k < 3; k++) {
        VELK_DrawStyle[11 + k] -= (VELK_DrawStyle[11 + k] - VELK_DrawStyle[15 + k]) / 16;
    }
    SamplePointer();
    PointerStick();
    DoControls();
    VELK_Set[0] = Clamp10(VELK_Set[0]);
    VELK_Set[1] = Clamp10(VELK_Set[1]);
    SetMusicVolume((float)VELK_Set[0] * 0.0999f);   // the top setting gives 0.999
    return 0;
}

int MouseIn(float fx, float fy, float fw, float fh) {
    for (int f = 0; f < 10; f++) {
        const float* t = &VELK_Touch[f * 10];
        if (t[0] != 1) continue;
        if (fx <= t[1] && t[1] <= fx + fw && fy <= t[2] && t[2] <= fy + fh) return 1;
    }
    return 0;
}

int MouseIn_Centered(float fx, float fy, float fw, float fh) {
    return MouseIn(fx - fw / 2, fy - fh / 2, fw, fh);
}

int MouseIn_Radius(float fx, float fy, float frad) {
    for (int f = 0; f < 10; f++) {
        const float* t = &VELK_Touch[f * 10];
        if (t[0] == 1 && Dist(fx, fy, t[1], t[2]) <= frad) return 1;
    }
    return 0;
}

int Button(int fimage, float fx, float fy, int fframe) {
    if (fimage < 1 || fimage > 99) return 0;
    DrawImg(fimage, fx, fy, fframe);
    return MouseIn_Centered(fx, fy, VELK_ImgW[fimage] * VELK_DrawStyle[4], VELK_ImgH[fimage] * VELK_DrawStyle[5]);
}

float Dist(float fx1, float fy1, float fx2, float fy2) {
    double dx = (double)fx1 - fx2, dy = (double)fy1 - fy2;
    return (float)std::sqrt(dx * dx + dy * dy);
}
