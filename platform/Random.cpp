// The shared random generator. Every step is single precision, rounded where written:
// generated levels repeat bit for bit only if nothing here is fused or widened. The build
// compiles with -ffp-contract=off; the check below refuses x87-style excess precision.
#include <cfloat>
#include <cstdint>
#include "Platform.h"

static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must round to single precision");

int Seed = 1234;

float Rnd() {
    uint32_t s = (uint32_t)Seed * 1664525u + 1013904223u;
    Seed = (int)s;
    return (float)(s >> 8) / 16777216.0f;
}

float Rnd(float range) {
    return Rnd() * range;
}

float Rnd(float low, float high) {
    float range = high - low;
    float r = Rnd() * range;
    return r + low;
}
