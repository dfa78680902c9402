// The saved state: settings slots 0..200, the name codes and user ID, and the 10000 score
// slots as one "|"-separated text with checksums keyed by the game number. Save writes it
// whole; Load rebuilds the state from it and falls back to defaults and a fresh user
// wherever the text is missing, of another version or game, or fails a checksum. A text that
// fails any of these checks is the player's all the same: the platform keeps it aside before
// the next save replaces it.
#include <charconv>
#include <cstdint>
#include <string>
#include "State.h"
#include "Identity.h"

namespace {

constexpr const char* VersionMark = "VELK_v2.0";
constexpr int SavedSlots = 201;
constexpr int ScoreBlock = 32;
constexpr int ScoreSlots = 10000;

int SettingsModulus() { return (int)((uint32_t)VELK_GameNum + 1000u); }
int ScoreModulus() { return (int)(23u * (uint32_t)VELK_GameNum + 1237u); }

// c + v, then the remainder with the sign of the dividend; the sum wraps at 32 bits as the
// stored values are 32-bit and a damaged text may hold any of them.
int AddRem(int c, int v, int modulus) {
    int sum = (int)((uint32_t)c + (uint32_t)v);
    if (modulus == 0) return sum;
    return (int)((int64_t)sum % (int64_t)modulus);
}

// The term a score adds to its block's checksum: its index plus one and the game number, so
// equal grades at different places and a block of zeros all count.
int ScoreTerm(int n) {
    return (int)((uint32_t)n + 1u + (uint32_t)VELK_Score[n] + (uint32_t)VELK_GameNum);
}

// The stored text's fields, taken one by one up to each "|" without splitting the whole
// text: the pieces are those of a split at "|", the empty one after the last "|" included.
class Fields {
public:
    explicit Fields(const String& t) : text(t) {}
    bool More() const { return start <= text.Length(); }
    String Next() {
        int end = start;
        while (end < text.Length() && text[end] != '|') end++;
        String field = text.Slice(start, end);
        start = end + 1;
        return field;
    }
    // Reads the next field as an integer into v; leaves v as it is when the fields have run out.
    bool Read(int& v) {
        if (!More()) return false;
        v = Next().ToInt();
        return true;
    }
    // True when the next field exists and differs from the computed checksum.
    bool Fails(int checksum) {
        int stored = 0;
        return Read(stored) && stored != checksum;
    }

private:
    const String& text;
    int start = 0;
};

void Put(std::string& out, int v) {
    char buf[16];
    char* end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    out.append(buf, end);
    out += '|';
}

}  // namespace

int SetDefaults() {
    VELK_Set[0] = 7;
    VELK_Set[1] = 7;
    VELK_Set[11] = isConsole == 1 ? 0 : 1;
    VELK_Set[12] = isConsole == 1 ? 0 : 1;
    VELK_Set[21] = isConsole == 1 ? 5 : 0;
    VELK_Set[22] = 0;
    return 0;
}

int Save() {
    VELK_Set[6] = VELK_GameNum;
    std::string out;
    // 10534 fields of at most 11 characters and a "|" each.
    out.reserve(16 + (size_t)(SavedSlots + 19 + ScoreSlots + ScoreSlots / ScoreBlock + 2) * 12);
    out += VersionMark;
    out += '|';
    int c = 0;
    for (int k = 0; k < SavedSlots; k++) {
        Put(out, VELK_Set[k]);
        c = AddRem(c, VELK_Set[k], SettingsModulus());
    }
    Put(out, c);
    c = 0;
    for (int k = 0; k < 16; k++) {
        Put(out, VELK_Username[k]);
        c = AddRem(c, VELK_Username[k], SettingsModulus());
    }
    Put(out, VELK_UserIDA);
    c = AddRem(c, VELK_UserIDA, SettingsModulus());
    Put(out, VELK_UserIDB);
    c = AddRem(c, VELK_UserIDB, SettingsModulus());
    Put(out, c);
    c = 0;
    for (int n = 0; n < ScoreSlots; n++) {
        Put(out, VELK_Score[n]);
        c = AddRem(c, ScoreTerm(n), ScoreModulus());
        if (n % ScoreBlock == ScoreBlock - 1) {
            Put(out, c);
            c = 0;
        }
    }
    SaveState(String(out));
    return 0;
}

int Load() {
    String text = LoadState();
    Fields fields(text);
    SetDefaults();
    VELK_UserIDA = 0;
    NewUser();
    if (fields.Next() != String(VersionMark)) {
        if (text.Length() > 0) KeepDamagedState();   // nothing stored is no damage
        return 0;
    }

    int c = 0;
    for (int k = 0; k < SavedSlots; k++) {
        fields.Read(VELK_Set[k]);
        c = AddRem(c, VELK_Set[k], SettingsModulus());
    }
    // A damaged settings block keeps the slots read but not the ones a bad value could
    // make unplayable (volumes, stick inversion, overscan, the frame-rate line).
    if (fields.Fails(c)) {
        KeepDamagedState();
        SetDefaults();
    }
    if (VELK_Set[6] != VELK_GameNum) {
        KeepDamagedState();
        SetDefaults();   // another game's text: its name, ID and scores are not ours
        return 0;
    }

    c = 0;
    for (int k = 0; k < 16; k++) {
        fields.Read(VELK_Username[k]);
        c = AddRem(c, VELK_Username[k], SettingsModulus());
    }
    fields.Read(VELK_UserIDA);
    c = AddRem(c, VELK_UserIDA, SettingsModulus());
    fields.Read(VELK_UserIDB);
    c = AddRem(c, VELK_UserIDB, SettingsModulus());
    if (fields.Fails(c)) {
        KeepDamagedState();
        VELK_UserIDA = 0;
        VELK_UserIDB = 0;
    }
    if (VELK_UserIDA == 0) NewUser();

    if (isConsole == 0 && VELK_Set[21] >= 1) VELK_Set[21] = 0;
    VELK_DebugMode = VELK_Set[22];
    VELK_ScreenshotMode = 0;
    VELK_Set[23] = 0;

    c = 0;
    for (int n = 0; n < ScoreSlots; n++) {
        fields.Read(VELK_Score[n]);
        c = AddRem(c, ScoreTerm(n), ScoreModulus());
        if (n % ScoreBlock == ScoreBlock - 1) {
            if (fields.Fails(c)) {
                KeepDamagedState();
                for (int k = n - (ScoreBlock - 1); k <= n; k++) VELK_Score[k] = 0;
            }
            c = 0;
        }
    }
    return 0;
}
