// The options screen: volumes, controls and display switches, saved on leaving.
#pragma once
#include "Globals.h"

int Options(int lit);
// One row centred at fy, bound to settings slot fset: drawn, pointed at and edited. flow 0 and
// fhigh 1 make a switch (ver 0 "Off"/"On", 2 "Standard"/"Inverted"), 0 and 10 a slider.
// Returns 1 when the row is chosen in this update.
int Option(int fy, int fset, int foption, int ficon, const String& ftxt, int flow, int fhigh, int ver);
