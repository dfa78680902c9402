// The world pools' clearing, the game mode switch and guarded access to the settings slots.
#pragma once
#include "Random.h"

int ResetGrid();
int ResetPlrs();
int ResetObjs();
int FlushGame(int grid, int plrs, int objs);
int Goto(int fn, int ft);
int SetSet(int fs, int fv);
