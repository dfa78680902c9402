// Desktop backend: the music stream. A thread of its own decodes Ogg Vorbis (OggDecode.cpp)
// into a ring of OpenAL buffers about a second deep, so a slow frame never starves it, and
// restarts the source after an underrun (a streaming source that ran dry stays stopped).
// The update thread only posts requests; the thread applies them in order. A tune that
// cannot be read, is cut before any of its sound, or breaks while playing goes silent and is
// named once on stderr; a tune cut later is named once too, and plays, or loops, the part
// before the cut.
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
Tune* vorbis = nullptr;
std::string playing;                      // the tune's path, for the report of a damaged stream
int channels = 0, rate = 0;
bool looping = false, ended = false, paused = false, wasSuspended = false;
ALuint spare[BufferCount];
int spareCount = 0;
int16_t pcm[BufferFrames * 2];

// Decodes the next stretch into a buffer; false once a tune played once has no more.
bool Fill(ALuint buffer) {
    int got = 0;
    bool rewound = false;
    while (got < BufferFrames) {
        std::string why;
        int n = I_ReadTune(vorbis, pcm + got * channels, BufferFrames - got, why);
        if (n > 0) {
            got += n;
            rewound = false;
        } else if (n < 0) {
            I_ReportAsset(playing, why + ": the rest of the tune is silent");
            ended = true;
            break;
        } else if (looping && !rewound && I_RewindTune(vorbis)) {
            rewound = true;   // a second empty read after rewinding means the file has no sound
        } else {
            ended = true;
            break;
        }
    }
    if (got == 0) return false;
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm, got * channels * (int)sizeof(int16_t), rate);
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
    I_CloseTune(vorbis);
    vorbis = nullptr;
    paused = false;
    ended = true;
}

void Start(const Request& r) {
    Stop();
    std::string bytes, why;
    if (I_ReadAsset(r.path, bytes, why)) vorbis = I_OpenTune(std::move(bytes), why);
    if (!vorbis) {
        I_ReportAsset(r.path, why + ": the music is silent");   // an unreadable tune plays nothing
        return;
    }
    if (!why.empty()) I_ReportCutAsset("tune", r.path, why);
    playing = r.path;
    channels = I_TuneChannels(vorbis);
    rate = I_TuneRate(vorbis);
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
    std::deque<Request> todo;   // kept across polls, trading storage with requests: a quiet poll allocates nothing
    while (!quit) {
        wake.wait_for(held, Poll, [] { return quit || !requests.empty() || suspended != wasSuspended; });
        if (quit) break;
        todo.clear();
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
