// The arcade name entry: the character steps and their repeat, the cursor moves and their
// latch, and finishing by any of its ways, which saves and asks for a score send.
#include <gtest/gtest.h>
#include <climits>
#include <string>
#include "Headless.h"
#include "Velk.h"

namespace {

enum { KeyEnter = 13, KeyEscape = 27, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDn = 40, KeyZ = 90, KeyX = 88,
       KeyV = 86 };

void Fresh() {
    HL_Reset();
    for (int& v : VELK_Username) v = 0;
    for (int& v : kdis) v = 0;
    VELK_MenuPos[47] = 0;
    VELK_OptCred = 3;
    VELK_ForceSend = 0;
    VELK_GameNum = 543;
}

// One update of the screen as the game runs it: input sampled, then the screen.
void Update();

// The screen just opened, nothing held yet.
void Opened() {
    Fresh();
    Update();
}

// One update of the screen as the game runs it: input sampled, then the screen.
void Update() {
    HL_AdvanceTime(17);
    Sprtup = 0;
    UpdateWorld();
    EnterName(0);
}

void Release() {
    for (int key : {KeyEnter, KeyEscape, KeyLeft, KeyUp, KeyRight, KeyDn, KeyZ, KeyX, KeyV}) HL_SetKey(key, false);
    HL_SetMouse(0, 0, false);
    Update();
}

// Presses a key for one update and releases it.
void Press(int key) {
    HL_SetKey(key, true);
    Update();
    HL_SetKey(key, false);
    Update();
}

std::string Name() {
    std::string s;
    for (int i = 0; i < 13; i++) s += (char)(VELK_Username[i] + 32);
    return s;
}

}  // namespace

TEST(NameEntry, HoldingDownRepeatsAfterThirtyThenFifteenThenEveryTwo) {
    Opened();
    HL_SetKey(KeyDn, true);
    std::string seen;
    std::vector<int> when;
    int last = VELK_Username[0];
    for (int u = 0; u < 60; u++) {
        Update();
        if (VELK_Username[0] != last) {
            last = VELK_Username[0];
            seen += (char)(last + 32);
            when.push_back(u);
        }
    }
    EXPECT_EQ(seen.substr(0, 10), "9876543210");
    const std::vector<int> want = {0, 30, 45, 47, 49, 51, 53, 55, 57, 59};
    EXPECT_EQ(when, want);
    // Letting go and pressing again starts over with the long wait.
    HL_SetKey(KeyDn, false);
    Update();
    HL_SetKey(KeyDn, true);
    Update();
    const int first = VELK_Username[0];
    for (int u = 0; u < 29; u++) Update();
    EXPECT_EQ(VELK_Username[0], first);
    Update();
    EXPECT_NE(VELK_Username[0], first);
}

TEST(NameEntry, UpAndDownWalkTheCharacterSet) {
    // Each press steps once: the code a press leads to, from a given code.
    auto C = [](char c) { return c - 32; };   // ' ' is the blank
    struct Case {
        int key;
        int from, to;
    };
    const Case cases[] = {
        {KeyUp, C(' '), C('A')}, {KeyUp, C('Z'), C('[')}, {KeyUp, C('`'), C('a')}, {KeyUp, C('z'), C('{')},
        {KeyUp, C('~'), C('A')}, {KeyUp, C('!'), C('"')}, {KeyUp, C('>'), C(' ')}, {KeyUp, C('@'), C('A')},
        {KeyUp, C('9'), C(':')},
        {KeyDn, C(' '), C('9')}, {KeyDn, C('0'), C('/')}, {KeyDn, C('!'), C('~')}, {KeyDn, C('A'), C('@')},
        {KeyDn, C('@'), C(' ')}, {KeyDn, C('~'), C('}')},
        // Outside the set a code steps by one like any other, into the set or out of it.
        {KeyUp, 95, 96}, {KeyDn, 95, 94}, {KeyDn, 100, 99}, {KeyUp, 128, 129}, {KeyDn, 168, 167},
        {KeyUp, -1, 0}, {KeyUp, -2, -1}, {KeyDn, -5, -6},
        // A step past either end of the Int range starts from the blank the code is shown as.
        {KeyUp, INT_MAX, C('A')}, {KeyDn, INT_MIN, C('9')}, {KeyDn, INT_MAX, INT_MAX - 1}, {KeyUp, INT_MIN, INT_MIN + 1},
    };
    for (const Case& c : cases) {
        Opened();
        VELK_MenuPos[47] = 4;
        VELK_Username[4] = c.from;
        Press(c.key);
        EXPECT_EQ(VELK_Username[4], c.to) << (c.key == KeyUp ? "up" : "down") << " from " << c.from;
    }
    // Up from the blank runs through "A" .. "~" (62 characters) and back to "A".
    Opened();
    std::string walk;
    for (int i = 0; i < 63; i++) {
        Press(KeyUp);
        walk += (char)(VELK_Username[0] + 32);
    }
    EXPECT_EQ(walk, "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~A");
    // Both held: down acts, up waits.
    Opened();
    HL_SetKey(KeyUp, true);
    HL_SetKey(KeyDn, true);
    Update();
    EXPECT_EQ(VELK_Username[0], '9' - 32);
}

TEST(NameEntry, CursorMovesWrapsClearsAndStepsOn) {
    struct Case {
        const char* what;
        int cursor;
        int key;
        const char* name;   // before (13 characters)
        int wantCursor;
        const char* wantName;
    };
    const Case cases[] = {
        {"left", 5, KeyLeft, "ABCDEFGHIJKLM", 4, "ABCDEFGHIJKLM"},
        {"left at 0 wraps", 0, KeyLeft, "ABCDEFGHIJKLM", 12, "ABCDEFGHIJKLM"},
        {"right", 5, KeyRight, "ABCDEFGHIJKLM", 6, "ABCDEFGHIJKLM"},
        {"right at 12 wraps", 12, KeyRight, "ABCDEFGHIJKLM", 0, "ABCDEFGHIJKLM"},
        {"clear", 5, KeyX, "ABCDEFGHIJKLM", 4, "ABCDE GHIJKLM"},
        {"clear at 0 stays", 0, KeyX, "ABCDEFGHIJKLM", 0, " BCDEFGHIJKLM"},
        {"step on carries into a blank", 2, KeyZ, "SAM          ", 3, "SAMM         "},
        {"step on keeps a set slot", 1, KeyZ, "SAM          ", 2, "SAM          "},
        {"step on at 12 stays", 12, KeyZ, "ABCDEFGHIJKLM", 12, "ABCDEFGHIJKLM"},
    };
    for (const Case& c : cases) {
        Opened();
        for (int i = 0; i < 13; i++) VELK_Username[i] = c.name[i] - 32;
        VELK_MenuPos[47] = c.cursor;
        Press(c.key);
        EXPECT_EQ(VELK_MenuPos[47], c.wantCursor) << c.what;
        EXPECT_EQ(Name(), c.wantName) << c.what;
        EXPECT_EQ(VELK_OptCred, 3) << c.what;
    }
}

TEST(NameEntry, AMoveActsOncePerPressAndOnlyOnePerUpdate) {
    Opened();
    VELK_MenuPos[47] = 6;
    HL_SetKey(KeyRight, true);
    for (int i = 0; i < 20; i++) Update();
    EXPECT_EQ(VELK_MenuPos[47], 7);
    Release();
    HL_SetKey(KeyLeft, true);
    HL_SetKey(KeyRight, true);
    HL_SetKey(KeyX, true);
    Update();
    EXPECT_EQ(VELK_MenuPos[47], 6) << "left acted, right and clear waited on the latch";
    EXPECT_EQ(VELK_Username[6], 0);
    Release();
    // A cursor left out of range by another screen sharing the slot starts at the first box.
    VELK_MenuPos[47] = 40;
    Press(KeyUp);
    EXPECT_EQ(VELK_MenuPos[47], 0);
    EXPECT_EQ(VELK_Username[0], 'A' - 32);
}

TEST(NameEntry, PointerPicksABoxAndStepsWithTheArrows) {
    Opened();
    // Before the first render virtual units are device pixels; box n is centred at
    // (208 + 32n, 300), the cursor's box 8 higher, its arrows 60 above and below it.
    HL_SetMouse(208 + 32 * 7, 300, true);
    Update();
    EXPECT_EQ(VELK_MenuPos[47], 7);
    Release();
    HL_SetMouse(208 + 32 * 7 - 8, 292 - 60, true);
    Update();
    EXPECT_EQ(VELK_Username[7], 'A' - 32);
    for (int i = 0; i < 30; i++) Update();
    EXPECT_EQ(VELK_Username[7], 'B' - 32) << "a held arrow repeats like a held key";
    Release();
    HL_SetMouse(208 + 32 * 7 - 8, 292 + 60, true);
    Update();
    EXPECT_EQ(VELK_Username[7], 'A' - 32);
    Release();
    EXPECT_EQ(VELK_OptCred, 3);
}

TEST(NameEntry, EveryWayOfFinishingSavesAndAsksForASend) {
    struct Case {
        const char* what;
        int key;        // 0: the Finish button is tapped
    };
    const Case cases[] = {
        {"Enter", KeyEnter}, {"back", KeyEscape}, {"fourth button", KeyV}, {"Finish button", 0},
    };
    for (const Case& c : cases) {
        Opened();
        const char* sam = "SAM";
        for (int i = 0; i < 3; i++) VELK_Username[i] = sam[i] - 32;
        VELK_MenuPos[47] = 2;
        Update();
        if (c.key) HL_SetKey(c.key, true);
        else HL_SetMouse(48, 38, true);
        Update();
        EXPECT_EQ(VELK_OptCred, 0) << c.what;
        EXPECT_EQ(VELK_ForceSend, 1) << c.what;
        EXPECT_EQ(HL_SaveCount, 1) << c.what;
        EXPECT_EQ(VELK_MenuPos[47], 2) << c.what << ": Enter does not step on";
        EXPECT_EQ(Name(), "SAM          ") << c.what;
        EXPECT_EQ(kdis[0], 1) << c.what << ": keys locked";
        std::vector<String> fields = String(HL_SavedState).Split("|");
        ASSERT_GT(fields.size(), 205u);
        EXPECT_EQ(fields[203], String(51)) << "S";
        EXPECT_EQ(fields[204], String(33)) << "A";
        EXPECT_EQ(fields[205], String(45)) << "M";
    }
    // Unchanged fresh name: still saved, still a send asked for (which then refuses to go).
    Opened();
    NewUser();
    Press(KeyEnter);
    EXPECT_EQ(HL_SaveCount, 1);
    EXPECT_EQ(VELK_ForceSend, 1);
    EXPECT_EQ(MyName(), String("Enter Name   "));
}

TEST(NameEntry, NameAndUserIdAsTheBoardShowsThem) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"Name", "Enter Name   "},
        {"Name!", "Name!        "},   // a character in slot 4: shown as it is
        {"    Name", "    Name     "},
    };
    for (const Case& c : cases) {
        for (int& v : VELK_Username) v = 0;
        for (int i = 0; c.name[i]; i++) VELK_Username[i] = c.name[i] - 32;
        EXPECT_EQ(MyName(), String(c.shown)) << c.name;
    }
    VELK_UserIDA = 20240101;
    VELK_UserIDB = 7;
    EXPECT_EQ(MyUserID(), String("20240101000000007"));
}

TEST(NameEntry, ScreenLayout) {
    Opened();
    VELK_Font = 64;   // a font slot, so characters are recorded (no picture is needed for that)
    VELK_ImgD[64] = 112;
    VELK_ImgD[81] = 64;
    VELK_ImgD[90] = 16;
    VELK_Username[0] = 'A' - 32;
    VELK_Username[1] = 'B' - 32;
    VELK_MenuPos[47] = 1;
    Update();
    int tiles = 0, boxes = 0, finish = 0, arrows = 0;
    std::vector<std::array<float, 3>> glyphs;   // x, y, frame of the boxes' characters
    for (int i = 0; i < Sprtup; i++) {
        const float* r = &VELK_Draw[i * CMD_FLOATS];
        const int kind = (int)r[9];
        if (kind == CMD_IMAGE && r[10] == 81) {
            tiles++;
            EXPECT_EQ(r[13], 48);
            EXPECT_FLOAT_EQ(r[0], 0.2f);
        }
        if (kind == CMD_RECT) {
            const int n = boxes++;
            const bool cursor = n == 1;
            SCOPED_TRACE(n);
            EXPECT_EQ(r[11], 400 - 192 + 32 * n - 16);
            EXPECT_EQ(r[12], cursor ? 300 - 8 - 16 : 300 - 16);
            EXPECT_EQ(r[13], 30);
            EXPECT_EQ(r[14], 30);
            EXPECT_EQ(r[1], cursor ? 100 : 180);
            EXPECT_EQ(r[2], cursor ? 200 : 100);
            EXPECT_EQ(r[3], cursor ? 100 : 0);
            EXPECT_FLOAT_EQ(r[0], cursor ? 0.75f : 0.5f);
        }
        if (kind == CMD_IMAGE && r[10] == 64 && r[12] >= 280 && r[12] <= 300) glyphs.push_back({r[11], r[12], r[13]});
        if (kind == CMD_IMAGE && r[10] == 64 && r[6] == 90) arrows++;
        if (kind == CMD_IMAGE && r[10] == 90) {
            finish++;
            EXPECT_EQ(r[11], 48);
            EXPECT_EQ(r[12], 38);
            EXPECT_EQ(r[13], 11);
            EXPECT_FLOAT_EQ(r[4], 0.75f);
        }
    }
    EXPECT_EQ(tiles, 16 * 15);
    EXPECT_EQ(boxes, 13);
    EXPECT_EQ(finish, 1);
    EXPECT_EQ(arrows, 2) << "the cursor's two arrows, turned a quarter";
    ASSERT_GE(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0], (std::array<float, 3>{208 + 8, 300 - 8, 33}));
    EXPECT_EQ(glyphs[1], (std::array<float, 3>{240 + 8, 292 - 8, 34}));
}
