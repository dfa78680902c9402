// The velk library: one header for the game. Each concern has its own header below.
#pragma once
#include "Globals.h"
#include "Draw.h"
#include "Slots.h"
#include "Sound.h"
#include "World.h"
#include "Pending.h"
