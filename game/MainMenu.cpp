// The main menu: the picture's three panels and the hanging logo easing in over the shut
// curtains, and the main list of text entries (keys, pads and touch, one act per press),
// which leads to the world page, name entry, options, credits or out of the game.
#include "MyGame.h"

namespace {

enum Entry { START_GAME, NAME, OPTIONS, CREDITS, QUIT };

// The two forms of the main list: with the name entry (the game's own) or without it.
struct ListForm {
    float size;
    int gap;   // in landscape; portrait uses 64 for both
    int entries;
    Entry entry[5];
};
constexpr ListForm WITH_NAME = {0.75f, 40, 5, {START_GAME, NAME, OPTIONS, CREDITS, QUIT}};
constexpr ListForm WITHOUT_NAME = {1.0f, 48, 4, {START_GAME, OPTIONS, CREDITS, QUIT, QUIT}};

String Label(Entry e) {
    switch (e) {
    case START_GAME: return "Start Game";
    case NAME: return String("Name - ") + MyName();
    case OPTIONS: return "Options";
    case CREDITS: return "Credits";
    case QUIT: return "Quit";
    }
    return String();
}

int Max0(int v) { return v > 0 ? v : 0; }

// One update of the main list in either form.
void MainList(MyGame& game, const ListForm& form) {
    ResetDraw();
    SetSize(form.size, SAME_SIZE);
    const int gap = VELK_Orientation == 1 ? 64 : form.gap;
    const int shown = HasQuit == 1 ? form.entries : form.entries - 1;   // Quit comes last
    const int last = shown - 1;
    const float x = (float)jscrw * 0.25f;
    const int top = jscrh - shown * gap;
    int hit[5] = {};
    for (int i = 0; i < shown; i++) {
        const int is = i == VELK_MenuPos[1] ? 1 : 0;
        hit[i] = game.TBut(x, (float)(top + i * gap), Label(form.entry[i]), is, gap);
    }
    // A touch on another entry only moves the highlight there.
    for (int i = 0; i < shown; i++) {
        if (hit[i] == 0 || i == VELK_MenuPos[1] || kdis[0] != 0) continue;
        hit[i] = 0;
        VELK_MenuPos[1] = i;
        // Without the name entry, touching Start Game shows the selected level's page.
        if (&form == &WITHOUT_NAME && form.entry[i] == START_GAME) VELK_MenuPos[7] = (VELK_MenuPos[6] + 4) / 5;
        LockKeys();
        game.PlaySFX1(98, -1, 1, 0);
    }
    if (PlayKey(CTRL_UP, PLAYER_ANY) != 0 && VELK_MenuPos[1] > 0 && kdis[0] == 0) {
        VELK_MenuPos[1]--;
        LockKeys();
        game.PlaySFX1(98, -1, 1, 0);
    }
    if (PlayKey(CTRL_DOWN, PLAYER_ANY) != 0 && VELK_MenuPos[1] < last && kdis[0] == 0) {
        VELK_MenuPos[1]++;
        LockKeys();
        game.PlaySFX1(98, -1, 1, 0);
    }
    if (PlayKey(CTRL_B1, PLAYER_ANY) != 0 && VELK_MenuPos[1] >= 0 && VELK_MenuPos[1] <= last) hit[VELK_MenuPos[1]] = 1;
    if (mdAll == 0 && PlayKey(CTRL_UP, PLAYER_ANY) == 0 && PlayKey(CTRL_DOWN, PLAYER_ANY) == 0 &&
        PlayKey(CTRL_B1, PLAYER_ANY) == 0 && PlayKey(CTRL_B2, PLAYER_ANY) == 0)
        kdis[0] = 0;
    for (int i = 0; i < shown; i++) {
        if (hit[i] == 0 || kdis[0] != 0) continue;
        LockKeys();
        game.PlaySFX1(99, -1, 1, 0);
        switch (form.entry[i]) {
        case START_GAME: VELK_MenuPos[0] = 2; break;
        case NAME:
            VELK_OptCred = 3;
            VELK_MenuPos[47] = 0;
            break;
        case OPTIONS:
            VELK_OptCred = 1;
            VELK_MenuPos[47] = 128;
            break;
        case CREDITS: VELK_OptCred = 2; break;
        case QUIT: Error(""); // ends the program here, status 0, nothing saved
        }
    }
}

}  // namespace

int MyGame::MainMenu() {
    SetCLSCol(80, 140, 80, 1.0f);
    const int BarWide = VELK_MenuPos[10];
    if (VELK_MenuPos[10] < 140) VELK_MenuPos[10] += 4;
    if (VELK_MenuPos[10] > 140) VELK_MenuPos[10] = 140;

    // The picture in three panels, sliding in from above, the left and below.
    ResetDraw();
    SetSize(0.85f, SAME_SIZE);
    auto away = [BarWide](int rest) { return (float)(8 * Max0(rest - BarWide)); };
    const float cx = (float)(jscrw / 2), cy = (float)(jscrh / 2);
    DrawImg(68, cx, cy - away(140), 0);
    DrawImg(68, cx - away(120), cy, 2);
    DrawImg(68, cx, cy + away(100), 1);

    ResetDraw();   // the shut stage curtains round the picture
    DrawImg(50, cx + 480, cy, 0);
    DrawImg(50, cx - 480, cy, 0);
    DrawImg(50, cx, -420, 0);

    if (VELK_MenuPos[0] == 2) {
        const int t = Menu_World();
        if (t >= 0) {
            Goto(11, t);
            GuessControlMethod();
        }
    }
    ResetDraw();
    if (VELK_MenuPos[0] == 1) {
        if (VELK_AllowName == 0) Menu_A();
        if (VELK_AllowName == 1) Menu_A_Plus();
    }

    ResetDraw();   // the logo hangs on its string, lower and smaller in portrait
    const bool portrait = VELK_Orientation == 1;
    SetSize(portrait ? 0.35f : 0.4f, SAME_SIZE);
    DrawStick(69, jscrw / 2, ((portrait ? 20 : 16) - Max0(100 - BarWide)) * 8, 0, 2.0f, -1);
    return 0;
}

int MyGame::Menu_A_Plus() {
    MainList(*this, WITH_NAME);
    return 0;
}

int MyGame::Menu_A() {
    MainList(*this, WITHOUT_NAME);
    return 0;
}

int MyGame::TBut(float x, float y, const String& txt, int is, int gap) {
    int w = 0;
    if (is == 0) w = Text(x, y, txt, 0, 1, 0, 0);
    if (is == 1) w = Text(x, y, String("> ") + txt, 0, 1, 0, 0);
    const int half = (gap - 8) / 2;
    return MouseIn(x, y - (float)half, (float)w - x, (float)(gap - 8));
}
