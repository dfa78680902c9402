// The headless backend's test controls for sound and HTTP: every audio call in order, the
// state each call left behind, the asset paths asked for, and requests that a test answers.
#pragma once
#include <string>
#include <vector>
#include "../Internal.h"

// ---- Sound ----
enum {
    HLA_PLAY = 1, HLA_STOP, HLA_RATE, HLA_VOLUME, HLA_PAN,
    HLA_MUSIC_PLAY, HLA_MUSIC_PAUSE, HLA_MUSIC_RESUME, HLA_MUSIC_STOP, HLA_MUSIC_VOLUME
};
struct HL_AudioCall {
    int op = 0;
    int channel = -1;                // effect calls
    const Sound* sound = nullptr;    // HLA_PLAY
    int flags = 0;                   // HLA_PLAY, HLA_MUSIC_PLAY
    float value = 0;                 // rate, volume, pan or music volume
    std::string path;                // HLA_MUSIC_PLAY
};
extern std::vector<HL_AudioCall> HL_AudioCalls;   // since the last HL_Reset or HL_ClearAudioCalls
void HL_ClearAudioCalls();

struct HL_Channel {
    const Sound* sound = nullptr;    // started last, null once stopped
    int flags = 0;
    float rate = 1, volume = 1, pan = 0;
};
extern HL_Channel HL_Channels[32];
struct HL_MusicState {
    std::string path;                // empty when stopped
    int flags = 0;
    bool paused = false;
    float volume = 1;
};
extern HL_MusicState HL_Music;
extern bool HL_AudioSuspended;      // between I_SuspendAudio(true) and I_SuspendAudio(false)

// Relative paths asked of LoadImage and LoadSound, in order, loaded or not.
extern std::vector<std::string> HL_LoadPaths;

// ---- HTTP ----
// Requests are numbered in the order they were sent. By default a request nobody answered
// fails at the next UpdateAsyncEvents (the test machine has no network); with
// HL_HoldHttp(true) it stays out until the test answers it. Either way the completion is
// delivered only inside UpdateAsyncEvents.
void HL_HoldHttp(bool hold);
int HL_HttpSent();                                   // requests sent since the last reset
std::string HL_HttpMethod(int index);
std::string HL_HttpUrl(int index);
bool HL_HttpOut(int index);                          // sent, not yet delivered nor deleted
void HL_AnswerHttp(int index, int status, const std::string& body);   // body as UTF-8 bytes
void HL_FailHttp(int index);                         // a failed connection: status 0, empty text

void HL_ResetAudio();                                // called by HL_Reset
void HL_ResetHttp();                                 // called by HL_Reset
