// Inside the desktop backend's audio only: what the effect channels (I_Sound.cpp) and the
// music stream (I_Music.cpp) share. Both run on OpenAL's one process-wide context.
#pragma once
#include "Glfw.h"

bool I_AudioLive();                  // a device is open; otherwise every sound call is a no-op
// The music stream's own thread and source: started once the context exists, stopped
// before it goes; suspension pauses the stream without touching its paused state.
void I_StartMusicStream();
void I_StopMusicStream();
void I_SuspendMusicStream(bool suspend);
