// The eight hazard kinds of the play loop: each level object's motion, its drawing on a
// string from above or a rod from below, its sounds (quieter the further it is from the
// Tuvet) and its hit circles. A row of any other kind takes its place and does nothing.
#include <cmath>
#include "MyGame.h"

namespace {

enum { BOBBER = 1, BOUNCER, FLAIL, POPUP, PENDULUM, CRUSHER, WHEEL, WINDMILL };

float Sin(float deg) { return std::sin(deg * D2R); }
float Cos(float deg) { return std::cos(deg * D2R); }

// Advances a phase by 0.8 x speed; a negative speed runs it down through 0 to -360.
float PhaseStep(float* row) {
    row[1] = std::fmod(row[1] + 0.8f * row[3], 360.0f);
    return row[1];
}

}  // namespace

// A hazard's circle against the Tuvet; the first hit of a level end makes it a lost try.
int MyGame::HitCircle(float x, float y, float rad) {
    if (Collide(x, y, rad) == 1 && CurtainTrigger == 0) CurtainTrigger = 2;
    return 0;
}

// Object n at world x cx: cy is its hang height (16 units per size step), rot its drawn
// rotation, already set as the draw rotation.
int MyGame::StepObject(int n, float cx, float cy, float rot) {
    float* row = &grid[n * 10];
    const int kind = (int)row[0];
    const float G = (float)(jscrh - 108);   // the hanging line: the lowest the hanging hazards reach
    const float sx = cx - scrx;
    // Sounds play only within one screen width of the Tuvet, fading out towards it.
    const float e = std::fabs(sx - plr[8]);
    const float fvol = 1 - e / (float)jscrw;
    const bool near = e < (float)jscrw;
    const float size = row[2];

    switch (kind) {
    case BOBBER:
    case BOUNCER: {
        const float phase = PhaseStep(row);
        SetSize(0.25f, SAME_SIZE);
        const float h = kind == BOBBER ? Cos(phase) * cy + cy : std::fabs(2 * Cos(phase) * cy);
        DrawStick(2, (int)sx, (int)(G - h), n % 4, 1, -1);
        HitCircle(sx, G - h, 64);
        break;
    }
    case FLAIL:
    case PENDULUM: {
        // A chain of links from a hanging pivot; the links nearer the pivot lag behind.
        const float phase = PhaseStep(row);
        const float speed = row[3];
        SetSize(0.25f, SAME_SIZE);
        SetRot(0);
        DrawStick(3, (int)sx, (int)(G - cy), 0, 1, -1);
        for (int m = 1; (float)m <= size; m++) {
            const float lag = speed * (size - (float)m);
            float a, turn;
            if (kind == FLAIL) {
                a = phase - lag;
                turn = phase + 90 - lag;
            } else {
                a = Sin(phase - lag) * 90;
                turn = a + 90;
            }
            SetRot(turn);
            const float x = cx + Sin(a) * 16 * (float)m;
            const float y = (G - cy) + Cos(a) * 16 * (float)m;
            DrawImg(3, x - scrx, y, 1);
        }
        const float swing = kind == FLAIL ? phase : Sin(phase) * 90;
        const float bx = cx + Sin(swing) * 16 * size - scrx;
        const float by = (G - cy) + 16 * size * Cos(swing);
        SetRot(rot);
        DrawStick(2, (int)bx, (int)by, n % 4, 1, -1);
        HitCircle(bx, by, 64);
        break;
    }
    case POPUP: {
        // A puppet rising out of the floor for a quarter of its 720-degree cycle.
        float phase = std::fmod(row[1] + 0.8f * row[3], 720.0f);
        if (phase < 0) phase += 720;
        row[1] = phase;
        SetSize(1, SAME_SIZE);
        SetRot(0);
        float h = 0;
        if (phase > 180) row[9] = 0;
        if (phase > 0 && phase < 180) {
            h = Sin(phase) * 160;
            if (row[9] == 0 && near) {
                row[9] = 1;
                PlaySFX0(15, Rnd(0.8f, 1.2f), fvol, 0);
            }
        }
        // It trembles within 2 degrees; a rotation outside that is replaced at once.
        if (row[5] < -2 || row[5] > 2) row[5] = Rnd(-2, 2);
        else if (Rnd(0, 10) < 2) row[5] = Rnd(-2, 2);
        SetRot(row[5]);
        DrawStick(3, (int)sx, (int)((float)(jscrh - 16) - h), 4 + n % 3, 1, 1);
        HitCircle(sx, (float)(jscrh - 32) - h, 64);
        HitCircle(sx - 32, (float)(jscrh + 32) - h, 64);
        HitCircle(sx + 32, (float)(jscrh + 32) - h, 64);
        break;
    }
    case CRUSHER: {
        // A column of 16 balls that drops onto the hanging line, rests and is pulled up.
        const float phase = PhaseStep(row);
        float d = 320 - (Cos(phase) * 700 + 8);
        if (d > 0) row[9] = 0;
        ResetDraw();
        if (d < -60) {
            d = -60;
            if (row[9] == 0 && near) {
                row[9] = 1;
                PlaySFX0(16, Rnd(0.8f, 1.2f), fvol, 0);
            }
        }
        d += 60;
        for (int k = 0; k < 16; k++) {
            SetSize(0.125f, SAME_SIZE);
            const float yk = G - d - 32 * (float)k;
            if (k == 0) DrawStick(2, (int)sx, (int)yk, (n + k) % 4, 1, -1);   // the lowest carries the string
            else DrawImg(2, sx, yk, (n + k) % 4);
            HitCircle(sx, yk, 30);
        }
        break;
    }
    case WHEEL: {
        // Rolls left, at least at speed 3, once its slot nears the screen's right edge.
        if (row[3] < 3) row[3] = 3;
        if (sx < (float)(jscrw + 64)) row[1] -= row[3] * 0.2f + 1;
        if (row[1] > -2 * (float)jscrw) {
            SetSize(0.75f, SAME_SIZE);
            SetRot(rot - row[1]);
            const float x = row[1] + sx;
            DrawStick(3, (int)x, (int)(G - 86), 2, 1, -1);
            HitCircle(x, G - 86, 168);
        }
        break;
    }
    case WINDMILL: {
        // Four arms of three balls about a hub 192 units above the hanging line.
        const float phase = std::fmod(row[1] + 0.5f, 360.0f);
        row[1] = phase;
        for (int a = 0; a < 4; a++) {
            for (int r = 1; r <= 3; r++) {
                SetSize(0.15f, SAME_SIZE);
                SetRot(phase + (float)(10 * a * r));
                const float t = (float)(90 * a) - phase;
                const float x = sx + Sin(t) * 64 * (float)r;
                const float y = (G - 192) - Cos(t) * 64 * (float)r;
                DrawStick(2, (int)x, (int)y, (n + a + r) % 4, 1, -1);
                HitCircle(x, y, 28);
            }
        }
        break;
    }
    default:
        break;
    }
    return 0;
}
