// Scenery records: 251 records of 10 floats in astar (column 0 frame + 1, 1-2 screen
// position, 3 parallax factor), scattered anew by ResetStars whenever the world is cleared.
#pragma once
#include "Globals.h"

constexpr int SCENERY = 251;

int ResetStars();
