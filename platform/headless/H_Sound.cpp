// Headless backend: WAV files are decoded for real; every other sound call is recorded with
// the channel and music state it leaves, so tests can assert on what would be heard.
#include <memory>
#include "Headless.h"

// Every sound call is appended here in order, including calls on channels outside 0 to 31.
std::vector<HL_AudioCall> HL_AudioCalls;
HL_Channel HL_Channels[32];
HL_MusicState HL_Music;
bool HL_AudioSuspended = false;
std::vector<std::string> HL_LoadPaths;
// The unique_ptr keeps each Sound at a fixed address as the vector grows, so pointers handed to
// the game stay valid.
static std::vector<std::unique_ptr<Sound>> sounds;   // loaded once, kept for the run

void HL_ClearAudioCalls() { HL_AudioCalls.clear(); }

// The sounds vector is not cleared here, so Sound pointers returned before a reset stay valid.
void HL_ResetAudio() {
    HL_AudioCalls.clear();
    for (HL_Channel& c : HL_Channels) c = HL_Channel();
    HL_Music = HL_MusicState();
    HL_AudioSuspended = false;
    HL_LoadPaths.clear();
}

// The returned reference lasts only until the next emplace_back, which may reallocate the vector,
// so each caller fills it at once.
static HL_AudioCall& Record(int op, int channel) {
    HL_AudioCall& c = HL_AudioCalls.emplace_back();
    c.op = op;
    c.channel = channel;
    return c;
}

// Out-of-range channels such as -1 give null, so their calls are recorded but change no channel
// state.
static HL_Channel* Channel(int channel) { return channel >= 0 && channel < 32 ? &HL_Channels[channel] : nullptr; }

// The path is recorded before decoding so failed loads also appear. On failure the unique_ptr
// frees the unused Sound and null is returned.
Sound* LoadSound(const String& path) {
    HL_LoadPaths.push_back(path.ToUtf8());
    auto sound = std::make_unique<Sound>();
    if (!I_DecodeSound(I_DataPath(path), *sound)) return nullptr;
    sounds.push_back(std::move(sound));
    return sounds.back().get();
}

void PlaySound(const Sound* sound, int channel, int flags) {
    HL_AudioCall& c = Record(HLA_PLAY, channel);
    c.sound = sound;
    c.flags = flags;
    if (HL_Channel* ch = Channel(channel)) {
        ch->sound = sound;
        ch->flags = flags;
    }
}

void StopChannel(int channel) {
    Record(HLA_STOP, channel);
    // Stopping only clears the sound; volume, pan, rate and flags stay for the next play.
    if (HL_Channel* ch = Channel(channel)) ch->sound = nullptr;
}

void SetChannelVolume(int channel, float volume) {
    Record(HLA_VOLUME, channel).value = volume;
    if (HL_Channel* ch = Channel(channel)) ch->volume = volume;
}

void SetChannelPan(int channel, float pan) {
    Record(HLA_PAN, channel).value = pan;
    if (HL_Channel* ch = Channel(channel)) ch->pan = pan;
}

void SetChannelRate(int channel, float rate) {
    Record(HLA_RATE, channel).value = rate;
    if (HL_Channel* ch = Channel(channel)) ch->rate = rate;
}

void PlayMusic(const String& path, int flags) {
    HL_AudioCall& c = Record(HLA_MUSIC_PLAY, -1);
    c.path = path.ToUtf8();
    c.flags = flags;
    HL_Music.path = c.path;
    HL_Music.flags = flags;
    HL_Music.paused = false;
}

void PauseMusic() {
    Record(HLA_MUSIC_PAUSE, -1);
    // Pausing with no tune recorded but leaves paused false.
    if (!HL_Music.path.empty()) HL_Music.paused = true;
}

void ResumeMusic() {
    Record(HLA_MUSIC_RESUME, -1);
    HL_Music.paused = false;
}

void StopMusic() {
    Record(HLA_MUSIC_STOP, -1);
    // Flags and volume are kept, so a later PlayMusic replaces the flags while the volume carries
    // over.
    HL_Music.path.clear();
    HL_Music.paused = false;
}

void SetMusicVolume(float volume) {
    Record(HLA_MUSIC_VOLUME, -1).value = volume;
    HL_Music.volume = volume;
}

// Starting and stopping do nothing here; suspension only sets the flag that tests read.
void I_StartAudio() {}
void I_SuspendAudio(bool suspend) { HL_AudioSuspended = suspend; }
void I_StopAudio() {}
