// The drifting tiled backdrop of the shell screens, in one place so all three move alike.
#include <cmath>
#include "Velk.h"

void ShellBackdrop(int lit) {
    const int t = Millisecs();
    if (lit == 0) BGRot((float)t / 64.0f, 1, 0.4f);
    if (lit == 1) BGRot((float)t / 64.0f, 0.3f, 1.5f);
    // The quotient t / 64 is kept as a float before the modulo, so the grid glides rather
    // than stepping a unit at a time; one tile passes every 4096 ms.
    float s = std::fmod((float)t / 64.0f, 64.0f);
    if (s < 0) s += 64;
    SetCol(255, 255, 255, 0.2f);
    for (int c = -1; c <= 14; c++) {
        for (int r = 0; r <= 14; r++) DrawImg(81, (float)(c * 64) + s, (float)(r * 64) - s, 48);
    }
    ResetDraw();
}
