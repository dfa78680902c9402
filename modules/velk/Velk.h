// The velk library: one header for the game. Each concern has its own header below.
#pragma once
#include "Globals.h"
#include "Draw.h"
#include "Slots.h"
#include "Random.h"
#include "World.h"
#include "Text.h"
#include "Controls.h"
#include "Housekeeping.h"
#include "Inks.h"
#include "Particles.h"
#include "Scenery.h"
#include "Pending.h"
