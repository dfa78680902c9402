// Shared inside the platform layer only: the image and sound objects, the data folder,
// file helpers and the pieces both backends use. The game and the library never include it.
#pragma once
#include <sys/stat.h>
#include <cstdint>
#include <string>
#include <vector>
#include "Platform.h"

// Decoded pixels, kept in the buffer the decoder made (no second copy of a large picture).
// A backend that has uploaded them may clear() them.
class Pixels {
public:
    Pixels() = default;
    ~Pixels() { clear(); }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    void Take(uint8_t* bytes, size_t count);   // a buffer from the picture decoder
    uint8_t* data() { return bytes; }
    const uint8_t* data() const { return bytes; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    uint8_t& operator[](size_t i) { return bytes[i]; }
    const uint8_t& operator[](size_t i) const { return bytes[i]; }
    void clear();
    void shrink_to_fit() {}                    // clear() already gives the memory back
private:
    uint8_t* bytes = nullptr;
    size_t count = 0;
};

class Image {
public:
    int sheetW = 0, sheetH = 0;           // the whole picture
    int frameW = 0, frameH = 0, frames = 0;
    float handleX = 0, handleY = 0;       // within a frame
    Pixels rgba;                          // sheetW * sheetH * 4, top row first
    unsigned texture = 0;                 // GL backend's texture name
    // Frame f's top-left corner in the sheet.
    int FrameX(int f) const { return (f % (sheetW / frameW)) * frameW; }
    int FrameY(int f) const { return (f / (sheetW / frameW)) * frameH; }
};

class Sound {
public:
    int channels = 1, rate = 22050, bits = 16;
    std::vector<int16_t> samples;         // interleaved, 16-bit
    unsigned buffer = 0;                  // AL backend's buffer name
};

// The data folder: "data" beside the executable unless I_SetDataFolder named another.
void I_SetDataFolder(const std::string& folder);
const std::string& I_DataFolder();
std::string I_DataPath(const String& relative);
// Asset files. Every file that fails to load is named once on stderr with the reason
// (I_ReportAsset); its slot stays empty. Reads refuse files above I_MaxAssetBytes.
constexpr long long I_MaxAssetBytes = 64ll << 20;
bool I_ReadAsset(const std::string& path, std::string& bytes, std::string& why);
void I_ReportAsset(const std::string& path, const std::string& reason);   // once per path
// A sound or tune that loads but is cut short: "<kind> <path> is <cut>; it plays only its first
// part", once per path as well.
void I_ReportCutAsset(const std::string& kind, const std::string& path, const std::string& cut);
void I_ForgetAssetReports();                                              // tests: report again

// Pictures: PNG only, sized from the header before anything is decoded. A picture wider or
// taller than the limit is refused; the GL backend sets its limit once the context exists
// (the largest texture it can make), the headless backend keeps the fixed cap.
constexpr int I_HeadlessImageSide = 8192;
// Nor may any picture hold more pixels than this, whatever the display allows.
constexpr long long I_MaxImagePixels = 4096ll * 4096;
void I_SetImageLimit(int maxWidth, int maxHeight);
// Decodes a PNG into an Image and cuts it into frames; false when unreadable, too large, not
// a PNG or when the frames would not fit the picture. The file's failure is reported.
bool I_DecodeImage(const std::string& path, int frameW, int frameH, int frames, int flags, Image& out);
bool I_DecodeImageBytes(const std::string& bytes, int frameW, int frameH, int frames, int flags, Image& out,
                        std::string& why);
// Decodes a PCM WAV (8 or 16 bit, mono or stereo) into a Sound; false when unreadable, and
// the file's failure is reported. A file cut inside its sound data keeps what arrived, and
// the cut is reported too (the bytes version says where in why, which is empty otherwise).
bool I_DecodeSound(const std::string& path, Sound& out);
bool I_DecodeSoundBytes(const std::string& bytes, Sound& out, std::string& why);

// Tunes: Ogg Vorbis through libvorbisfile, decoded from the file's bytes in memory.
struct Tune;
// Null, with the reason, when the bytes are no readable Ogg Vorbis stream, or one cut before
// any of it can play ("cut off before its sound" inside its headers, "cut off before any of its
// sound" after them). A file cut later opens, with why saying so ("cut off before its end";
// empty for a whole file), and plays the part before the cut as its whole tune.
Tune* I_OpenTune(std::string bytes, std::string& why);
int I_TuneChannels(const Tune* tune);     // 1 or 2 (further channels are dropped)
int I_TuneRate(const Tune* tune);
// Up to `frames` frames of interleaved 16-bit PCM; 0 at the end of the tune (or of the part
// before a cut), -1 (with the reason) when the stream is damaged beyond this point.
int I_ReadTune(Tune* tune, int16_t* pcm, int frames, std::string& why);
bool I_RewindTune(Tune* tune);
void I_CloseTune(Tune* tune);

// Reply bytes as text: UTF-8 decoded, malformed bytes as U+FFFD.
String I_DecodeUtf8(const std::string& bytes);

// Saved state file: $XDG_DATA_HOME/driftmoor/state.txt or ~/.local/share/driftmoor/state.txt,
// the home folder taken from the password database when HOME is unset; "" when there is none.
std::string I_SaveFilePath();
// Larger than any saved state text can be: such a file is damage, never read whole.
constexpr unsigned long long I_MaxStateBytes = 1 << 20;
// The saved state file's bytes; "" when it is missing. A file that exists but cannot be read
// whole (permissions, a folder in its place, too large, a read error) is renamed to the first
// free of path + ".damaged", ".damaged.2", ... however many are taken, never over one that
// appeared meanwhile, with one line on stderr and reads as "" (one gone before it could be
// moved, kept aside by another game, reads as missing); if it cannot be moved aside,
// I_SaveStateFile refuses to write over it for the rest of the run. The file and its folder,
// when the player owns them, lose every permission of others' (0600 and 0700).
std::string I_LoadStateFile(const std::string& path);
// The text I_LoadStateFile gave last fails the library's checks: the first I_SaveStateFile
// over it first copies it, byte for byte, to the next free ".damaged" name as above, with one
// line; when it cannot be kept, nothing is saved over it.
void I_KeepLoadedStateAside();
// The move that claims a ".damaged" name: renameat2 with RENAME_NOREPLACE, failing with EEXIST
// when the name is taken. Where a file system refuses that move (EINVAL), the name is claimed
// by making it new and the file moved over it. Tests put their own here, to be such a file
// system or to lose a race to another game.
extern int (*I_RenameNoReplace)(const char* from, const char* to);
// Stores the saved state atomically (I_WriteFileAtomic); a failure leaves the previous file
// whole and is said in one line on stderr.
bool I_SaveStateFile(const std::string& path, const std::string& bytes);
// Writes a file so that a crash or a full disk leaves either the old or the new contents:
// temp file, write, flush, fsync, rename, fsync of the folder. The temp file is a new one of
// its own (path.<pid>.XXXXXX.tmp, 0600), so nothing already in the folder can hold it up or
// refuse it; under the folder's lock, temp files of the path's and of its kept-aside copies'
// (path.damaged) whose writer died are removed.
// Folders it makes are private (0700). It waits about half a second at most for the folder's
// lock, then writes without it, saying so in one line. False on any failure, with errno set.
bool I_WriteFileAtomic(const std::string& path, const std::string& bytes);
// Opens a file to read without blocking on the way (a pipe or a device in its place never
// holds the caller up) and fills info; -1 with errno set when it cannot be opened. Callers
// read only what info says is a regular file.
int I_OpenForReading(const std::string& path, struct stat& info);
// A regular file's whole contents; false for anything else or on a read error.
bool I_ReadFile(const std::string& path, std::string& out);

// The loop's schedule, the same for the desktop loop and the headless display model: updates
// run on a fixed step, at most MaxUpdatesPerPass in one pass (the schedule restarts from now
// when it falls further behind), and a frame is drawn only once an update has run since the
// last one. So the camera's easing and the music fade, which advance once per render, run at
// the update rate on a 144 Hz display as on a 60 Hz one; vsync only paces the swap.
class LoopPacer {
public:
    static constexpr int MaxUpdatesPerPass = 4;
    void Restart() { scheduled = false; }        // after a pause: the next update runs at once
    bool UpdateDue(double now, double step);     // true: run one update now (asked again after each)
    void EndPass(double now);                    // after the pass's updates
    bool TakeRender();                           // true once after a run of updates: draw a frame now
    double Next() const { return next; }         // when the next update falls due
private:
    bool scheduled = false, updatedSinceRender = false;
    int ranThisPass = 0;
    double next = 0;
};

// Sound and HTTP services, started and stopped by the backend's loop. Audio is suspended
// while the window has lost the focus; a missing audio device leaves every sound call silent.
void I_StartAudio();
void I_SuspendAudio(bool suspend);
void I_StopAudio();
void I_StartHttp();
void I_StopHttp();     // abandons requests still out, without delaying the exit
