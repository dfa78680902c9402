// String: immutable text of 16-bit code units with value semantics.
// Short texts (menu lines, numbers, names) live inline, so building and passing them
// in an update allocates nothing; only long texts (the saved state, replies) use the heap.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class String {
public:
    static constexpr int Inline = 96;

    String() = default;
    String(const char* ascii);                       // bytes taken as code units 0..255
    String(const char16_t* units, int count);
    String(const std::string& bytes);
    String(int value);                               // decimal, as the game joins numbers
    String(const String& other);
    String(String&& other) noexcept;
    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    ~String() = default;

    static String FromFloat(float value);            // shortest decimal that reads back the same

    int Length() const { return len; }
    const char16_t* Data() const { return heap ? heap.get() : small; }
    int operator[](int index) const { return Data()[index]; }   // code unit; caller keeps index in range
    int CodeAt(int index) const { return index >= 0 && index < len ? Data()[index] : 0; }

    // Slice with negative ends counting from the end; from clamped to 0..length,
    // to clamped to at most length; empty when to is below from.
    String Slice(int from, int to) const;
    String Slice(int from) const { return Slice(from, len); }
    int Find(const String& what, int start = 0) const;   // -1 when absent
    bool StartsWith(const String& head) const;
    bool Contains(const String& what) const { return Find(what) >= 0; }
    String Replace(const String& what, const String& with) const;
    std::vector<String> Split(const String& separator) const;
    int ToInt() const;        // leading sign and digits after optional spaces; 0 when none
    float ToFloat() const;

    std::string ToUtf8() const;     // code units above 127 encoded as UTF-8
    std::string ToBytes() const;    // code units truncated to bytes (for ASCII texts)

    friend String operator+(const String& a, const String& b);
    friend bool operator==(const String& a, const String& b);
    friend bool operator!=(const String& a, const String& b) { return !(a == b); }

private:
    void Assign(const char16_t* units, int count);
    char16_t* Reserve(int count);   // prepares storage for count units, returns it

    int len = 0;
    char16_t small[Inline] = {};
    std::unique_ptr<char16_t[]> heap;
};

String operator+(const String& a, int b);
String operator+(const String& a, float b);
String operator+(const String& a, const char* b);
String operator+(const char* a, const String& b);

// A growable list of texts joined or split on a separator.
class StringStack {
public:
    void Push(const String& s) { items.push_back(s); }
    int Length() const { return (int)items.size(); }
    const String& Get(int i) const { return items[i]; }
    void Clear() { items.clear(); }
    String Join(const String& separator) const;
private:
    std::vector<String> items;
};
