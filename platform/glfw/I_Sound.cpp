// Desktop backend: the OpenAL device and the 32 effect channels, one source each. Samples
// are decoded even without a device, so sound slots fill the same way on a silent machine,
// which hears of it in one line of ours instead of the sound libraries' own error lines.
#include <AL/al.h>
#include <AL/alc.h>
#include <alsa/asoundlib.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>
#include "I_Audio.h"

static ALCdevice* device = nullptr;
static ALCcontext* context = nullptr;
static ALuint sources[32];
static bool suspended = false;
static bool resumeOnFocus[32];                        // channels paused by a focus loss
static std::vector<std::unique_ptr<Sound>> sounds;    // loaded once, kept for the run

bool I_AudioLive() { return context != nullptr; }

// OpenAL pans only mono buffers, so stereo samples are mixed down here.
static void Upload(Sound& s) {
    if (!context || s.buffer) return;
    std::vector<int16_t> mono;
    const std::vector<int16_t>* pcm = &s.samples;
    if (s.channels == 2) {
        mono.resize(s.samples.size() / 2);
        for (size_t i = 0; i < mono.size(); i++) mono[i] = (int16_t)((s.samples[2 * i] + s.samples[2 * i + 1]) / 2);
        pcm = &mono;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm->data(), (ALsizei)(pcm->size() * sizeof(int16_t)), s.rate);
    if (alGetError() == AL_NO_ERROR) s.buffer = buffer;
    else alDeleteBuffers(1, &buffer);
}

static void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card alsa-lib and OpenAL Soft each explain the failure at length before we
// can say it in one line. Their logs stay available the usual way: setting ALSOFT_LOGLEVEL or
// ALSOFT_LOGFILE leaves both libraries as they are.
static void QuietSoundLibraries() {
    if (std::getenv("ALSOFT_LOGLEVEL") || std::getenv("ALSOFT_LOGFILE")) return;
    snd_lib_error_set_handler(IgnoreAlsaError);   // OpenAL Soft uses this same libasound
    setenv("ALSOFT_LOGLEVEL", "0", 1);            // read by OpenAL Soft at its first call
}

static ALuint Source(int channel) { return context && channel >= 0 && channel < 32 ? sources[channel] : 0; }

void I_StartAudio() {
    if (device) return;
    QuietSoundLibraries();
    device = alcOpenDevice(nullptr);
    if (device) {
        context = alcCreateContext(device, nullptr);
        if (context && !alcMakeContextCurrent(context)) {
            alcDestroyContext(context);
            context = nullptr;
        }
        if (!context) {
            alcCloseDevice(device);
            device = nullptr;
        }
    }
    if (!context) {
        std::fprintf(stderr, "No audio device: the game runs without sound.\n");
        return;
    }
    // Distance plays no part: a source's direction only serves the pan.
    alDistanceModel(AL_NONE);
    alGenSources(32, sources);
    for (ALuint s : sources) {
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, -1);
    }
    for (auto& s : sounds) Upload(*s);
    I_StartMusicStream();
}

void I_StopAudio() {
    if (!context) return;
    I_StopMusicStream();
    alDeleteSources(32, sources);
    for (auto& s : sounds) {
        if (s->buffer) alDeleteBuffers(1, &s->buffer);
        s->buffer = 0;
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
    suspended = false;
}

void I_SuspendAudio(bool suspend) {
    if (!context || suspend == suspended) return;
    suspended = suspend;
    for (int c = 0; c < 32; c++) {
        if (suspend) {
            ALint state = 0;
            alGetSourcei(sources[c], AL_SOURCE_STATE, &state);
            resumeOnFocus[c] = state == AL_PLAYING;
            if (resumeOnFocus[c]) alSourcePause(sources[c]);
        } else if (resumeOnFocus[c]) {
            alSourcePlay(sources[c]);   // a paused source goes on where it stopped
            resumeOnFocus[c] = false;
        }
    }
    I_SuspendMusicStream(suspend);
}

Sound* LoadSound(const String& path) {
    auto sound = std::make_unique<Sound>();
    if (!I_DecodeSound(I_DataPath(path), *sound)) return nullptr;
    Upload(*sound);
    sounds.push_back(std::move(sound));
    return sounds.back().get();
}

void PlaySound(const Sound* sound, int channel, int flags) {
    ALuint s = Source(channel);
    if (!s) return;
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, sound ? (ALint)sound->buffer : 0);
    alSourcei(s, AL_LOOPING, flags != 0 ? AL_TRUE : AL_FALSE);
    alSourceRewind(s);
    if (!sound || !sound->buffer) return;
    if (suspended) resumeOnFocus[channel] = true;   // starts when the focus returns
    else alSourcePlay(s);
}

void StopChannel(int channel) {
    if (ALuint s = Source(channel)) {
        alSourceStop(s);
        resumeOnFocus[channel] = false;
    }
}

void SetChannelVolume(int channel, float volume) {
    if (ALuint s = Source(channel)) alSourcef(s, AL_GAIN, std::fmin(std::fmax(volume, 0.0f), 1.0f));
}

void SetChannelPan(int channel, float pan) {
    ALuint s = Source(channel);
    if (!s) return;
    // On the unit circle in front of the listener: -1 hard left, 0 ahead, 1 hard right.
    float x = std::fmin(std::fmax(pan, -1.0f), 1.0f);
    alSource3f(s, AL_POSITION, x, 0, -std::sqrt(1 - x * x));
}

void SetChannelRate(int channel, float rate) {
    if (ALuint s = Source(channel)) alSourcef(s, AL_PITCH, std::fmin(std::fmax(rate, 0.01f), 10.0f));
}
