// The shared random generator's seeding and integer draws (Rnd itself is the platform's).
#pragma once
#include "Globals.h"

constexpr int CLOCK_SEED = -29803474;   // SeedRnd sentinel: seed from the clock

int SeedRnd(int fseed);
int Rand(float fa, float fb);
