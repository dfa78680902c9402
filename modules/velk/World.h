// The shared random generator's seeding and integer draws, the world pools' clearing,
// the game mode switch and guarded access to the settings slots.
#pragma once
#include "Globals.h"

constexpr int CLOCK_SEED = -29803474;   // SeedRnd sentinel: seed from the clock

int SeedRnd(int fseed);
int Rand(float fa, float fb);
int ResetGrid();
int ResetPlrs();
int ResetObjs();
int FlushGame(int grid, int plrs, int objs);
int Goto(int fn, int ft);
int SetSet(int fs, int fv);
