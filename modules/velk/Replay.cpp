// The seam between updates and renders: Buffer hands an update's commands over, RenderWorld
// scales the virtual screen to the device and replays them in call order.
#include <algorithm>
#include <cmath>
#include "Velk.h"

int Buffer() {
    DoParticles();
    if (VELK_DebugMode == 1) {
        int da = (int)VELK_Data[1], db = (int)VELK_Data[2], dc = (int)VELK_Data[3];
        ResetDraw();
        SetSize(0.5f, SAME_SIZE);
        Text(16, (float)(jscrh - 32),
             "Update " + String(da) + " - Render " + String(db) + " (" + String(dc) + " sprites)", 0, 0, 0, 0);
    }
    // A short list (a frame that drew almost nothing) keeps the previous picture on screen.
    if (Sprtup > 15) {
        std::copy(VELK_Draw, VELK_Draw + Sprtup * CMD_FLOATS, VELK_Buffer);
        Bufferup = Sprtup;
        Sprtup = 0;
    }
    return 0;
}

// Device pixels per virtual unit, in single precision as the virtual size depends on it.
static float WorkOutScale(int fixwidth) {
    float w = (float)RealW, h = (float)RealH;
    float scale = w / (float)VELK_TargetSize;
    if (h / (float)VELK_TargetSize > scale) scale = h / (float)VELK_TargetSize;
    if (RealH / 2 > RealW) scale = h / (float)(VELK_TargetSize + 128);
    if (RealW / 2 > RealH) scale = w / (float)(VELK_TargetSize + 128);
    if (fixwidth > 0) scale = w / (float)fixwidth;
    if (VELK_OptCred == 1) {
        scale = w / 800.0f;
        if (h / 800.0f > scale) scale = h / 800.0f;
    }
    return scale;
}

static void ReplayCommand(const float* f) {
    SetAlpha(f[0]);
    SetColor(f[1], f[2], f[3]);
    switch ((int)f[9]) {
    case CMD_IMAGE: {
        int slot = (int)std::floor(f[10]);
        if (slot >= 0 && slot < 150) DrawImage(VELK_Img[slot], f[11], f[12], f[6], f[4], f[5], (int)std::floor(f[13]));
        break;
    }
    case CMD_RECT: DrawRect(f[11], f[12], f[13], f[14]); break;
    case CMD_OVAL: DrawOval(f[11], f[12], f[13], f[14]); break;
    case CMD_TRIANGLE: DrawPoly(f + 11, 3); break;
    case CMD_LINE: DrawLine(f[11], f[12], f[13], f[14]); break;
    case CMD_SKEW: SetMatrix(VELK_Scale, f[8], f[7], VELK_Scale, 0, 0); break;
    case CMD_BLEND:
        SetBlend(0);
        if (f[11] == 3) SetBlend(1);
        break;
    default: break;
    }
}

int RenderWorld(int fixwidth) {
    VELK_Orientation = jscrh > jscrw ? 1 : 0;
    for (int n = 0; n < 100; n++) {
        if (VELK_ImgD[n] < 1) VELK_ImgD[n] = 1;
    }
    if (Bufferup > CMD_REPLAYMAX) Bufferup = CMD_REPLAYMAX;

    // Every render of the list counts, also one whose picture the platform finds on screen
    // already and does not draw again: a still menu is not a stopped game.
    VELK_Data[9] += 1;
    if (std::abs((float)Millisecs() - VELK_Data[7]) >= 1000) {
        VELK_Data[2] = VELK_Data[9];
        VELK_Data[9] = 0;
        VELK_Data[7] = (float)Millisecs();
    }

    RealW = DeviceWidth();
    RealH = DeviceHeight();
    // A minimised window has no size: keep the last virtual screen and draw nothing.
    if (RealW <= 0 || RealH <= 0) return 0;
    VELK_Scale = WorkOutScale(fixwidth);
    // The quotient is taken at full precision against the single-precision scale, so it can
    // fall just below a whole number: 640 x 480 at 800 units wide is 799 x 599.
    jscrw = (int)((double)RealW / (double)VELK_Scale);
    jscrh = (int)((double)RealH / (double)VELK_Scale);

    if (VELK_Paused == 1) {
        SetColor(0, 0, 0);
        SetAlpha(1);
    } else {
        SetColor(VELK_DrawStyle[11], VELK_DrawStyle[12], VELK_DrawStyle[13]);
        SetAlpha(VELK_DrawStyle[14]);
    }
    DrawRect(-128, -128, (float)(DeviceWidth() + 256), (float)(DeviceHeight() + 256));

    // A stored overscan may be anything: beyond its 0 .. 10 steps the picture would shrink to
    // nothing, turn over or overflow.
    VELK_Set[21] = std::clamp(VELK_Set[21], 0, 10);
    int v = VELK_Set[21];
    float o = (float)v / 101.0f;
    float shrink = VELK_Scale * (1 - 2 * o);
    SetMatrix(shrink, 0, 0, shrink, 0, 0);
    Translate((float)(v * 10), (float)(v * 10) * (float)RealH / (float)RealW);
    SetBlend(0);

    for (int i = 0; i < Bufferup; i++) ReplayCommand(&VELK_Buffer[i * CMD_FLOATS]);

    ResetDraw();
    VELK_Data[3] = (float)Bufferup;

    VELK_ScrollX = (scrx - aimx) / VELK_ScrollSpeedX;
    VELK_ScrollY = (scry - aimy) / VELK_ScrollSpeedY;
    scrx -= VELK_ScrollX;
    scry -= VELK_ScrollY;
    return 0;
}

int FullscreenFlip() {
    DisplayMode desktop = DesktopMode();
    VELK_Fullscreen = 1 - VELK_Fullscreen;
    if (VELK_Fullscreen == 1) {
        SetDeviceWindow(desktop.Width(), desktop.Height(), WINDOW_FULLSCREEN);
    } else {
        SetDeviceWindow(640, 480, WINDOW_RESIZABLE | WINDOW_DECORATED);
    }
    return 0;
}
