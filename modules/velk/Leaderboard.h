// Hooks for a platform's own leaderboard service; on the desktop there is none.
#pragma once
#include "Globals.h"

int OpenLeaderboard(int n, const String& appId);
int LB_PostScore(int board, int score);
