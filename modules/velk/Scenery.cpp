// The scatter of the scenery pool. It seeds the shared generator from the clock, so every
// clearing of the world scatters differently; whoever needs a repeatable sequence reseeds.
#include "Velk.h"

int ResetStars() {
    SeedRnd(CLOCK_SEED);
    for (int n = 0; n < SCENERY; n++) {
        float* s = &astar[n * 10];
        s[0] = (float)Rand(0, 15);
        s[1] = Rnd(-128, (float)(jscrw + 128));
        s[2] = Rnd(-128, (float)(jscrh + 128));
        s[3] = Rnd(0.25f, 0.9f);
    }
    return 0;
}
