// Headless backend: sound calls do nothing yet.
#include "Headless.h"

Sound* LoadSound(const String&) { return nullptr; }
void PlaySound(const Sound*, int, int) {}
void StopChannel(int) {}
void SetChannelVolume(int, float) {}
void SetChannelPan(int, float) {}
void SetChannelRate(int, float) {}
void PlayMusic(const String&, int) {}
void PauseMusic() {}
void ResumeMusic() {}
void StopMusic() {}
void SetMusicVolume(float) {}
void I_StartAudio() {}
void I_SuspendAudio(bool) {}
void I_StopAudio() {}
