// The player's identity: a fresh user from the clock, and the name and user ID texts.
#include <gtest/gtest.h>
#include "Headless.h"
#include "Velk.h"

namespace {

// Stores each character as its code minus 32 and zeroes all 16 slots first. At most 16 characters
// are taken.
void SetName(const char* name) {
    for (int i = 0; i < 16; i++) VELK_Username[i] = 0;
    for (int i = 0; name[i] && i < 16; i++) VELK_Username[i] = name[i] - 32;
}

}  // namespace

TEST(Identity, FreshUserFromTheClock) {
    HL_Reset();
    // Part A becomes the date as yyyymmdd: 20240101. Part B becomes hhmmss × 1000 plus a value
    // from 0 to 999: 093015 gives 93015000..93015999.
    HL_SetDate({2024, 1, 1, 9, 30, 15, 0});
    VELK_UserIDB = 0;
    NewUser();
    EXPECT_EQ(VELK_UserIDA, 20240101);
    EXPECT_GE(VELK_UserIDB, 93015000);
    EXPECT_LE(VELK_UserIDB, 93015999);
    EXPECT_EQ(MyName(), String("Enter Name   "));
    // These are 'N', 'a', 'm', 'e' minus 32, and the rest stay zero. MyName shows this stored name
    // as "Enter Name" padded to 13.
    const int codes[4] = {46, 65, 77, 69};
    for (int i = 0; i < 4; i++) EXPECT_EQ(VELK_Username[i], codes[i]);
    for (int i = 4; i < 16; i++) EXPECT_EQ(VELK_Username[i], 0);
}

TEST(Identity, NewUserAddsToAKeptPartB) {
    HL_Reset();
    HL_SetDate({2024, 12, 31, 23, 59, 59, 0});
    // A part B of 5 is added in: 235959000 + 5 at the least, 235959999 + 5 at the most.
    VELK_UserIDB = 5;
    NewUser();
    EXPECT_EQ(VELK_UserIDA, 20241231);
    EXPECT_GE(VELK_UserIDB, 235959005);
    EXPECT_LE(VELK_UserIDB, 235960004);
}

TEST(Identity, NameIsThirteenCharacters) {
    // The name is always 13 characters, padded with spaces. Only the exact stored name "Name" is
    // shown as "Enter Name"; "Names" is shown as it is.
    struct Case { const char* codes; const char* shown; } cases[] = {
        {"SAM", "SAM          "},
        {"Name", "Enter Name   "},
        {"Names", "Names        "},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLM"},   // codes 13..15 are kept but never shown
        {"", "             "},
    };
    for (const Case& c : cases) {
        SetName(c.codes);
        EXPECT_EQ(MyName(), String(c.shown)) << c.codes;
    }
}

TEST(Identity, UserIdIsSeventeenDigits) {
    // Part A is written as 8 digits and part B zero-padded to 9, so 7 becomes 000000007.
    struct Case { int a, b; const char* id; } cases[] = {
        {20240101, 93015123, "20240101093015123"},
        {20240101, 7, "20240101000000007"},
        {0, 0, "00000000000000000"},
        {20241231, 235959999, "20241231235959999"},
    };
    for (const Case& c : cases) {
        VELK_UserIDA = c.a;
        VELK_UserIDB = c.b;
        EXPECT_EQ(MyUserID(), String(c.id)) << c.id;
    }
}

TEST(Identity, AKeptPartBNearTheTopWrapsInsteadOfOverflowing) {
    HL_Reset();
    HL_SetDate({2024, 1, 1, 23, 0, 0, 0});
    // 230000000 plus 2147483000 exceeds the largest int; the sum must wrap to a negative value.
    VELK_UserIDB = 2147483000;
    NewUser();   // UBSan would stop here on a signed overflow
    EXPECT_LT(VELK_UserIDB, 0);
}

TEST(Identity, AnyStoredCodeGivesThirteenCharacters) {
    SetName("");
    VELK_Username[0] = 2147483647;
    VELK_Username[1] = -2147483647 - 1;
    VELK_Username[2] = -32;
    EXPECT_EQ(MyName().Length(), 13);
}
