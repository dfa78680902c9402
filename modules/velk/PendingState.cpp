// Name entry and leaderboard hooks still being written: they do nothing yet.
#include "Identity.h"
#include "Leaderboard.h"

int EnterName(int) { return 0; }
int OpenLeaderboard(int, const String&) { return 0; }
int LB_PostScore(int, int) { return 0; }
