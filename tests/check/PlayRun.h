// A check value over 5000 updates of play with the same scripted keys and touches: the
// creature and level record, the level rows, the scenery and every recorded draw command
// of every update. Builds at any optimisation must give the same value.
#pragma once
#include <cstdint>
#include <cstring>
#include "Headless.h"
#include "MyGame.h"

constexpr uint64_t PLAY_RUN_HASH = 0xc5768eca26206db2ull;

inline uint64_t PlayRunHash() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const float* v, int count) {
        for (int k = 0; k < count; k++) {
            uint32_t bits;
            std::memcpy(&bits, &v[k], 4);
            for (int i = 0; i < 4; i++) {
                h ^= (bits >> (8 * i)) & 0xff;
                h *= 1099511628211ull;
            }
        }
    };
    HL_Reset();
    I_SetDataFolder("/nonexistent-driftmoor-data");   // the same run whatever the assets look like
    HL_Create();
    while (VELK_Loader > 0) HL_Step(1);
    TheGame->LevIDT = 1;
    VELK_MenuPos[6] = 1;
    Goto(11, 1);
    HL_Step(1);
    const float scale = VELK_Scale;
    for (int u = 0; u < 5000; u++) {
        HL_SetKey(39, (u / 240) % 4 != 3);   // walk, with a pause now and then
        HL_SetKey(90, u % 37 < 12 || (u / 500) % 3 == 1);
        // A tap on the side swap, then on the skip icon, then a stretch in the left zone.
        const int t = u % 400;
        if (t < 3) HL_SetMouse(399 * scale, 590 * scale, true);
        else if (t >= 200 && t < 203) HL_SetMouse(399 * scale, 32 * scale, true);
        else if (t >= 300 && t < 330) HL_SetMouse(100 * scale, 300 * scale, true);
        else HL_SetMouse(0, 0, false);
        HL_Step(1);
        mix(plr, 1024);
        mix(VELK_Buffer, Bufferup * 20);
    }
    mix(grid, 51 * 10);
    mix(astar, 2600);
    return h;
}
