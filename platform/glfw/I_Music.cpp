// Desktop backend: the music stream. A thread of its own decodes Ogg Vorbis (stb_vorbis)
// into a ring of OpenAL buffers about a second deep, so a slow frame never starves it, and
// restarts the source after an underrun (a streaming source that ran dry stays stopped).
// The update thread only posts requests; the thread applies them in order.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#include <AL/al.h>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include "I_Audio.h"

namespace {

constexpr int BufferCount = 6;
constexpr int BufferFrames = 8192;        // 6 x 8192 frames: over a second at 44.1 kHz
constexpr auto Poll = std::chrono::milliseconds(20);

enum Op { PLAY, PAUSE, RESUME, STOP };
struct Request {
    Op op;
    std::string path;
    bool loop = false;
};

std::mutex lock;
std::condition_variable wake;
std::deque<Request> requests;             // guarded by lock
bool quit = false;                        // guarded by lock
bool suspended = false;                   // guarded by lock
std::thread worker;
ALuint source = 0;
ALuint buffers[BufferCount];

// Owned by the worker thread.
stb_vorbis* vorbis = nullptr;
int channels = 0, rate = 0;
bool looping = false, ended = false, paused = false, wasSuspended = false;
ALuint spare[BufferCount];
int spareCount = 0;
short pcm[BufferFrames * 2];

// Decodes the next stretch into a buffer; false once a tune played once has no more.
bool Fill(ALuint buffer) {
    int got = 0;
    bool rewound = false;
    while (got < BufferFrames) {
        int n = stb_vorbis_get_samples_short_interleaved(vorbis, channels, pcm + got * channels, (BufferFrames - got) * channels);
        if (n > 0) {
            got += n;
            rewound = false;
        } else if (looping && !rewound && stb_vorbis_seek_start(vorbis)) {
            rewound = true;   // a second empty read after rewinding means the file has no sound
        } else {
            ended = true;
            break;
        }
    }
    if (got == 0) return false;
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm, got * channels * (int)sizeof(short), rate);
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

void Unqueue() {
    ALint done = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &done);
    while (done-- > 0) alSourceUnqueueBuffers(source, 1, &spare[spareCount++]);
}

void Stop() {
    alSourceStop(source);   // marks every queued buffer processed
    Unqueue();
    if (vorbis) stb_vorbis_close(vorbis);
    vorbis = nullptr;
    paused = false;
    ended = true;
}

void Start(const Request& r) {
    Stop();
    int error = 0;
    vorbis = stb_vorbis_open_filename(r.path.c_str(), &error, nullptr);
    if (!vorbis) return;   // an unreadable tune plays nothing
    stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    channels = info.channels >= 2 ? 2 : 1;
    rate = (int)info.sample_rate;
    looping = r.loop;
    ended = false;
}

void Apply(const Request& r) {
    switch (r.op) {
        case PLAY: Start(r); break;
        case PAUSE:
            paused = true;
            alSourcePause(source);
            break;
        case RESUME: paused = false; break;   // the service below plays it on
        case STOP: Stop(); break;
    }
}

// Refills the ring and keeps the source playing while it should.
void Service(bool suspend) {
    Unqueue();
    while (spareCount > 0 && vorbis && !ended && Fill(spare[spareCount - 1])) spareCount--;
    ALint state = 0, queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (paused || suspend) {
        if (state == AL_PLAYING) alSourcePause(source);
    } else if (state != AL_PLAYING && queued > 0) {
        alSourcePlay(source);   // a first start, a resume, or a restart after running dry
    }
}

void Run() {
    std::unique_lock<std::mutex> held(lock);
    while (!quit) {
        wake.wait_for(held, Poll, [] { return quit || !requests.empty() || suspended != wasSuspended; });
        if (quit) break;
        std::deque<Request> todo;
        todo.swap(requests);
        bool suspend = suspended;
        held.unlock();
        for (const Request& r : todo) Apply(r);
        wasSuspended = suspend;
        Service(suspend);
        held.lock();
    }
}

void Post(Request r) {
    if (!I_AudioLive()) return;
    {
        std::lock_guard<std::mutex> held(lock);
        requests.push_back(std::move(r));
    }
    wake.notify_one();
}

}  // namespace

void I_StartMusicStream() {
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alGenBuffers(BufferCount, buffers);
    for (int i = 0; i < BufferCount; i++) spare[i] = buffers[i];
    spareCount = BufferCount;
    quit = false;
    suspended = wasSuspended = false;
    worker = std::thread(Run);
}

void I_StopMusicStream() {
    {
        std::lock_guard<std::mutex> held(lock);
        quit = true;
        requests.clear();
    }
    wake.notify_one();
    worker.join();
    Stop();
    alDeleteSources(1, &source);
    alDeleteBuffers(BufferCount, buffers);
    source = 0;
}

void I_SuspendMusicStream(bool suspend) {
    {
        std::lock_guard<std::mutex> held(lock);
        suspended = suspend;
    }
    wake.notify_one();
}

void PlayMusic(const String& path, int flags) { Post(Request{PLAY, I_DataPath(path), flags != 0}); }
void PauseMusic() { Post(Request{PAUSE, "", false}); }
void ResumeMusic() { Post(Request{RESUME, "", false}); }
void StopMusic() { Post(Request{STOP, "", false}); }

void SetMusicVolume(float volume) {
    if (I_AudioLive()) alSourcef(source, AL_GAIN, volume < 0 ? 0 : (volume > 1 ? 1 : volume));
}
