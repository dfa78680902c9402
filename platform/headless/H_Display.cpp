// Headless backend: a display with vsync at a chosen refresh rate, driven on the virtual
// clock by the same schedule as the desktop loop (LoopPacer), so tests can show that what
// advances once per render keeps the update rate's pace on any display.
#include <cmath>
#include "Headless.h"

static LoopPacer pacer;
static int refreshHz = 60;
static long long refreshes = 0;
static double startMs = 0;

void HL_StartDisplay(int hz) {
    pacer = LoopPacer();
    refreshHz = hz > 0 ? hz : 60;
    refreshes = 0;
    startMs = Millisecs();
}

int HL_Refresh() {
    refreshes++;
    double ms = startMs + 1000.0 * (double)refreshes / refreshHz;
    HL_SetTime((int)std::floor(ms));
    int rate = UpdateRate() > 0 ? UpdateRate() : 60;
    int ran = 0;
    while (pacer.UpdateDue(ms / 1000.0, 1.0 / rate)) {
        HL_Update();
        ran++;
    }
    pacer.EndPass(ms / 1000.0);
    if (pacer.TakeRender()) {
        HL_Render();
        HL_DisplayRenders++;
    }
    return ran;
}

int HL_DisplayRenders = 0;
