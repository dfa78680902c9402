// Load over any stored text: no crash, no sanitizer report, and whatever it rebuilds comes
// back unchanged through a Save and a Load (but the game-number stamp, which Save writes, and
// the screenshot slot, which Load clears). Then the game starts on that text and runs a few
// hundred updates and renders through the menu, the options, the credits, the world page and
// play, on the desktop and as a console, so no value Load lets in can make a later update or
// render fault.
// Every input starts from the program's start, so a finding replays on its own.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include "StartValues.h"
#include "Touch.h"

namespace {

struct Snapshot {
    int set[201], name[16], idA, idB, scores[10000];
    void Take() {
        std::memcpy(set, VELK_Set, sizeof set);
        std::memcpy(name, VELK_Username, sizeof name);
        idA = VELK_UserIDA;
        idB = VELK_UserIDB;
        std::memcpy(scores, VELK_Score, sizeof scores);
        set[6] = 0;
        set[23] = 0;
    }
    bool operator==(const Snapshot& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

Snapshot first, second;

enum Key { ENTER = 13, ESCAPE = 27, LEFT = 37, RIGHT = 39, DOWN = 40, JUMP = 90, F1 = 112, F2 = 113 };

void Hold(int key, int updates) {
    HL_SetKey(key, true);
    HL_Step(updates);
    HL_SetKey(key, false);
}

// Each row of the options stepped both ways and confirmed, and a switch flipped by the pointer.
void Options() {
    VELK_OptCred = 1;   // as the main list opens them
    VELK_MenuPos[47] = 128;
    for (int row = 0; row < 9; row++) {
        for (int key : {LEFT, RIGHT, LEFT, ENTER}) Hold(key, 1);
        HL_Step(1);
        Hold(DOWN, 1);
    }
    Touch((float)(jscrw / 2 + 72), (float)(6 * 116 + VELK_MenuPos[48]));
    Hold(ESCAPE, 1);
    HL_Step(1);
}

// From start-up on the stored text: about 240 updates, each followed by a render.
void Run() {
    for (int i = 0; i < 200 && VELK_Loader > 0; i++) HL_Step(1);
    for (int key : {F1, F2, F1}) Hold(key, 1);
    HL_Step(1);
    Options();
    VELK_OptCred = 2;   // the credits, with the play count
    HL_Step(5);
    VELK_OptCred = 0;

    VELK_MenuPos[0] = 2;   // the world page
    HL_Step(20);
    Touch((float)(jscrw - 38), 72);

    Goto(11, -1);   // play
    HL_Step(2);
    HL_SetPadConnected(0, true);
    HL_SetPadStick(0, 0, 0.7f, -0.5f);
    HL_SetKey(RIGHT, true);
    for (int i = 0; i < 4; i++) {
        HL_Step(15);
        Touch((float)(jscrw / 2), (float)jscrh);
        Hold(i % 2 == 0 ? JUMP : F2, 2);
    }
    HL_SetKey(RIGHT, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static StartValues start = [] {
        StartValues s;
        s.Take();
        return s;
    }();
    const std::string text((const char*)data, size);

    // Once per input: what follows depends on the input alone.
    start.Restore();
    HL_Reset();
    VELK_GameNum = 543;
    HL_SavedState = text;
    Load();
    first.Take();
    Save();
    Load();
    second.Take();
    if (!(first == second)) std::abort();

    HL_SetDeviceSize(800, 600);
    HL_SavedState = text;
    HL_Create();
    Run();
    // A console keeps a stored overscan of any size.
    SetConsole(1);
    HL_SavedState = text;
    Load();
    Options();
    return 0;
}
