// The credits screen and its records.
#pragma once
#include "Globals.h"

int DefaultCredits();
int AddCredit(const String& a, const String& b, const String& c, const String& d, const String& e, int pos);
int Credits(int lit);
