// The scrambling of online submissions: a keyed running shift over the printable codes
// 32..123, keyed by the game number and the keyword phrase. The score server undoes it.
#include "Scramble.h"
#include <cstdint>
#include <string>

namespace {

// Rebuilds the 64 shifts from the keyword and the game number. Without both, the table
// keeps what it held (all zeros before the first build).
void Rescramble() {
    const int len = VELK_Keyword.Length();
    if (len == 0 || VELK_GameNum < 1) return;
    // Summed in 64 bits: a game number near the top of the Int range must not overflow.
    for (int m = 0; m < 64; m++) VELK_Scramble[m] = (int)(((int64_t)VELK_Keyword[m % len] + m + VELK_GameNum) % 92);
}

}  // namespace

int SetGameNumber(int n) {
    // Negated in unsigned arithmetic, so the lowest int cannot overflow; it stays negative
    // and leaves the table alone.
    VELK_GameNum = n < 0 ? (int)(0u - (unsigned)n) : n;
    Rescramble();
    return 0;
}

int SetKeyword(const String& phrase) {
    VELK_Keyword = phrase;
    Rescramble();
    return 0;
}

String Scramble(const String& text) {
    const int len = text.Length();
    std::u16string out((size_t)len, u' ');
    int t = 0;
    for (int i = 0; i < len; i++) {
        int c = text[i] - 32;
        if (c < 0 || c > 91) c = 0;   // outside blank .. "{": counts as a blank
        t = (t + VELK_Scramble[i % 64]) % 92;
        out[(size_t)i] = (char16_t)((c + t) % 92 + 32);
    }
    return String(out.data(), len);
}
