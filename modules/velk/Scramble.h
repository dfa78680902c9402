// The game number and keyword that key the saved state and the scrambling of submissions.
#pragma once
#include "Globals.h"

int SetGameNumber(int n);
int SetKeyword(const String& phrase);
String Scramble(const String& text);
