// Image, font and sound slots: assets are loaded once into numbered slots and named by
// number afterwards. Slots below 70 read from the game's folder, the rest from "common/".
#pragma once
#include "Globals.h"

int LoadImg(int fimage, const String& fFile, int fFrameWide, int fFrameHigh, int fFrames);
int LoadFont(int fontid, const String& fFile);
int LoadSFX(int fs, int fu);
