// The saved state text: its layout and checksums, and how Load treats every kind of damage.
// The texts are built here field by field, so Load is checked against the format itself,
// not against Save's own output.
#include <gtest/gtest.h>
#include <climits>
#include <functional>
#include <string>
#include <vector>
#include "Headless.h"
#include "Velk.h"

namespace {

constexpr int G = 543;
const std::array<int, 7> TheDate = {2025, 3, 4, 5, 6, 7, 0};   // a fresh user: 20250304, 050607xxx

// One saved text, field by field, with its checksums.
struct Stored {
    std::string mark = "VELK_v2.0";
    int set[201] = {};
    int name[16] = {};
    int idA = 0, idB = 0;
    std::vector<int> scores = std::vector<int>(10000, 0);
    int settingsSum = 0, identitySum = 0;
    int blockSums[312] = {};

    // Computes every checksum from the values as they stand.
    Stored& Seal() {
        long long c = 0;
        for (int v : set) c = (c + v) % (G + 1000);
        settingsSum = (int)c;
        c = 0;
        for (int v : name) c = (c + v) % (G + 1000);
        c = (c + idA) % (G + 1000);
        c = (c + idB) % (G + 1000);
        identitySum = (int)c;
        for (int k = 0; k < 312; k++) {
            c = 0;
            for (int n = 32 * k; n < 32 * k + 32; n++) c = (c + (n + 1 + scores[n] + G)) % (23 * G + 1237);
            blockSums[k] = (int)c;
        }
        return *this;
    }

    std::string Text() const {
        std::string t = mark + "|";
        auto put = [&](int v) { t += std::to_string(v) + "|"; };
        for (int v : set) put(v);
        put(settingsSum);
        for (int v : name) put(v);
        put(idA);
        put(idB);
        put(identitySum);
        for (int n = 0; n < 10000; n++) {
            put(scores[n]);
            if (n % 32 == 31) put(blockSums[n / 32]);
        }
        return t;
    }
};

// A player's state worth keeping: settings away from their defaults, a name, grades.
Stored Played() {
    Stored s;
    for (int k = 0; k < 201; k++) s.set[k] = (k * 37) % 11;
    s.set[0] = 3;
    s.set[1] = 9;
    s.set[3] = 14;
    s.set[6] = G;
    s.set[11] = 0;
    s.set[12] = 0;
    s.set[21] = 0;
    s.set[22] = 1;
    s.set[23] = 1;
    const char* sam = "SAM";
    for (int i = 0; sam[i]; i++) s.name[i] = sam[i] - 32;
    s.idA = 20240101;
    s.idB = 93015123;
    for (int n = 1; n <= 25; n++) s.scores[n] = 1 + n % 5;
    for (int n = 32; n < 64; n++) s.scores[n] = n % 4;
    s.scores[0] = 71;
    s.scores[9990] = 2;
    return s.Seal();
}

void Fresh() {
    HL_Reset();
    HL_SetDate(TheDate);
    for (int& v : VELK_Set) v = 0;
    for (int& v : VELK_Username) v = 0;
    for (int& v : VELK_Score) v = 0;
    VELK_UserIDA = 0;
    VELK_UserIDB = 0;
    VELK_GameNum = G;
    isConsole = 0;
    VELK_DebugMode = 0;
    VELK_ScreenshotMode = 1;
}

void LoadText(std::string text) {   // a copy: Fresh clears the stored text
    Fresh();
    HL_SavedState = text;
    Load();
}

bool IsFreshUser() {
    return MyName() == String("Enter Name   ") && VELK_UserIDA == 20250304 && VELK_UserIDB >= 50607000 &&
           VELK_UserIDB <= 50607999;
}

const int DefaultSlots[6] = {0, 1, 11, 12, 21, 22};
bool HasDefault(int k) {
    for (int d : DefaultSlots) if (d == k) return true;
    return false;
}

// How Load leaves the settings slots of a text.
enum SlotsLoaded {
    AsRead,          // slot 21 cleared outside console mode, slot 23 always
    DefaultsOverRead,// the six slots with a default reset, the others as read
    StampRefused,    // as DefaultsOverRead, but loading stopped before slot 23 is cleared
    OnlyDefaults,    // nothing read
};

void ExpectSlots(const Stored& s, SlotsLoaded how, const std::string& label) {
    const int def[23] = {7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 201; k++) {
        int want = s.set[k];
        if (how == OnlyDefaults) want = k < 23 ? def[k] : 0;
        else if (how != AsRead && HasDefault(k)) want = def[k];
        if (k == 21 || (k == 23 && how != StampRefused && how != OnlyDefaults)) want = 0;
        EXPECT_EQ(VELK_Set[k], want) << label << ": slot " << k;
    }
}

void ExpectScores(const Stored& s, int zeroFrom, int zeroTo, const std::string& label) {
    for (int n = 0; n < 10000; n++) {
        int want = n >= zeroFrom && n <= zeroTo ? 0 : s.scores[n];
        if (VELK_Score[n] != want) {
            ADD_FAILURE() << label << ": score " << n << " is " << VELK_Score[n] << ", want " << want;
            return;
        }
    }
}

void ExpectIdentity(const Stored& s, const std::string& label) {
    for (int i = 0; i < 16; i++) EXPECT_EQ(VELK_Username[i], s.name[i]) << label << ": name code " << i;
    EXPECT_EQ(VELK_UserIDA, s.idA) << label;
    EXPECT_EQ(VELK_UserIDB, s.idB) << label;
}

}  // namespace

TEST(SavedState, ChecksumsOfKnownTexts) {
    // Worked by hand: a block of zero grades still sums its indices and the game number.
    Stored zeros;
    zeros.Seal();
    EXPECT_EQ(zeros.blockSums[0], (528 + 32 * 543) % 13726);   // 4178
    EXPECT_EQ(zeros.blockSums[0], 4178);
    Stored s;
    s.set[0] = s.set[1] = 7;
    s.set[11] = s.set[12] = 1;
    s.set[6] = G;
    s.name[0] = 46, s.name[1] = 65, s.name[2] = 77, s.name[3] = 69;
    s.idA = 20250304;
    s.idB = 50607123;
    s.Seal();
    EXPECT_EQ(s.settingsSum, 559);
    EXPECT_EQ(s.identitySum, (257 + 20250304 % 1543 + 50607123 % 1543) % 1543);
}

TEST(SavedState, SaveWritesEveryFieldInItsPlace) {
    Fresh();
    Stored s = Played();
    for (int k = 0; k < 201; k++) VELK_Set[k] = s.set[k];
    VELK_Set[6] = 0;   // Save stamps the game number itself
    for (int i = 0; i < 16; i++) VELK_Username[i] = s.name[i];
    VELK_UserIDA = s.idA;
    VELK_UserIDB = s.idB;
    for (int n = 0; n < 10000; n++) VELK_Score[n] = s.scores[n];
    Save();
    EXPECT_EQ(HL_SaveCount, 1);
    EXPECT_EQ(VELK_Set[6], G);
    ASSERT_EQ(HL_SavedState, s.Text());

    std::vector<String> fields = String(HL_SavedState).Split("|");
    ASSERT_EQ(fields.size(), 10535u);   // 10534 fields and the empty piece after the last "|"
    EXPECT_EQ(fields[0], String("VELK_v2.0"));
    EXPECT_EQ(fields[7], String("543"));
    EXPECT_EQ(fields[219], String("20240101"));
    EXPECT_EQ(fields[222 + 9990 + 9990 / 32], String("2"));
    EXPECT_EQ(fields[254], String(s.blockSums[0]));
    EXPECT_EQ(fields[254 + 33 * 311], String(s.blockSums[311]));
    EXPECT_EQ(fields[10534], String(""));
}

TEST(SavedState, NegativeValuesKeepTheirSignAndTheChecksumsToo) {
    Fresh();
    SetDefaults();
    VELK_Set[50] = -2000;
    for (int i = 0; i < 16; i++) VELK_Username[i] = 0;
    VELK_UserIDA = -1;
    VELK_UserIDB = -1600;
    VELK_Score[5] = -100000;
    Save();
    std::vector<String> fields = String(HL_SavedState).Split("|");
    EXPECT_EQ(fields[51], String("-2000"));
    EXPECT_EQ(fields[202], String("-1441"));   // (559 - 2000) rem 1543
    EXPECT_EQ(fields[221], String("-58"));     // (-1 rem 1543 - 1600) rem 1543
    EXPECT_EQ(fields[227], String("-100000"));
    // ... and load back as saved.
    LoadText(HL_SavedState);
    EXPECT_EQ(VELK_Set[50], -2000);
    EXPECT_EQ(VELK_UserIDA, -1);
    EXPECT_EQ(VELK_UserIDB, -1600);
    EXPECT_EQ(VELK_Score[5], -100000);
}

TEST(SavedState, NothingStoredGivesDefaultsAndAFreshUser) {
    LoadText("");
    for (int k = 0; k < 256; k++) {
        int want = (k == 0 || k == 1) ? 7 : (k == 11 || k == 12) ? 1 : 0;
        EXPECT_EQ(VELK_Set[k], want) << "slot " << k;
    }
    EXPECT_TRUE(IsFreshUser()) << VELK_UserIDA << " " << VELK_UserIDB;
    EXPECT_EQ(VELK_Score[1], 0);
}

TEST(SavedState, LoadTreatsEachKindOfDamageOnItsOwn) {
    struct Case {
        const char* what;
        std::function<void(Stored&)> damage;   // on a sealed text
        SlotsLoaded slots;
        bool freshUser, scoresRead;
        int zeroFrom, zeroTo;                  // scores zeroed by Load
    };
    const Case cases[] = {
        {"as stored", [](Stored&) {}, AsRead, false, true, -1, -1},
        {"a changed setting", [](Stored& s) { s.set[40] += 1; }, DefaultsOverRead, false, true, -1, -1},
        {"a changed volume", [](Stored& s) { s.set[0] = 10; }, DefaultsOverRead, false, true, -1, -1},
        {"another game's stamp", [](Stored& s) { s.set[6] = 544; s.Seal(); }, StampRefused, true, false, -1, -1},
        {"a stamp of game 0", [](Stored& s) { s.set[6] = 0; s.Seal(); }, StampRefused, true, false, -1, -1},
        {"another version", [](Stored& s) { s.mark = "VELK_v1.9"; }, OnlyDefaults, true, false, -1, -1},
        {"a changed name code", [](Stored& s) { s.name[1] += 1; }, AsRead, true, true, -1, -1},
        {"a changed user ID", [](Stored& s) { s.idB += 1; }, AsRead, true, true, -1, -1},
        {"a changed grade of level 40", [](Stored& s) { s.scores[40] = 3; }, AsRead, false, true, 32, 63},
        {"a changed total", [](Stored& s) { s.scores[0] = 75; }, AsRead, false, true, 0, 31},
        {"a changed last block", [](Stored& s) { s.scores[9983] = 1; }, AsRead, false, true, 9952, 9983},
        {"a changed score among the last 16", [](Stored& s) { s.scores[9999] = 4; }, AsRead, false, true, -1, -1},
        {"a damaged block checksum", [](Stored& s) { s.blockSums[100] += 1; }, AsRead, false, true, 3200, 3231},
    };
    for (const Case& c : cases) {
        Stored s = Played();
        c.damage(s);
        LoadText(s.Text());
        ExpectSlots(s, c.slots, c.what);
        EXPECT_EQ(VELK_DebugMode, c.slots == AsRead ? 1 : 0) << c.what;
        if (c.freshUser) {
            EXPECT_TRUE(IsFreshUser()) << c.what;
        } else {
            ExpectIdentity(s, c.what);
        }
        if (c.scoresRead) {
            ExpectScores(s, c.zeroFrom, c.zeroTo, c.what);
        } else {
            ExpectScores(Stored(), -1, -1, c.what);
        }
    }
}

// Every text that fails one of Load's checks is kept aside by the first save over it, and
// only then; texts that pass them all, and no text at all, are simply saved over.
TEST(SavedState, ATextThatFailsAnyCheckIsKeptBeforeTheFirstSaveOverIt) {
    struct Case {
        const char* what;
        std::function<void(Stored&)> change;   // on a sealed text
        bool kept;
    };
    const Case cases[] = {
        {"as stored", [](Stored&) {}, false},
        {"another version", [](Stored& s) { s.mark = "VELK_v1.9"; }, true},
        {"a changed setting", [](Stored& s) { s.set[40] += 1; }, true},
        {"another game's stamp", [](Stored& s) { s.set[6] = 544; s.Seal(); }, true},
        {"a changed name code", [](Stored& s) { s.name[1] += 1; }, true},
        {"a changed grade of level 1", [](Stored& s) { s.scores[1] = 3; }, true},
        {"a damaged last block checksum", [](Stored& s) { s.blockSums[311] += 1; }, true},
        {"a changed score among the last 16, which no checksum covers", [](Stored& s) { s.scores[9999] = 4; }, false},
    };
    for (const Case& c : cases) {
        Stored s = Played();
        c.change(s);
        const std::string text = s.Text();
        LoadText(text);
        EXPECT_EQ(HL_KeptState, "") << c.what << ": nothing is kept before a save";
        Save();
        EXPECT_EQ(HL_KeptState, c.kept ? text : "") << c.what;
        HL_KeptState.clear();
        Save();
        EXPECT_EQ(HL_KeptState, "") << c.what << ": kept by the first save only";
    }
    LoadText("");
    Save();
    EXPECT_EQ(HL_KeptState, "") << "nothing stored";
}

TEST(SavedState, EverySlotComesBackButTheScreenshotAndOverscanSlots) {
    Stored s;
    for (int k = 0; k < 201; k++) s.set[k] = k * 1000 - 70000;
    s.set[6] = G;
    s.set[21] = 4;
    s.set[22] = 1;
    s.name[0] = 33;
    s.idA = 20240101;
    s.Seal();
    LoadText(s.Text());
    for (int k = 0; k < 201; k++) {
        int want = (k == 21 || k == 23) ? 0 : s.set[k];
        EXPECT_EQ(VELK_Set[k], want) << "slot " << k;
    }
    EXPECT_EQ(VELK_DebugMode, 1);
    EXPECT_EQ(VELK_ScreenshotMode, 0);

    // On a console the overscan slot is kept.
    Fresh();
    isConsole = 1;
    HL_SavedState = s.Text();
    Load();
    EXPECT_EQ(VELK_Set[21], s.set[21]);
    EXPECT_EQ(VELK_Set[23], 0);
}

TEST(SavedState, ConsoleDefaults) {
    Fresh();
    isConsole = 1;
    Load();
    EXPECT_EQ(VELK_Set[0], 7);
    EXPECT_EQ(VELK_Set[1], 7);
    EXPECT_EQ(VELK_Set[11], 0);
    EXPECT_EQ(VELK_Set[12], 0);
    EXPECT_EQ(VELK_Set[21], 5);
    EXPECT_EQ(VELK_Set[22], 0);
}

TEST(SavedState, AKeptIdentityWithoutADateGetsANewOneOnTopOfItsPartB) {
    Stored s = Played();
    s.idA = 0;
    s.idB = 7;
    s.Seal();
    LoadText(s.Text());
    EXPECT_EQ(VELK_UserIDA, 20250304);
    EXPECT_GE(VELK_UserIDB, 50607007);
    EXPECT_LE(VELK_UserIDB, 50608006);
    EXPECT_EQ(MyName(), String("Enter Name   "));
}

TEST(SavedState, ShortAndOddTextsKeepWhatWasRead) {
    Stored s = Played();
    for (int n = 64; n < 68; n++) s.scores[n] = 3;
    s.Seal();
    const std::string whole = s.Text();
    // Cut inside the scores: what came before is kept, checked blocks included; the rest stays 0.
    size_t cut = 0;
    for (int i = 0; i < 222 + 68; i++) cut = whole.find('|', cut) + 1;   // scores 0..65 and 2 checksums
    LoadText(whole.substr(0, cut));
    ExpectIdentity(s, "cut");
    EXPECT_EQ(VELK_Set[3], 14);
    EXPECT_EQ(VELK_Score[25], s.scores[25]);
    EXPECT_EQ(VELK_Score[63], s.scores[63]);
    EXPECT_EQ(VELK_Score[65], 3);
    EXPECT_EQ(VELK_Score[66], 0) << "the empty piece after the last bar reads 0";
    EXPECT_EQ(VELK_Score[67], 0);

    struct Case {
        std::string text;
        int slot0, slot3;
        bool freshUser;
    };
    std::string head = "VELK_v2.0|";
    const Case cases[] = {
        {"VELK_v2.0", 7, 0, true},
        {"VELK_v2.0|", 7, 0, true},
        {"VELK_v2.0|5|5|5", 7, 0, true},            // no stamp: defaults
        {"VELK_v2.0x|" + whole.substr(10), 7, 0, true},
        {"velk_v2.0|" + whole.substr(10), 7, 0, true},
        {whole.substr(0, 20), 7, 14, true},   // cut before the stamp: defaults, slot 3 as read
        {whole.substr(0, 40), 3, 14, true},   // cut after it: slots as read, no checksum to test
        {"|||||||||", 7, 0, true},
        {std::string(1 << 16, '|'), 7, 0, true},
        {std::string("VELK_v2.0\0|1|", 13), 7, 0, true},
    };
    for (const Case& c : cases) {
        LoadText(c.text);
        EXPECT_EQ(VELK_Set[0], c.slot0) << c.text.substr(0, 40);
        EXPECT_EQ(VELK_Set[3], c.slot3) << c.text.substr(0, 40);
        EXPECT_EQ(IsFreshUser(), c.freshUser) << c.text.substr(0, 40);
    }

    // Fields that are not numbers read as 0, leading blanks and signs as numbers.
    Stored odd = Played();
    std::string t = odd.Text();
    t.replace(0, t.find('|', 10), "VELK_v2.0|  +3x");   // slot 0 reads 3 ...
    LoadText(t);
    EXPECT_EQ(VELK_Set[0], 3);
    EXPECT_EQ(VELK_Set[3], 14);   // ... and the checksum still holds
    ExpectIdentity(odd, "odd");
}

TEST(SavedState, ExtremeValuesWrapInsteadOfOverflowing) {
    Fresh();
    SetDefaults();
    VELK_Set[7] = INT_MAX;
    VELK_Set[8] = INT_MAX;
    VELK_Set[9] = INT_MIN;
    VELK_UserIDA = INT_MAX;
    VELK_UserIDB = INT_MIN;
    for (int n = 0; n < 10000; n++) VELK_Score[n] = n % 2 ? INT_MAX : INT_MIN;
    Save();
    std::string saved = HL_SavedState;
    LoadText(saved);
    EXPECT_EQ(VELK_Set[7], INT_MAX);
    EXPECT_EQ(VELK_Set[9], INT_MIN);
    EXPECT_EQ(VELK_UserIDA, INT_MAX);
    EXPECT_EQ(VELK_UserIDB, INT_MIN);
    EXPECT_EQ(VELK_Score[1], INT_MAX);
    EXPECT_EQ(VELK_Score[9998], INT_MIN);
    // Numbers beyond 32 bits are held at the ends of the range: slots 7 and 8 of a whole saved
    // text, stamp included, given eleven digits. The settings checksum no longer matches, which
    // puts back only the defaulted slots; the stamp matches, so the rest is read too.
    Fresh();
    SetDefaults();
    VELK_Set[7] = 1;
    VELK_Set[8] = 2;
    VELK_Score[3] = 2;
    Save();
    std::vector<std::string> fields;
    std::string field;
    for (char c : std::string(HL_SavedState)) {
        if (c == '|') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields[1 + 7] = "99999999999";
    fields[1 + 8] = "-99999999999";
    std::string oversized;
    for (const std::string& f : fields) oversized += f + "|";
    VELK_Score[3] = 0;
    LoadText(oversized);
    EXPECT_EQ(VELK_Set[6], G) << "the stamp was read";
    EXPECT_EQ(VELK_Set[7], INT_MAX);
    EXPECT_EQ(VELK_Set[8], INT_MIN);
    EXPECT_EQ(VELK_Score[3], 2) << "the scores after the stamp were read";
}

TEST(SavedState, EverySaveStampsTheGameNumber) {
    Fresh();
    VELK_Set[6] = 12;
    Save();
    EXPECT_EQ(VELK_Set[6], G);
    EXPECT_EQ(String(HL_SavedState).Split("|")[7], String("543"));
    VELK_GameNum = 7;
    Save();
    EXPECT_EQ(String(HL_SavedState).Split("|")[7], String("7"));
}

TEST(SavedState, AFirstStartHearsAtTheDefaultVolumesAndReadsAPadPushedUpAsUp) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Reset();
    HL_Create();
    EXPECT_EQ(VELK_Set[0], 7);
    EXPECT_EQ(VELK_Set[1], 7);
    EXPECT_EQ(VELK_Set[11], 1);
    EXPECT_EQ(VELK_Set[12], 1);
    HL_SetPadConnected(0, true);
    HL_SetPadStick(0, 0, 0, 1);   // the left stick pushed up
    HL_Step(1);
    EXPECT_EQ(PlayKey(CTRL_UP, 0), 1.0f);
    EXPECT_EQ(PlayKey(CTRL_DOWN, 0), 0.0f);
    // Saved and started again: the same settings come back.
    VELK_Set[1] = 4;
    Save();
    std::string saved = HL_SavedState;
    for (int& v : VELK_Set) v = 0;
    HL_SavedState = saved;
    Load();
    EXPECT_EQ(VELK_Set[1], 4);
    EXPECT_EQ(VELK_Set[11], 1);
}
