// Sound effects and the tune state machine over the platform's channels and music stream.
#include "Sound.h"

// Effects rotate over the channels: PlaySFX clamps through PrepareSFX, takes the next channel in
// turn and starts the sound there. The tune calls change VELK_MusicPlaying only on the transition
// they name, so calling one twice does nothing more.
static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool PrepareSFX(int fs, float& fpitch, float& fvol, float& fpan) {
    if (fpitch == -1.0f) {
        // Drawn for every slot, so the shared generator advances the same way whatever plays.
        fpitch = Rnd(0.7f, 1.3f);
        // Slots above 90 play at natural pitch, after the draw above has still happened.
        if (fs > 90) fpitch = 1.0f;
    }
    fpitch = Clamp(fpitch, 0.4f, 3.0f);
    fvol = Clamp(fvol, 0.0f, 0.99f);
    fpan = Clamp(fpan, -1.0f, 1.0f);
    // Clamped in place, so a damaged stored setting is repaired for later calls too.
    VELK_Set[1] = Clamp(VELK_Set[1], 0, 10);
    return VELK_SFX[fs] != nullptr;
}

void StartSFX(int fs, int channel, float fpitch, float fvol, float fpan) {
    StopChannel(channel);
    PlaySound(VELK_SFX[fs], channel, 0);
    SetChannelRate(channel, fpitch);
    // Example: setting 7 and fvol 0.99 give volume 0.7 × 0.99 = 0.693.
    SetChannelVolume(channel, (float)VELK_Set[1] * 0.1f * fvol);
    SetChannelPan(channel, fpan);
}

int PlaySFX(int fs, float fpitch, float fvol, float fpan) {
    if (!PrepareSFX(fs, fpitch, fvol, fpan)) return 0;
    // After channel 31 comes 0, so a 33rd effect cuts off the oldest one.
    VELK_LChan = (VELK_LChan + 1) % 32;
    StartSFX(fs, VELK_LChan, fpitch, fvol, fpan);
    return 0;
}

int PlayTune(const String& fname, int floop) {
    String name = fname;
    // "-1" replays the last tune; with none stored it stays "-1" and plays that name.
    if (name == "-1" && VELK_LastTune.Length() > 0) name = VELK_LastTune;
    if (name.Length() == 0) return 0;
    VELK_LastTune = name;
    String path = String(VELK_GameNum) + "/sfx/" + name + ".ogg";
    if (VELK_MusicPlaying != 0) {
        StopMusic();
        VELK_MusicPlaying = 0;
    }
    PlayMusic(path, floop);
    VELK_MusicPlaying = 1;
    VELK_Set[0] = Clamp(VELK_Set[0], 0, 10);
    // 0.0999 keeps setting 10 at 0.999.
    SetMusicVolume((float)VELK_Set[0] * 0.0999f);
    return 0;
}

int PauseTune() {
    if (VELK_MusicPlaying == 1) {
        VELK_MusicPlaying = 2;
        PauseMusic();
    }
    return 0;
}

int ResumeTune() {
    if (VELK_MusicPlaying == 2) {
        VELK_MusicPlaying = 1;
        ResumeMusic();
    }
    return 0;
}

int StopTune() {
    if (VELK_MusicPlaying != 0) {
        StopMusic();
        VELK_MusicPlaying = 0;
    }
    return 0;
}
