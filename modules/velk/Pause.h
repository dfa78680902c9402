// The pause layer over play, its pause screen with the ring game, and the end of a game.
#pragma once
#include "Globals.h"

int InGame();
int EndGame(int reason);
