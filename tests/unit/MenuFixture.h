// The real game on the headless backend with its generated data, loaded and showing the
// main menu on an 800 x 600 screen (one virtual unit per pixel), and readers of what the
// last update drew and which interface sounds it played.
#pragma once
#include <gtest/gtest.h>
#include <map>
#include <string>
#include "Headless.h"
#include "MyGame.h"

inline void StartAtMenu(int width = 800, int height = 600) {
    HL_Reset();
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_SetDeviceSize(width, height);
    HL_Create();
    if (VELK_Username[0] == 0) NewUser();   // a first run's identity, as loading a state gives
    while (VELK_Loader > 0) HL_Step(1);
    HL_Step(1);   // every latch released since start-up
    HL_ClearAudioCalls();
}

// The commands of the last update: still in the recording list when it was short.
inline int Commands() { return Sprtup > 0 ? Sprtup : Bufferup; }
inline const float* Command(int i) { return &(Sprtup > 0 ? VELK_Draw : VELK_Buffer)[i * CMD_FLOATS]; }

// The first image command of a slot and frame in the last update, or null.
inline const float* FindImage(int slot, int frame) {
    for (int i = 0; i < Commands(); i++) {
        const float* c = Command(i);
        if (c[9] == (float)CMD_IMAGE && c[10] == slot && c[13] == frame) return c;
    }
    return nullptr;
}

// The glyphs drawn in the last update, as text rows keyed by their y (blanks draw nothing).
inline std::map<float, std::string> TextRows() {
    std::map<float, std::string> rows;
    for (int i = 0; i < Commands(); i++) {
        const float* c = Command(i);
        if (c[9] == (float)CMD_IMAGE && c[10] == VELK_Font) rows[c[12]] += (char)(c[13] + 32);
    }
    return rows;
}

// Interface sounds (slots 98 and 99) started since the last clear, in order, on any channel.
inline std::vector<int> MenuSounds(int* channel = nullptr) {
    std::vector<int> heard;
    for (const HL_AudioCall& a : HL_AudioCalls) {
        if (a.op != HLA_PLAY) continue;
        for (int s : {98, 99}) {
            if (a.sound != VELK_SFX[s]) continue;
            heard.push_back(s);
            if (channel) *channel = a.channel;
        }
    }
    HL_ClearAudioCalls();
    return heard;
}

// One update with the pointer down at (x, y) or up.
inline void TouchStep(bool down, float x = 0, float y = 0) {
    HL_SetMouse(x, y, down);
    HL_Step(1);
}
