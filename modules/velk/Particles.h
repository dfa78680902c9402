// Particles: a fixed pool of 251 records of 10 floats in part, moved, faded and drawn once
// per update by DoParticles (from Buffer, so above everything else of the update).
#pragma once
#include "Globals.h"

constexpr int PARTICLES = 251;
// Kinds in field 0 of a record; 0 or below is a free slot.
enum { PART_SMOKE = 1, PART_FALLING = 2, PART_BOUNCING = 3, PART_SPARK = 4, PART_SLOWSPARK = 5,
       PART_NUMBER = 10, PART_SLOWSMOKE = 11 };

int ResetParticles();
int DoParticles();
