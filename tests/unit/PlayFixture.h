// Play through the real game on the headless backend: past the loading screen, a run of the
// chosen level started the way the world page starts it, keys held, and the sounds heard.
#pragma once
#include <gtest/gtest.h>
#include "Headless.h"
#include "MyGame.h"

namespace play {

enum { KEY_RIGHT = 39, KEY_JUMP = 90 };

// A run of `level` with the game's own assets; the first play update comes next.
inline MyGame& Start(int level) {
    HL_Reset();
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Create();
    for (int& grade : VELK_Score) grade = 0;
    while (VELK_Loader > 0) HL_Step(1);
    TheGame->LevIDT = level;
    VELK_MenuPos[6] = level;
    Goto(11, level);
    HL_Step(1);
    return *TheGame;
}

// No hazard in the course: every visited row empty.
inline void ClearCourse() {
    for (int n = 0; n <= (int)plr[71]; n++) grid[n * 10] = 0;
}

// One object alone in row 0; the rest of the course empty.
inline float* OnlyObject(int kind, float phase, float size, float speed, float rot) {
    ClearCourse();
    float* row = &grid[0];
    row[0] = (float)kind;
    row[1] = phase;
    row[2] = size;
    row[3] = speed;
    row[5] = rot;
    row[9] = 0;
    return row;
}

inline void Hold(bool right, bool jump) {
    HL_SetKey(KEY_RIGHT, right);
    HL_SetKey(KEY_JUMP, jump);
}

// The mouse at a point of the virtual screen.
inline void Pointer(float x, float y, bool down) { HL_SetMouse(x * VELK_Scale, y * VELK_Scale, down); }

// Times sound slot `slot` was started since the audio record was last cleared.
inline int Plays(int slot) {
    int count = 0;
    for (const HL_AudioCall& c : HL_AudioCalls)
        if (c.op == HLA_PLAY && c.sound != nullptr && c.sound == VELK_SFX[slot]) count++;
    return count;
}

// The volume set right after the last start of sound `slot` (0 when it never played).
inline float LastVolume(int slot) {
    float v = 0;
    bool after = false;
    for (const HL_AudioCall& c : HL_AudioCalls) {
        if (c.op == HLA_PLAY) after = c.sound != nullptr && c.sound == VELK_SFX[slot];
        if (after && c.op == HLA_VOLUME) v = c.value;
    }
    return v;
}

// The level-1 walk to the goal: segments of 8 updates, 0 walk, 1 walk with the jump held.
constexpr const char* Level1Walk = "00000000000000000001000000001000000010000000000";

// Stops on the update that ends the level (goal or hit).
inline void Walk(const char* plan) {
    for (const char* a = plan; *a && TheGame->CurtainTrigger == 0; a++) {
        for (int u = 0; u < 8 && TheGame->CurtainTrigger == 0; u++) {
            Hold(true, *a == '1');
            HL_Step(1);
        }
    }
    Hold(false, false);
}

}  // namespace play
