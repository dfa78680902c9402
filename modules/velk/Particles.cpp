// Particles. Record fields: 0 kind, 1-2 position, 3-4 velocity, 5 rotation, 6 spin,
// 7 life (also the alpha), 8 the bouncing floor or the number shown, 9 ink.
#include <algorithm>
#include <cmath>
#include "Velk.h"

int ResetParticles() {
    std::fill(part, part + 2501, 0.0f);
    return 0;
}

// Moves and draws one live particle in slot n.
static void Step(int n) {
    float* p = &part[n * 10];
    p[1] += p[3];
    p[2] += p[4];
    p[5] = std::fmod(p[5] + p[6], 360.0f);
    const float dx = p[1] - scrx, dy = p[2] - scry;
    const int frame = n % 16;

    // Only the whole kinds of the table have settings of their own.
    const int kind = p[0] == std::floor(p[0]) && p[0] <= (float)PART_SLOWSMOKE ? (int)p[0] : 0;
    int image = 70;
    float size = 1.0f, fade = 0.02f;
    bool sway = false;
    switch (kind) {
    case PART_SMOKE:
    case PART_SLOWSMOKE: {
        const bool slow = kind == PART_SLOWSMOKE;
        image = 72;
        size = 5 - 4 * p[7];
        if (slow) fade = 0.01f;
        p[4] -= slow ? Rnd(0.0125f, 0.05f) : Rnd(0.025f, 0.1f);
        p[3] *= Rnd(0.95f, 0.98f);
        sway = true;
        break;
    }
    case PART_FALLING:
        size = 0.3f;
        p[4] += Rnd(0.1f, 0.25f);
        p[3] *= Rnd(0.95f, 0.98f);
        break;
    case PART_BOUNCING:
        size = 0.3f;
        p[4] += Rnd(0.15f, 0.3f);
        if (p[2] > p[8]) p[4] = -Rnd(2.5f, 4.0f);
        p[3] *= Rnd(0.985f, 0.999f);
        break;
    case PART_SPARK:
        image = 71;
        size = 0.3f;
        fade = 0.015f;
        break;
    case PART_SLOWSPARK:
        image = 71;
        size = 0.5f;
        fade = 0.015f;
        p[3] *= Rnd(0.92f, 0.96f);
        p[4] *= Rnd(0.92f, 0.96f);
        break;
    case PART_NUMBER:
        image = 0;
        size = 0.3f;
        p[4] = std::max(p[4] - 0.02f, -0.35f);
        break;
    default:
        break;
    }
    // Seen from the next update on: the screen position is already taken.
    if (sway) p[1] += 0.3f * std::sin((float)(n * 35 + Millisecs() / 24) * D2R);

    Ink((int)p[9], 1.0f);
    SetSize(size, size);
    SetRot(p[5]);
    Alpha(p[7]);
    if (kind == PART_NUMBER) {
        Text(dx, dy, String((int)p[8]), 1, 1, 0, 0);
    } else {
        DrawImg(image, dx, dy, frame);
    }

    p[7] -= fade;
    if (p[7] <= 0) {
        p[7] = 0;
        p[0] = 0;
    }
    if (dx < -128 || dy < -128 || dx > (float)(jscrw + 128) || dy > (float)(jscrh + 128)) p[0] = 0;
}

int DoParticles() {
    ResetDraw();
    for (int n = 0; n < PARTICLES; n++) {
        if (part[n * 10] > 0) Step(n);
    }
    ResetDraw();
    return 0;
}
