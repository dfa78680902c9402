// Shared set-up of the pause, options and credits tests: the real game with the generated
// data on an 800 x 600 device (one device pixel per virtual unit), keys and the pointer by
// name, the interface sounds heard, and the draw commands of one direct screen call.
#pragma once
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "Headless.h"
#include "MyGame.h"

namespace shell {

enum Key { ESCAPE = 27, ENTER = 13, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, C = 67 };

// The game past its loading screen, in the main menu.
inline void Loaded() {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Reset();
    HL_SetDeviceSize(800, 600);
    HL_Create();
    while (VELK_Loader > 0) HL_Step(1);
    HL_Step(1);
    ASSERT_EQ(jscrw, 800);
    ASSERT_EQ(jscrh, 600);
    ASSERT_NE(VELK_SFX[98], nullptr);
}

// A run started as the menus start it, now in play with a tune going.
inline void Playing() {
    Loaded();
    Goto(11, -1);
    HL_Step(2);
    ASSERT_EQ(VELK_GameMode, 10);
    PlayTune("abound", 1);
    HL_ClearAudioCalls();
}

inline void Press(int key) { HL_SetKey(key, true); }
inline void Release(int key) { HL_SetKey(key, false); }
// Held for one update, then let go for one.
inline void Tap(int key) {
    HL_SetKey(key, true);
    HL_Step(1);
    HL_SetKey(key, false);
    HL_Step(1);
}
inline void PointerAt(float x, float y) { HL_SetMouse(x, y, true); }
inline void PointerUp() { HL_SetMouse(0, 0, false); }

// Effects started on slot s since the audio log was last cleared.
inline int Heard(int s) {
    int n = 0;
    for (const HL_AudioCall& c : HL_AudioCalls) {
        if (c.op == HLA_PLAY && c.sound == VELK_SFX[s] && c.sound != nullptr) n++;
    }
    return n;
}
inline int Count(int op) {
    int n = 0;
    for (const HL_AudioCall& c : HL_AudioCalls) n += c.op == op ? 1 : 0;
    return n;
}

// One recorded draw command.
struct Cmd {
    int kind;
    float alpha, r, g, b, sx, sy, rot;
    int image, frame;
    float x, y, w, h;
};
// Records of the list from the given start, as a direct screen call left them.
inline std::vector<Cmd> Recorded(int from = 0) {
    std::vector<Cmd> out;
    for (int i = from; i < Sprtup; i++) {
        const float* f = &VELK_Draw[i * 20];
        out.push_back({(int)f[9], f[0], f[1], f[2], f[3], f[4], f[5], f[6], (int)f[10], (int)f[13], f[11], f[12], f[13],
                       f[14]});
    }
    return out;
}

// The characters of the font glyphs recorded at height y and size `size`, in drawing order;
// blanks draw nothing and so do not show.
inline std::string TextAt(float y, float size, int from = 0) {
    std::string out;
    for (const Cmd& c : Recorded(from)) {
        if (c.kind == 1 && c.image == VELK_Font && c.sx == size && std::fabs(c.y - y) < 0.01f) out += (char)(c.frame + 32);
    }
    return out;
}

}  // namespace shell
