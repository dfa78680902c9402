// The scrambling of submissions: the key table from the game number and keyword, and the
// running shift over the codes 32..123.
#include <gtest/gtest.h>
#include <climits>
#include <cstdint>
#include "Velk.h"

namespace {

String Units(std::initializer_list<int> codes) {
    std::u16string s;
    for (int c : codes) s.push_back((char16_t)c);
    return String(s.data(), (int)s.size());
}

void KeyWith(const String& keyword, int game) {
    for (int& e : VELK_Scramble) e = 0;
    VELK_GameNum = 0;
    SetKeyword(keyword);
    SetGameNumber(game);
}

}  // namespace

TEST(Scramble, TableFromKeywordAndGameNumber) {
    KeyWith("Brindle", 543);
    EXPECT_EQ(VELK_Scramble[0], (66 + 543) % 92);       // "B"
    EXPECT_EQ(VELK_Scramble[1], (114 + 1 + 543) % 92);  // "r"
    EXPECT_EQ(VELK_Scramble[7], (66 + 7 + 543) % 92);   // the keyword repeats
    SetGameNumber(-543);
    EXPECT_EQ(VELK_GameNum, 543);
    // Only the first 64 characters of a long keyword count.
    String sixtyFour;
    for (int i = 0; i < 64; i++) sixtyFour = sixtyFour + "A";
    KeyWith(sixtyFour + "zzz", 9);
    int first[64];
    std::copy(VELK_Scramble, VELK_Scramble + 64, first);
    KeyWith(sixtyFour + "q", 9);
    EXPECT_TRUE(std::equal(first, first + 64, VELK_Scramble));
}

TEST(Scramble, GameNumbersAtTheTopOfTheIntRange) {
    const String keyword = Units({0xFFFF, 'B', 0x263A, ' '});
    struct Case {
        int given;
        int64_t number;   // the game number the table is keyed by
    } cases[] = {
        {INT_MAX, INT_MAX}, {INT_MAX - 1, INT_MAX - 1}, {INT_MAX - 63, INT_MAX - 63},
        {INT_MAX - 0xFFFF - 63, INT_MAX - 0xFFFF - 63}, {-INT_MAX, INT_MAX}, {INT_MIN + 1, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        KeyWith(keyword, c.given);
        EXPECT_EQ(VELK_GameNum, c.number);
        for (int m = 0; m < 64; m++) EXPECT_EQ(VELK_Scramble[m], (keyword[m % 4] + m + c.number) % 92) << m;
    }
    // The lowest Int has no positive counterpart: it stays below 1 and leaves the table alone.
    KeyWith(keyword, INT_MIN);
    for (int e : VELK_Scramble) EXPECT_EQ(e, 0);
}

TEST(Scramble, WithoutKeyOrGameNumberTheTableIsKept) {
    KeyWith("", 543);
    for (int e : VELK_Scramble) EXPECT_EQ(e, 0);
    EXPECT_EQ(Scramble(Units({'S', 'a', 'm', 9, 124, 200, '{', ' '})), String("Sam   { "));
    KeyWith("Brindle", 0);
    for (int e : VELK_Scramble) EXPECT_EQ(e, 0);
    KeyWith("Brindle", 543);
    const int kept = VELK_Scramble[5];
    SetKeyword("");
    EXPECT_EQ(VELK_Scramble[5], kept);
}

TEST(Scramble, RunningShiftWorkedByHand) {
    KeyWith("A", 1);   // entry m is (66 + m) mod 92
    // Position 0 shifts by 66, position 1 by 66 + 67 = 133 -> 41.
    EXPECT_EQ(Scramble("  "), String("bI"));
    // "!" (1) at position 0: 1 + 66 = 67 -> code 99; "{" (91) at position 1: 91 + 41 = 132 -> 40 -> "H".
    EXPECT_EQ(Scramble("!{"), String("cH"));
    EXPECT_EQ(Scramble(""), String(""));
}

TEST(Scramble, CharactersOutsideTheRangeCountAsBlanks) {
    KeyWith("G caurc nKWck Nqzq", 543);
    const String blank = Scramble("ab cd");
    for (int code : {124, 125, 126, 127, 200, 0x263A, 10, 0}) {
        String odd = Scramble(Units({'a', 'b', code, 'c', 'd'}));
        EXPECT_EQ(odd, blank) << "code " << code;
    }
}

TEST(Scramble, LongTextsWrapTheTableAndKeepTheTotal) {
    KeyWith("G caurc nKWck Nqzq BxboU ij dca ieJeTQ.", 543);
    String blanks;
    for (int i = 0; i < 200; i++) blanks = blanks + " ";
    const String out = Scramble(blanks);
    ASSERT_EQ(out.Length(), 200);
    // Over blanks each step's change is the table entry used there, with no reset at 64.
    for (int i = 1; i < 200; i++) EXPECT_EQ(((out[i] - out[i - 1]) % 92 + 92) % 92, VELK_Scramble[i % 64]) << i;
    for (int i = 0; i < 200; i++) {
        EXPECT_GE(out[i], 32);
        EXPECT_LE(out[i], 123);
    }
    EXPECT_EQ(Scramble(blanks), out);
}

TEST(Scramble, TheGamesWorkedPayload) {
    KeyWith("G caurc nKWck Nqzq BxboU ij dca ieJeTQ. Ujob ot qcC lQhs farq NihI6 jww I5qc BExddx.", 543);
    const String payload = "20240101093015123{SAM          {0543{0001{0000{8{8{VELK{";
    ASSERT_EQ(payload.Length(), 56);
    EXPECT_EQ(Scramble(payload), String("p*,-=PSr&zpv-UHd.78rI.NU(Ed:Up.c<bh.-O> 9U>fM(TWzf]&PxTm"));
}
