// Arbitrary keys and texts through the scrambling: the same length out, only codes 32..123,
// the same result twice, and any code outside the range scrambled as a blank would be.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "Velk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int game = (int)(int16_t)(data[0] | data[1] << 8);
    const size_t keyLength = data[2] % 100;
    size_t at = 3;
    std::u16string key, text;
    for (; at < size && key.size() < keyLength; at++) key.push_back((char16_t)data[at]);
    for (; at + 1 < size; at += 2) text.push_back((char16_t)(data[at] | data[at + 1] << 8));
    SetKeyword(String(key.data(), (int)key.size()));
    SetGameNumber(game);
    const String in(text.data(), (int)text.size());
    const String out = Scramble(in);
    if (out.Length() != in.Length() || Scramble(in) != out) std::abort();
    std::u16string blanked = text;
    for (char16_t& c : blanked) {
        if (c < 32 || c > 123) c = u' ';
    }
    if (Scramble(String(blanked.data(), (int)blanked.size())) != out) std::abort();
    for (int i = 0; i < out.Length(); i++) {
        if (out[i] < 32 || out[i] > 123) std::abort();
    }
    return 0;
}
