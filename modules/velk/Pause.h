// The pause layer over play, its pause screen with the ring game, and the end of a game.
#pragma once
#include "Globals.h"

int InGame();
int Pause_Menu();
int EndGame(int reason);

// The ring game of the pause screen (RingGame.cpp): one update of play and drawing around
// the circle centred at (cx, cy), at clock t in milliseconds.
constexpr float RingRadius = 196;
constexpr int RingTrailMax = 899;   // trail points kept of one rally
int RingGame(float cx, float cy, int t);
