// The saved state: settings, the player's identity and the level grades as one checksummed
// text, written through the platform's SaveState and read back at start-up.
#pragma once
#include "Globals.h"

int Load();
int Save();
int SetDefaults();   // slots 0, 1, 11, 12, 21 and 22 back to their defaults
