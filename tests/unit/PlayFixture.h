// Play through the real game on the headless backend: past the loading screen, a run of the
// chosen level started the way the world page starts it, keys held, and the sounds heard.
#pragma once
#include <vector>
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
    VELK_Set[1] = 10;   // effects at full volume: a sound's volume is its own share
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

// The value that operation `op` (HLA_VOLUME, HLA_RATE, HLA_PAN) set right after the last start
// of sound `slot` (0 when it never played).
inline float LastSet(int slot, int op) {
    float v = 0;
    bool after = false;
    for (const HL_AudioCall& c : HL_AudioCalls) {
        if (c.op == HLA_PLAY) after = c.sound != nullptr && c.sound == VELK_SFX[slot];
        if (after && c.op == op) v = c.value;
    }
    return v;
}
inline float LastVolume(int slot) { return LastSet(slot, HLA_VOLUME); }

// Pins the camera at world x `x` for the next update.
inline void Camera(float x) { scrx = aimx = x; }

// World x of the goal post.
inline float GoalX() { return (float)jscrw + 140 * (plr[71] + 2); }

// Image commands of the last finished update for slot (and frame, unless -1), in order.
inline std::vector<const float*> Images(int slot, int frame = -1) {
    std::vector<const float*> found;
    for (int c = 0; c < Bufferup; c++) {
        const float* rec = &VELK_Buffer[c * CMD_FLOATS];
        if (rec[9] == (float)CMD_IMAGE && rec[10] == (float)slot && (frame < 0 || rec[13] == (float)frame)) found.push_back(rec);
    }
    return found;
}

// The hit circles of the last update, as the debug display draws them (centre, diameter).
struct Circle {
    float x, y, d;
};
inline std::vector<Circle> Circles() {
    std::vector<Circle> found;
    for (int c = 0; c < Bufferup; c++) {
        const float* rec = &VELK_Buffer[c * CMD_FLOATS];
        if (rec[9] == (float)CMD_OVAL && rec[2] == 255 && rec[1] == 100)
            found.push_back({rec[11] + rec[13] * 0.5f, rec[12] + rec[14] * 0.5f, rec[13]});
    }
    return found;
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
