// The arcade name entry: 13 boxes over a drifting tiled backdrop; up and down step the
// character under the cursor with a speeding repeat, left and right move the cursor, and
// finishing saves the name and asks the game to send the scores. The edited name is
// VELK_Username itself, so every change is live; the cursor is VELK_MenuPos[47].
#include "Identity.h"
#include <climits>
#include "Controls.h"
#include "Draw.h"
#include "Housekeeping.h"
#include "Inks.h"
#include "ShellBackdrop.h"
#include "Sound.h"
#include "State.h"
#include "Text.h"

namespace {

constexpr int Slots = 13;
constexpr int FirstRepeat = 30;   // updates before the second step of a held up or down
constexpr int RepeatCut = 15;     // each later wait is this much shorter ...
constexpr int FastRepeat = 2;     // ... down to one step every 2 updates

bool Held(int control) { return PlayKey(control, PLAYER_ANY) != 0; }

// One step down or up through the character set: blank, then "9" .. "!" and "~" .. "@"
// going down; "A" .. "~" and round again going up, with "!" .. ">" leading to the blank.
// A code from a stored text may lie outside the set and steps by one all the same; only a
// step past either end of the Int range starts from the blank the code is shown as, rather
// than overflow.
int StepDown(int code) {
    int next = (code == INT_MIN ? 0 : code) - 1;
    if (next == -1) next = 25;
    if (next == 0) next = 94;
    if (next == 31) next = 0;
    return next;
}

int StepUp(int code) {
    int next = (code == INT_MAX ? 0 : code) + 1;
    if (next == 95) next = 1;
    if (next == 1) next = 33;
    if (next == 31) next = 0;
    return next;
}

// Arms the repeat: the next step waits kdis[2] updates, and each wait is shorter than the last.
void Stepped() {
    kdis[1] = kdis[2];
    kdis[2] -= RepeatCut;
    if (kdis[2] < FastRepeat) kdis[2] = FastRepeat;
    PlaySFX(98, -1, 1, 0);
}

void Moved() {
    PlaySFX(98, -1, 1, 0);
    kdis[0] = 1;
}

}  // namespace

int EnterName(int lit) {
    static const String title = "Enter Your Name";
    static const String upArrow = ">";
    static const String downArrow = "<";
    static const String finish = "Finish";
    static const String finishIcon = String("\xAC") + "I";   // the icon of control 13
    int& cursor = VELK_MenuPos[47];
    // The slot is shared with the options screen: never index the name outside its 13 codes.
    if (cursor < 0 || cursor >= Slots) cursor = 0;

    ShellBackdrop(lit);
    const int controls[9] = {CTRL_B1, CTRL_B2, CTRL_B3, CTRL_B4, CTRL_BACK, CTRL_UP, CTRL_LEFT, CTRL_RIGHT, CTRL_DOWN};
    bool any = false;
    for (int c : controls) any = any || Held(c);
    if (!any) kdis[0] = 0;

    SetSize(1.25f, SAME_SIZE);
    Text((float)(jscrw / 2), (float)(jscrh / 2 - 128), title, 1, 1, 0, 0);

    bool upTap = false, downTap = false;
    for (int n = 0; n < Slots; n++) {
        const float x = (float)(jscrw / 2 - 192 + 32 * n);
        float y = (float)(jscrh / 2);
        SetCol(180, 100, 0, 0.5f);
        SetSize(1, SAME_SIZE);
        if (n == cursor) {
            y -= 8;
            SetCol(100, 200, 100, 0.75f);
        }
        Rect(x - 16, y - 16, 30, 30, 0, 0);
        SetCol(255, 255, 255, 1);
        if (MouseIn(x - 16, y - 16, 30, 30) && mdAll >= 1) cursor = n;
        int code = VELK_Username[n];
        if (code < 0 || code > 128) code = 0;
        DrawImg(VELK_Font, x + 8, y - 8, code);
        if (n == cursor) {
            SetRot(90);
            Text(x, y - 60, upArrow, 1, 1, 0, 0);
            Text(x, y + 60, downArrow, 1, 1, 0, 0);
            if (kdis[0] == 0 && MouseIn_Centered(x - 8, y - 60, 64, 40)) upTap = true;
            if (kdis[0] == 0 && MouseIn_Centered(x - 8, y + 60, 64, 40)) downTap = true;
            SetRot(0);
        }
    }

    kdis[1] -= 1;
    if (kdis[1] < 1) kdis[1] = 0;
    if (!Held(CTRL_UP) && !Held(CTRL_DOWN) && !upTap && !downTap) {
        kdis[1] = 0;
        kdis[2] = FirstRepeat;
    }
    if ((Held(CTRL_DOWN) || downTap) && kdis[1] == 0) {
        const int next = StepDown(VELK_Username[cursor]);
        Stepped();
        VELK_Username[cursor] = next;
    }
    if ((Held(CTRL_UP) || upTap) && kdis[1] == 0) {
        const int next = StepUp(VELK_Username[cursor]);
        Stepped();
        VELK_Username[cursor] = next;
    }

    // At most one of move, clear and step on per update: each sets the latch the next tests.
    if (Held(CTRL_LEFT) && kdis[0] == 0) {
        cursor -= 1;
        Moved();
    }
    if (Held(CTRL_RIGHT) && kdis[0] == 0) {
        cursor += 1;
        Moved();
    }
    if (Held(CTRL_B2) && kdis[0] == 0) {
        VELK_Username[cursor] = 0;
        cursor -= 1;
        if (cursor < 0) cursor = 0;
        Moved();
    }
    // Enter is one of the keys of the first button, but it finishes rather than steps on.
    if (Held(CTRL_B1) && KeyDown(13) == 0 && kdis[0] == 0) {
        const int carried = VELK_Username[cursor];
        cursor += 1;
        if (cursor > Slots - 1) cursor = Slots - 1;
        Moved();
        if (VELK_Username[cursor] == 0) VELK_Username[cursor] = carried;
    }
    if (cursor < 0) cursor = Slots - 1;
    if (cursor > Slots - 1) cursor = 0;

    SetSize(0.75f, SAME_SIZE);
    const bool tapped = Button(90, 48, 38, 11) != 0;
    KeyPadMouse = Millisecs() % 2000 <= 999 ? 1 : 0;
    SetSize(0.5f, SAME_SIZE);
    Text(48, 84, finish, 1, 1, 0, 0);
    Text(48, 66, finishIcon, 1, 1, 0, 0);

    if (kdis[0] == 0 && (Held(CTRL_B4) || Held(CTRL_BACK) || KeyDown(13) != 0 || tapped)) {
        VELK_ForceSend = 1;
        VELK_OptCred = 0;
        PlaySFX(99, -1, 1, 0);
        LockKeys();
        Save();
    }
    return 0;
}
