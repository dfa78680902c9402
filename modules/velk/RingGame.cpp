// The pause screen's ring game: a paddle of 33 dots on a circle, steered with the horizontal
// stick, returns a ball served from the circle's centre; each return of a rally leaves a trail
// point where it hit, and the trail drifts round as the paddle turns. Its state is `paused`:
// 0 paddle angle, 1-2 ball, 3-4 velocity, 5 return speed, 6 return cooldown, 7 paddle turning
// speed, 8 rally score, 9 best score, then from 15 on five floats per trail point k
// (5k+10 angle on the circle, 5k+11 drift factor, 5k+12 colour offset).
#include <cmath>
#include "Velk.h"

namespace {

float SinD(float deg) { return std::sin(deg * D2R); }
float CosD(float deg) { return std::cos(deg * D2R); }

// The paddle's turning speed follows the stick and eases back to rest by 0.02 per update.
void TurnPaddle(float stick) {
    float& speed = paused[7];
    speed += stick * 0.25f;
    if (speed < 0) {
        speed += 0.02f;
        if (speed > 0) speed = 0;
    } else if (speed > 0) {
        speed -= 0.02f;
        if (speed < 0) speed = 0;
    }
    if (speed < -4) speed = -4;
    if (speed > 4) speed = 4;
    paused[0] = std::fmod(paused[0] + stick * 4, 360.0f);
}

// A new ball from the centre once the last one has left the screen, or on the first update.
void ServeIfNeeded(float cx) {
    const float x = paused[1], y = paused[2];
    const bool gone = x < -32 || y < -32 || x > (float)(jscrw + 32) || y > (float)(jscrh + 32);
    if (!gone && !(x == 0 && y == 0)) return;
    paused[1] = cx;
    paused[2] = (float)(jscrh / 2);
    const float a = Rnd(0, 360);
    const float s = Rnd(1.0f, 2.5f);
    paused[5] = 3.0f;
    paused[3] = SinD(a) * s;
    paused[4] = -CosD(a) * s;
    if (paused[8] > paused[9]) paused[9] = paused[8];
    paused[8] = 0;
}

// Sends the ball straight back toward the centre along the paddle's middle.
void Return(float cx, float cy, float s) {
    PlaySFX(98, -1, 1, 0);
    paused[3] = SinD(paused[0] + 180) * s;
    paused[4] = -CosD(paused[0] + 180) * s;
    paused[5] += 0.1f;
    paused[8] += 1;
    const int k = (int)paused[8];
    if (k <= RingTrailMax) {
        float* point = &paused[5 * k + 10];
        point[0] = std::atan2(paused[1] - cx, cy - paused[2]) / D2R;
        point[1] = Rnd(0.5f, 1.5f);
        point[2] = (float)k * 20;
    }
}

void PaddleAndReturns(float cx, float cy) {
    for (int m = -16; m <= 16; m++) {
        const float x = cx + SinD(paused[0] + (float)m) * RingRadius;
        const float y = cy - CosD(paused[0] + (float)m) * RingRadius;
        Rect(x - 4, y - 4, 9, 9, 0, 0);
        if (std::fabs(x - paused[1]) >= 10 || std::fabs(y - paused[2]) >= 10) continue;
        // Drawn for every touching dot, so the generator moves on alike whatever returns.
        const float s = Rnd(paused[5] - 1.5f, paused[5]);
        if (paused[6] < 1) Return(cx, cy, s);
        paused[6] = 20;
    }
}

// Lines from the centre through the rally's hit points, in turning colours.
void Trail(float cx, float cy, int t) {
    float px = cx, py = cy;
    const int score = (int)paused[8];
    for (int k = 1; k <= score && k <= RingTrailMax; k++) {
        float* point = &paused[5 * k + 10];
        InkRot((float)(t / 24) + point[2], 1, 1, 0.5f);
        const float x = cx + SinD(point[0]) * RingRadius;
        const float y = cy - CosD(point[0]) * RingRadius;
        Line(px, py, x, y);
        px = x;
        py = y;
        point[0] += point[1] * paused[7] * 0.05f;
    }
}

}  // namespace

int RingGame(float cx, float cy, int t) {
    const float stick = ControlX(PLAYER_KEYBOARD, 0);
    TurnPaddle(stick);
    SetCol(100, 255, 100, KEEP_ALPHA);
    ServeIfNeeded(cx);
    PaddleAndReturns(cx, cy);
    paused[1] += paused[3];
    paused[2] += paused[4];
    // A return needs 19 whole updates without the ball touching any dot.
    if (paused[6] < 1 || paused[6] > 20) paused[6] = 0;
    paused[6] -= 1;
    Rect(paused[1] - 6, paused[2] - 6, 13, 13, 0, 0);
    Trail(cx, cy, t);
    return 0;
}
