// The tune decoder over arbitrary bytes: opening, reading to the end, rewinding and closing,
// as the music stream does. Seeds include an Ogg whose comment length runs past its header and
// one with a later link that cannot be read, on which libvorbisfile loses a block of its own,
// and tunes cut inside their headers and right after them.
#include <cstdint>
#include <string>
#include "Internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    Tune* tune = I_OpenTune(std::string(reinterpret_cast<const char*>(data), size), why);
    if (!tune) return 0;
    if (I_TuneChannels(tune) < 1 || I_TuneChannels(tune) > 2 || I_TuneRate(tune) <= 0) __builtin_trap();
    static int16_t pcm[2 * 4096];
    for (int pass = 0; pass < 2; pass++) {
        for (int reads = 0; reads < 2000 && I_ReadTune(tune, pcm, 1 + reads % 4096, why) > 0; reads++) {
        }
        if (!I_RewindTune(tune)) break;
    }
    I_CloseTune(tune);
    return 0;
}
