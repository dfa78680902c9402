// Colour inks. Only the colour slots of the draw style change; alpha is left alone.
#include <cmath>
#include "Velk.h"

static float Clamp255(float v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Component factors of the nine hues; any other index is grey.
static const float Palette[10][3] = {
    {0.3f, 0.3f, 0.3f},   // grey
    {1.0f, 0.1f, 0.1f},   // red
    {1.0f, 0.5f, 0.1f},   // orange
    {1.0f, 1.0f, 0.1f},   // yellow
    {0.1f, 1.0f, 0.1f},   // green
    {0.1f, 1.0f, 1.0f},   // cyan
    {0.1f, 0.1f, 1.0f},   // blue
    {0.5f, 0.1f, 1.0f},   // violet
    {1.0f, 0.1f, 0.5f},   // pink
    {1.0f, 1.0f, 1.0f},   // white
};

int Ink(int fn, float fd) {
    const float* row = Palette[fn >= 1 && fn <= 9 ? fn : 0];
    for (int k = 0; k < 3; k++) VELK_DrawStyle[1 + k] = Clamp255(row[k] * fd * 255);
    return 0;
}

// The wheel puts red, green and blue a third of a turn apart.
static float Wheel(float fang, int k) { return std::cos((fang + 120.0f * (float)k) * D2R); }

int InkRot(float fang, float fsat, float fbright, float) {
    fsat = fsat * 0.5f;
    fbright = fbright - 0.5f;
    for (int k = 0; k < 3; k++) VELK_DrawStyle[1 + k] = Clamp255((Wheel(fang, k) * fsat + fbright) * 255);
    return 0;
}

int BGRot(float fang, float fsat, float fbright) {
    fsat = fsat * 0.5f;
    fbright = fbright - 1.0f;
    for (int k = 0; k < 3; k++) VELK_DrawStyle[15 + k] = Clamp255((Wheel(fang, k) * fsat + 0.5f + fbright) * 255);
    VELK_DrawStyle[14] = 1.0f;
    return 0;
}
