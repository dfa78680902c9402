// The world pools, the mode switch and the guarded settings access.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include "Velk.h"

// Only cells that hold something are written: the pool is 20 MB and a level uses a few rows,
// so pages never touched stay unmapped instead of becoming resident at start-up.
int ResetGrid() {
    for (int i = 0; i < 5000000; i++) {
        uint32_t bits;
        std::memcpy(&bits, &grid[i], sizeof bits);
        if (bits != 0) grid[i] = 0.0f;
    }
    return 0;
}

int ResetPlrs() {
    std::fill(plr, plr + 1024, 0.0f);
    return 0;
}

int ResetObjs() {
    std::fill(obj, obj + 5100, 0.0f);
    return 0;
}

int FlushGame(int fgrid, int fplrs, int fobjs) {
    if (fgrid == 1) ResetGrid();
    if (fplrs == 1) ResetPlrs();
    if (fobjs == 1) ResetObjs();
    ResetParticles();
    ResetStars();
    VELK_EndofGame = 0;
    VELK_EndReason = 0;
    return 0;
}

int Goto(int fn, int ft) {
    VELK_GameMode = fn;
    if (ft >= 0) VELK_GameType = ft;
    return 0;
}

int SetSet(int fs, int fv) {
    if (fs < 0 || fs > 249) return 0;
    if (fv != -3717) VELK_Set[fs] = fv;
    return VELK_Set[fs];
}
