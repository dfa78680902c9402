// WAV bytes written by hand for the sound tests, where an Ogg tune's pages start, and a
// scratch data folder to put them in.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace fixture {

inline void Put16(std::string& b, unsigned v) {
    b += (char)(v & 0xFF);
    b += (char)((v >> 8) & 0xFF);
}

inline void Put32(std::string& b, unsigned v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A RIFF/WAVE file: the fmt chunk, any extra chunks, then the data chunk.
inline std::string Wav(int format, int channels, int rate, int bits, const std::string& data,
                       const std::string& extraChunks = "", bool extensible = false) {
    std::string fmt;
    Put16(fmt, extensible ? 0xFFFE : format);
    Put16(fmt, channels);
    Put32(fmt, rate);
    Put32(fmt, rate * channels * bits / 8);
    Put16(fmt, channels * bits / 8);
    Put16(fmt, bits);
    if (extensible) {
        Put16(fmt, 22);
        Put16(fmt, bits);
        Put32(fmt, channels == 2 ? 3 : 4);
        Put16(fmt, format);
        fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    std::string body = "WAVEfmt ";
    Put32(body, (unsigned)fmt.size());
    body += fmt + extraChunks + "data";
    Put32(body, (unsigned)data.size());
    body += data;
    if (data.size() & 1) body += '\0';
    std::string file = "RIFF";
    Put32(file, (unsigned)body.size());
    return file + body;
}

inline std::string Samples16(const std::vector<int>& values) {
    std::string b;
    for (int v : values) Put16(b, (unsigned)(v & 0xFFFF));
    return b;
}

// A 16-bit mono sine of the given frequency and peak (0..1).
inline std::string Sine16(int rate, float hz, float seconds, float peak) {
    std::vector<int> v((size_t)(rate * seconds));
    for (size_t i = 0; i < v.size(); i++) v[i] = (int)std::lround(32767.0 * peak * std::sin(2 * M_PI * hz * i / rate));
    return Samples16(v);
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder under the build's temp space, with the given subfolders.
inline std::string ScratchFolder(const std::string& name, const std::vector<std::string>& subs = {}) {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && tmp[0] ? tmp : "/tmp") + "/driftmoor-" + name + "-" + std::to_string(getpid());
    std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str());
    for (const std::string& s : subs) std::system(("mkdir -p '" + dir + "/" + s + "'").c_str());
    return dir;
}

// Where each page of an Ogg file starts, read from the page headers, and the index of its
// first page of sound (header pages have granule position 0). firstSound is pages.size()
// when no page holds sound.
struct OggPages {
    std::vector<size_t> pages;
    size_t firstSound = 0;
};
inline OggPages ReadOggPages(const std::string& ogg) {
    OggPages read;
    bool sound = false;
    for (size_t at = 0; at + 27 <= ogg.size();) {
        if (!sound && ogg.compare(at + 6, 8, std::string(8, '\0')) != 0) {
            sound = true;
            read.firstSound = read.pages.size();
        }
        read.pages.push_back(at);
        size_t segments = (unsigned char)ogg[at + 26], body = 0;
        for (size_t i = 0; i < segments && at + 27 + i < ogg.size(); i++) body += (unsigned char)ogg[at + 27 + i];
        at += 27 + segments + body;
    }
    if (!sound) read.firstSound = read.pages.size();
    return read;
}

}  // namespace fixture
