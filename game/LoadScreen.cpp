// The loading screen: one asset per update, from start-up to the main menu in 66 updates,
// while the logo assembles from falling tiles over a plain background. A missing file
// leaves its slot empty and loading goes on.
#include "MyGame.h"

namespace {

struct Asset {
    int step;
    int slot;
    const char* file;
    int frameW, frameH, frames;
};

// Images, by loading step; each is mid-handled.
constexpr Asset IMAGES[] = {
    {2, 95, "VELKLogo", 32, 32, 1024},
    {30, 96, "VELKLogo", 1024, 1024, 1},
    {31, 70, "part-shapefull", 32, 32, 16},
    {32, 71, "parts_shape", 32, 32, 16},
    {33, 72, "parts_smoke", 32, 32, 16},
    {34, 73, "parts_cluster", 32, 32, 16},
    {35, 74, "parts_stars", 32, 32, 16},
    {36, 67, "BadgesA", 64, 64, 64},
    {37, 90, "icons", 128, 128, 16},
    {38, 91, "circle", 256, 256, 4},
    {39, 69, "logo", 1024, 512, 1},
    {40, 68, "menu", 1024, 1024, 4},
    {41, 81, "options", 68, 68, 49},
    {42, 82, "scoreboard", 256, 256, 1},
    {43, 50, "curtain", 1024, 1024, 1},
    {44, 51, "fuzz", 1024, 1024, 1},
    {45, 1, "tuvet", 512, 512, 1},
    {46, 2, "spike", 512, 512, 4},
    {47, 3, "elements", 256, 256, 16},
    {48, 9, "goal", 512, 512, 1},
    {49, 5, "small_001", 256, 256, 16},
    {50, 6, "large_001", 512, 512, 4},
    {65, 19, "small_002", 256, 256, 16},
};

// Sounds, by loading step: 3..8 at steps 51..56 and 10..17 at steps 57..64 (no sound 9).
int SoundOfStep(int step) {
    switch (step) {
    case 1: return 96;
    case 30: return 98;
    case 31: return 99;
    case 32: return 95;
    default: break;
    }
    if (step >= 51 && step <= 56) return step - 48;
    if (step >= 57 && step <= 64) return step - 47;
    return -1;
}

}  // namespace

int MyGame::LoadScreen() {
    // 1. The work of this step; the first step above 60 that loads nothing ends loading.
    const int step = VELK_Loader;
    bool loads = false;
    if (step == 1) {
        SetSet(100, 1);
        LoadFont(99, "bandwidth");
        loads = true;
    }
    for (const Asset& a : IMAGES) {
        if (a.step != step) continue;
        LoadImg(a.slot, a.file, a.frameW, a.frameH, a.frames);
        loads = true;
    }
    if (step == 49) PackLoadA = 1;
    if (step == 50) PackLoadB = 1;
    const int sound = SoundOfStep(step);
    if (sound >= 0) {
        LoadSFX(sound, -1);
        loads = true;
    }
    if (step == 5) PlaySFX0(96, -1, 1, 0);
    if (!loads && step > 60) VELK_Loader = 0;

    // 2. Advance while loading; the main menu's intro waits.
    if (VELK_Loader > 0) {
        VELK_Loader += 1;
        VELK_MenuPos[10] = -64;
    }

    // 3. Background over the whole virtual screen and 128 units beyond each edge.
    ResetDraw();
    SetCol(180, 160, 120, KEEP_ALPHA);
    Rect(-128, -128, (float)(jscrw + 256), (float)(jscrh + 256), 0, 0);
    ResetDraw();

    // 4, 5. Falling logo, once its tiles are loaded: lower rows and left columns settle first.
    const float cx = (float)(jscrw / 2) - 239.85f;
    const float cy = (float)(jscrh / 2) - 239.85f;
    if (VELK_Loader > 2) {
        SetSize(0.5f, SAME_SIZE);
        for (int x = 0; x < 32; x++) {
            for (int y = 0; y < 32; y++) {
                float u = 30 - ((float)y - 0.3f * (float)x) / 4 - (float)VELK_Loader;
                if (u < 0) u = 0;
                u = 5 * u * u;
                DrawImg(95, cx + 15.99f * (float)x, cy + 15.99f * (float)y - u, x + 32 * y);
            }
        }
    }
    ResetDraw();

    // 7. Caption: one to four dots on each side of the word.
    const int dots = VELK_Loader % 4 + 1;
    const String row = rstr("", dots, ".");
    Text((float)(jscrw / 2), (float)(jscrh - 64), row + "Loading" + row, 1, 1, 0, 0);
    return 0;
}
