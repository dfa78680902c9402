// The options screen: volumes, controls and display switches, saved on leaving.
#pragma once
#include "Globals.h"

int Options(int lit);
