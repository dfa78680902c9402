// Helpers of the stage tests (backdrop, curtains, end screen): the real game past its loading
// screen with the generated data, and the draw commands of one call read back.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Headless.h"
#include "MyGame.h"

namespace stage {

// The real game on its real data, loading done, on an 800 x 600 virtual screen.
inline MyGame& Loaded() {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Reset();
    HL_SetDeviceSize(800, 600);
    HL_Create();
    while (VELK_Loader > 0) HL_Step(1);
    VELK_Set[9] = 0;   // an earlier test in this process may have left reduced motion on
    EXPECT_EQ(jscrw, 800);
    EXPECT_EQ(jscrh, 600);
    return *TheGame;
}

// One recorded draw command.
struct Cmd {
    int kind, slot, frame;
    float x, y, w, h;        // images: x, y; rectangles: x, y, w, h
    float sx, sy, rot, alpha;
    float r, g, b;
};

// Starts a fresh command list, so that Commands() reads only what follows.
inline void Fresh() {
    Sprtup = 0;
    ResetDraw();
}

inline std::vector<Cmd> Commands(const float* list, int count) {
    std::vector<Cmd> out;
    for (int i = 0; i < count; i++) {
        const float* f = &list[i * CMD_FLOATS];
        Cmd c{};
        c.kind = (int)f[9];
        c.alpha = f[0];
        c.r = f[1];
        c.g = f[2];
        c.b = f[3];
        c.sx = f[4];
        c.sy = f[5];
        c.rot = f[6];
        if (c.kind == CMD_IMAGE) {
            c.slot = (int)f[10];
            c.x = f[11];
            c.y = f[12];
            c.frame = (int)f[13];
        } else {
            c.x = f[11];
            c.y = f[12];
            c.w = f[13];
            c.h = f[14];
        }
        out.push_back(c);
    }
    return out;
}

// What is recorded so far in this update.
inline std::vector<Cmd> Commands() { return Commands(VELK_Draw, Sprtup); }

// One whole update through the game's dispatch and what it drew, whether or not it was
// long enough to be handed over to the render side.
inline std::vector<Cmd> UpdateAndCommands() {
    Bufferup = 0;
    HL_Update();
    std::vector<Cmd> out = Commands(VELK_Buffer, Bufferup);
    for (const Cmd& c : Commands()) out.push_back(c);
    return out;
}

inline std::vector<Cmd> Images(int slot, const std::vector<Cmd>& all = Commands()) {
    std::vector<Cmd> out;
    for (const Cmd& c : all) {
        if (c.kind == CMD_IMAGE && c.slot == slot) out.push_back(c);
    }
    return out;
}

// A puppet drawn by DrawStick: its image, and whether it hangs on a string (-1) or stands
// on a rod (+1), read from the black bar drawn just before it.
struct Puppet {
    Cmd image;
    int dir;
    float thick;
};

inline std::vector<Puppet> Puppets(int slot) {
    std::vector<Cmd> all = Commands();
    std::vector<Puppet> out;
    for (size_t i = 1; i < all.size(); i++) {
        const Cmd& c = all[i];
        const Cmd& bar = all[i - 1];
        if (c.kind != CMD_IMAGE || c.slot != slot || bar.kind != CMD_RECT) continue;
        out.push_back({c, bar.y == -128 ? -1 : 1, bar.w});
    }
    return out;
}

// The letters of the text drawn in the font, spaces left out (they draw no glyph).
inline std::string Letters(float nearY, const std::vector<Cmd>& all = Commands()) {
    std::string out;
    for (const Cmd& c : Images(VELK_Font, all)) {
        if (c.y > nearY - 1 && c.y < nearY + 1) out += (char)(c.frame + 32);
    }
    return out;
}

}  // namespace stage
