// Shared inside the platform layer only: the image and sound objects, the data folder,
// file helpers and the pieces both backends use. The game and the library never include it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "Platform.h"

class Image {
public:
    int sheetW = 0, sheetH = 0;           // the whole picture
    int frameW = 0, frameH = 0, frames = 0;
    float handleX = 0, handleY = 0;       // within a frame
    std::vector<uint8_t> rgba;            // sheetW * sheetH * 4, top row first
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
// Decodes a PNG into an Image and cuts it into frames; false when unreadable or when the
// frames would not fit the picture.
bool I_DecodeImage(const std::string& path, int frameW, int frameH, int frames, int flags, Image& out);
// Decodes a PCM WAV (8 or 16 bit, mono or stereo) into a Sound; false when unreadable.
bool I_DecodeSound(const std::string& path, Sound& out);
// Reply bytes as text: UTF-8 decoded, malformed bytes as U+FFFD.
String I_DecodeUtf8(const std::string& bytes);

// Saved state file: $XDG_DATA_HOME/driftmoor/state.txt or ~/.local/share/driftmoor/state.txt,
// the home folder taken from the password database when HOME is unset; "" when there is none.
std::string I_SaveFilePath();
// Larger than any saved state text can be: such a file is damage, never read whole.
constexpr unsigned long long I_MaxStateBytes = 1 << 20;
// The saved state file's bytes; "" when it is missing. A file that exists but cannot be read
// whole (permissions, a folder in its place, too large, a read error) is renamed to
// path + ".damaged" with one line on stderr and reads as ""; if it cannot be moved aside,
// I_SaveStateFile refuses to write over it for the rest of the run.
std::string I_LoadStateFile(const std::string& path);
// Stores the saved state atomically (I_WriteFileAtomic); a failure leaves the previous file
// whole and is said in one line on stderr.
bool I_SaveStateFile(const std::string& path, const std::string& bytes);
// Writes a file so that a crash or a full disk leaves either the old or the new contents:
// temp file, write, flush, fsync, rename, fsync of the folder. False on any failure.
bool I_WriteFileAtomic(const std::string& path, const std::string& bytes);
bool I_ReadFile(const std::string& path, std::string& out);


// Sound and HTTP services, started and stopped by the backend's loop. Audio is suspended
// while the window has lost the focus; a missing audio device leaves every sound call silent.
void I_StartAudio();
void I_SuspendAudio(bool suspend);
void I_StopAudio();
void I_StartHttp();
void I_StopHttp();     // abandons requests still out, without delaying the exit
