// Seeding and integer draws of the shared generator: levels depend on them to the bit.
#include <cmath>
#include "Random.h"

int SeedRnd(int fseed) {
    VELK_Seed = fseed == CLOCK_SEED ? Millisecs() : fseed;
    Seed = VELK_Seed;
    for (int i = 0; i < 21; i++) Rnd(0, 10);   // the first value a caller sees is the 22nd draw
    return 0;
}

int Rand(float fa, float fb) {
    float hi = fb + 0.99f;
    float v = Rnd(fa, hi);
    return (int)std::floor(v);   // floor first, so negative ranges round down
}
