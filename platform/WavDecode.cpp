// WAV decoding into a Sound, shared by both backends (the headless one decodes for real so
// that a slot is empty exactly when the game's file would not play). PCM only: 8-bit
// unsigned or 16-bit signed, mono or stereo, in any chunk order; anything else is unreadable.
#include "Internal.h"

static uint32_t Le16(const std::string& b, size_t at) {
    return (unsigned char)b[at] | (unsigned char)b[at + 1] << 8;
}

static uint32_t Le32(const std::string& b, size_t at) {
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

bool I_DecodeSoundBytes(const std::string& b, Sound& out, std::string& why) {
    why.clear();
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        why = "not a WAV sound";
        return false;
    }
    uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    size_t dataAt = 0, dataSize = 0;
    bool haveFmt = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        size_t size = Le32(b, at + 4);
        size_t body = at + 8;
        size_t avail = b.size() - body;
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16 && size <= avail) {
            format = Le16(b, body);
            channels = Le16(b, body + 2);
            rate = Le32(b, body + 4);
            bits = Le16(b, body + 14);
            // WAVE_FORMAT_EXTENSIBLE names the real format at the start of its sub-format GUID.
            if (format == 0xFFFE && size >= 26) format = Le16(b, body + 24);
            haveFmt = true;
        } else if (b.compare(at, 4, "data") == 0) {
            dataAt = body;
            dataSize = size < avail ? size : avail;   // a cut-off file keeps what it has, and says so
            if (size > avail) {
                why = "cut off after " + std::to_string(avail) + " of its " + std::to_string(size) + " bytes of sound";
            }
            haveData = true;
        }
        if (size >= avail) break;
        at = body + size + (size & 1);   // chunks are padded to even lengths
    }
    if (!haveFmt || !haveData) {
        why = !haveFmt ? "damaged WAV (no format chunk)" : "damaged WAV (no sound data)";
        return false;
    }
    if (format != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate == 0 || rate > 384000) {
        why = "unsupported WAV (format " + std::to_string(format) + ", " + std::to_string(channels) + " channels, " +
              std::to_string(bits) + " bits, " + std::to_string(rate) + " Hz; 8- or 16-bit PCM, mono or stereo plays)";
        return false;
    }
    size_t frameBytes = channels * bits / 8;
    size_t count = dataSize / frameBytes * channels;
    if (count == 0) {
        why = "the WAV holds no sound";
        return false;
    }
    out.channels = (int)channels;
    out.rate = (int)rate;
    out.bits = (int)bits;
    out.samples.resize(count);
    for (size_t i = 0; i < count; i++) {
        if (bits == 8) out.samples[i] = (int16_t)(((unsigned char)b[dataAt + i] - 128) * 256);
        else out.samples[i] = (int16_t)Le16(b, dataAt + 2 * i);
    }
    return true;
}

bool I_DecodeSound(const std::string& path, Sound& out) {
    std::string bytes, why;
    bool ok = I_ReadAsset(path, bytes, why) && I_DecodeSoundBytes(bytes, out, why);
    if (!ok) I_ReportAsset(path, why);
    else if (!why.empty()) I_ReportCutAsset("sound", path, why);
    return ok;
}
