// String and StringStack: storage, slicing, searching, number conversion.
#include "String.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Sets the length first, then hands back room for exactly `count` units: the inline buffer when it
// fits (dropping any heap block), otherwise a fresh heap array. Old contents are not kept, so the
// caller must fill every unit.
char16_t* String::Reserve(int count) {
    len = count;
    if (count <= Inline) {
        heap.reset();
        return small;
    }
    heap.reset(new char16_t[count]);
    return heap.get();
}

void String::Assign(const char16_t* units, int count) {
    if (count < 0) count = 0;
    // The source may lie inside this string's own storage, and Reserve would free or overwrite it
    // before the copy, so the slice is copied out first and then moved in.
    if (units >= Data() && units < Data() + len) {   // self-assignment of a slice
        String copy(units, count);
        *this = std::move(copy);
        return;
    }
    char16_t* dst = Reserve(count);
    if (count) std::memcpy(dst, units, sizeof(char16_t) * count);
}

String::String(const char* ascii) {
    int n = ascii ? (int)std::strlen(ascii) : 0;
    char16_t* dst = Reserve(n);
    for (int i = 0; i < n; i++) dst[i] = (unsigned char)ascii[i];
}

String::String(const char16_t* units, int count) { Assign(units, count); }

String::String(const std::string& bytes) {
    int n = (int)bytes.size();
    char16_t* dst = Reserve(n);
    for (int i = 0; i < n; i++) dst[i] = (unsigned char)bytes[i];
}

String::String(int value) {
    char buf[16];
    // Sixteen bytes hold the longest int, "-2147483648", and its terminator.
    int n = std::snprintf(buf, sizeof buf, "%d", value);
    char16_t* dst = Reserve(n);
    for (int i = 0; i < n; i++) dst[i] = (unsigned char)buf[i];
}

String::String(const String& other) { Assign(other.Data(), other.len); }

String::String(String&& other) noexcept { *this = std::move(other); }

String& String::operator=(const String& other) {
    if (this != &other) Assign(other.Data(), other.len);
    return *this;
}

// A heap block changes owner without copying; inline text is copied unit by unit. Setting
// other.len to 0 leaves the source a valid empty string.
String& String::operator=(String&& other) noexcept {
    if (this == &other) return *this;
    len = other.len;
    if (other.heap) {
        heap = std::move(other.heap);
    } else {
        heap.reset();
        std::memcpy(small, other.small, sizeof(char16_t) * len);
    }
    other.len = 0;
    return *this;
}

String String::FromFloat(float value) {
    char buf[32];
    // Tries 1 to 9 significant digits and keeps the shortest text that reads back to the same
    // float, so 0.1f gives "0.1" rather than "0.100000001". Nine digits are always enough for a
    // float.
    for (int digits = 1; digits <= 9; digits++) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, (double)value);
        if (std::strtof(buf, nullptr) == value) break;
    }
    return String(buf);
}

String String::Slice(int from, int to) const {
    // Negative indices count from the end: with len 5, Slice(-3, -1) becomes 2..4 and returns
    // units 2 and 3. Indices are then clamped, and a range that ends up empty or reversed returns
    // "".
    if (from < 0) from += len;
    if (to < 0) to += len;
    if (from < 0) from = 0;
    if (from > len) from = len;
    if (to > len) to = len;
    if (to <= from) return String();
    return String(Data() + from, to - from);
}

int String::Find(const String& what, int start) const {
    if (start < 0) start = 0;
    const char16_t* d = Data();
    const char16_t* w = what.Data();
    // Only starts where the whole of `what` still fits are tried, so a start beyond the end finds
    // nothing.
    for (int i = start; i + what.len <= len; i++) {
        if (std::memcmp(d + i, w, sizeof(char16_t) * what.len) == 0) return i;
    }
    return -1;
}

bool String::StartsWith(const String& head) const {
    return head.len <= len && std::memcmp(Data(), head.Data(), sizeof(char16_t) * head.len) == 0;
}

String String::Replace(const String& what, const String& with) const {
    if (what.len == 0) return *this;
    std::u16string out;
    int pos = 0;
    // Matches are taken left to right without overlap, and the search resumes after each one, so
    // inserted text is never searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (int hit = Find(what, 0); hit >= 0; hit = Find(what, pos)) {
        out.append(Data() + pos, hit - pos);
        out.append(with.Data(), with.len);
        pos = hit + what.len;
    }
    out.append(Data() + pos, len - pos);
    return String(out.data(), (int)out.size());
}

std::vector<String> String::Split(const String& separator) const {
    std::vector<String> parts;
    if (separator.len == 0) {
        parts.push_back(*this);
        return parts;
    }
    int pos = 0;
    // Empty parts are kept, and n separators always give n+1 parts: "a,,b" splits into "a", "",
    // "b", and "" gives one empty part.
    for (int hit = Find(separator, 0); hit >= 0; hit = Find(separator, pos)) {
        parts.emplace_back(Data() + pos, hit - pos);
        pos = hit + separator.len;
    }
    parts.emplace_back(Data() + pos, len - pos);
    return parts;
}

int String::ToInt() const {
    const char16_t* d = Data();
    int i = 0;
    while (i < len && (d[i] == ' ' || d[i] == '\t')) i++;
    bool neg = false;
    if (i < len && (d[i] == '-' || d[i] == '+')) neg = d[i++] == '-';
    long long v = 0;
    while (i < len && d[i] >= '0' && d[i] <= '9') {
        v = v * 10 + (d[i++] - '0');
        // Capping at 2^31 keeps the loop from overflowing and still lets "-2147483648" come out
        // exact; a positive value over the limit is then cut to 2147483647. Reading stops at the
        // first non-digit, so "12ab" gives 12, and text with no digits gives 0.
        if (v > 0x80000000LL) v = 0x80000000LL;   // saturate rather than overflow
    }
    if (neg) v = -v;
    if (v > 0x7fffffffLL) v = 0x7fffffffLL;
    return (int)v;
}

float String::ToFloat() const { return std::strtof(ToBytes().c_str(), nullptr); }

std::string String::ToUtf8() const {
    std::string out;
    out.reserve(len);
    const char16_t* d = Data();
    for (int i = 0; i < len; i++) {
        unsigned c = d[i];
        // A high surrogate followed by a low one is one character beyond U+FFFF; either half
        // alone is no character at all and becomes U+FFFD.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < len && d[i + 1] >= 0xDC00 && d[i + 1] <= 0xDFFF) {
            // Example: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which
            // is written below as four bytes.
            c = 0x10000 + ((c - 0xD800) << 10) + (d[++i] - 0xDC00u);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += (char)c;
        } else if (c < 0x800) {
            out += (char)(0xC0 | (c >> 6));
            out += (char)(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += (char)(0xE0 | (c >> 12));
            out += (char)(0x80 | ((c >> 6) & 0x3F));
            out += (char)(0x80 | (c & 0x3F));
        } else {
            out += (char)(0xF0 | (c >> 18));
            out += (char)(0x80 | ((c >> 12) & 0x3F));
            out += (char)(0x80 | ((c >> 6) & 0x3F));
            out += (char)(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string String::ToBytes() const {
    std::string out(len, '\0');
    const char16_t* d = Data();
    // Each unit keeps only its low 8 bits, which is the exact inverse of the std::string
    // constructor for text whose units are all 0..255.
    for (int i = 0; i < len; i++) out[i] = (char)d[i];
    return out;
}

String operator+(const String& a, const String& b) {
    String r;
    // Reserve sizes the result exactly once for both halves, so nothing is copied twice.
    char16_t* dst = r.Reserve(a.len + b.len);
    if (a.len) std::memcpy(dst, a.Data(), sizeof(char16_t) * a.len);
    if (b.len) std::memcpy(dst + a.len, b.Data(), sizeof(char16_t) * b.len);
    return r;
}

bool operator==(const String& a, const String& b) {
    return a.len == b.len && std::memcmp(a.Data(), b.Data(), sizeof(char16_t) * a.len) == 0;
}

String operator+(const String& a, int b) { return a + String(b); }
String operator+(const String& a, float b) { return a + String::FromFloat(b); }
String operator+(const String& a, const char* b) { return a + String(b); }
String operator+(const char* a, const String& b) { return String(a) + b; }

String StringStack::Join(const String& separator) const {
    std::u16string out;
    // The separator goes only between items, never before the first or after the last, and an
    // empty stack gives "".
    for (size_t i = 0; i < items.size(); i++) {
        if (i) out.append(separator.Data(), separator.Length());
        out.append(items[i].Data(), items[i].Length());
    }
    return String(out.data(), (int)out.size());
}
