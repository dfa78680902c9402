// Sound effects on the 32 effect channels and the one background tune with its small state
// (VELK_MusicPlaying: 0 stopped, 1 playing, 2 paused), so screens may pause and resume freely.
#pragma once
#include "Globals.h"

int PlaySFX(int fs, float fpitch, float fvol, float fpan);
int PlayTune(const String& fname, int floop);
int PauseTune();
int ResumeTune();
int StopTune();

// The steps every effect player shares, so the game's own players differ only in the
// channel they pick. PrepareSFX draws the random pitch, clamps the arguments and the
// effects setting, and says whether slot fs holds a sound; StartSFX plays it on a channel.
bool PrepareSFX(int fs, float& fpitch, float& fvol, float& fpan);
void StartSFX(int fs, int channel, float fpitch, float fvol, float fpan);
