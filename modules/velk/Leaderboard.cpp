// Hooks for a platform's own leaderboard service. The desktop has none, so both do nothing;
// the game calls them all the same, and nothing may depend on their doing anything.
#include "Leaderboard.h"

int OpenLeaderboard(int, const String&) { return 0; }

int LB_PostScore(int, int) { return 0; }
