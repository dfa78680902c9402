// UTF-8 bytes into String code units, for texts that arrive from outside (HTTP replies).
// Malformed bytes become U+FFFD rather than being dropped, so lengths stay honest.
#include "Internal.h"

String I_DecodeUtf8(const std::string& bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        unsigned c = (unsigned char)bytes[i];
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        unsigned cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
        bool ok = extra >= 0 && i + extra < n;
        for (int k = 1; ok && k <= extra; k++) {
            unsigned cc = (unsigned char)bytes[i + k];
            ok = (cc & 0xC0) == 0x80;
            cp = cp << 6 | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        static const unsigned least[4] = {0, 0x80, 0x800, 0x10000};
        if (ok && (cp < least[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
        if (!ok) {
            out += u'\uFFFD';
            i++;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += (char16_t)(0xD800 | cp >> 10);
            out += (char16_t)(0xDC00 | (cp & 0x3FF));
        } else {
            out += (char16_t)cp;
        }
        i += extra + 1;
    }
    return String(out.data(), (int)out.size());
}
