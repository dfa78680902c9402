// The pause layer over play: the pause control and the corner button with their latches, the
// music paused with the game, the pause screen's rings, title and sliding icon column (quit,
// resume, options), and the start of the end-of-game sequence.
#include <cmath>
#include "Velk.h"

namespace {

enum { PAUSE_QUIT = 0, PAUSE_RESUME = 1, PAUSE_OPTIONS = 2 };

// The small button in the top-left corner while the game runs.
void PauseButton() {
    ResetDraw();
    SetSize(0.4f, SAME_SIZE);
    Alpha(KeyPadMouse < 2 ? 0.1f : 0.5f);
    if (VELK_ScreenshotMode == 0) DrawImg(90, 24, 24, 0);
    if (MouseIn_Radius(0, 0, 48) && mdis[0] == 0) {
        VELK_Paused = 1;
        mdis[0] = 1;
        LockKeys();
        PauseTune();
    }
}

// Three slowly turning rings behind the ring game.
void Rings(float cx, float cy, int t) {
    ResetDraw();
    SetCol(255, 255, 255, 0.2f);
    SetRot((float)t / 48.0f);
    DrawImg(91, cx, cy, 1);
    SetSize(1.5f, SAME_SIZE);
    SetRot(-(float)t / 51.0f);
    DrawImg(91, cx, cy, 2);
    SetSize(2, SAME_SIZE);
    SetRot((float)t / 62.0f);
    DrawImg(91, cx, cy, 1);
}

// Choices of the column as flags: several may come in one update and act in column order.
enum { CHOSE_QUIT = 1, CHOSE_RESUME = 2, CHOSE_OPTIONS = 4 };

// Draws the column and returns the entries a pointer holds. The options icon is three gears
// turning at different speeds while the cursor rests on it.
int Column() {
    ResetDraw();
    SetSize(0.75f, SAME_SIZE);
    const float x = (float)VELK_MenuPos[41];
    const float y0 = (float)(jscrh / 2);
    const int quit = Button(90, x, y0 - 128, 1);
    const int resume = Button(90, x, y0, 3);
    if (VELK_MenuPos[40] == PAUSE_OPTIONS) VELK_MenuPos[43] = (VELK_MenuPos[43] + 1) % 360;
    const float angle = (float)VELK_MenuPos[43];
    SetRot(angle);
    DrawImg(90, x, y0 + 128, 13);
    SetRot(-2 * angle);
    const int options = Button(90, x, y0 + 128, 12);
    SetRot(4 * angle);
    DrawImg(90, x, y0 + 128, 14);
    SetRot(0);
    SetSize(1.025f, SAME_SIZE);
    Alpha(0.5f);
    DrawImg(90, x, y0 + 128 * (float)(VELK_MenuPos[40] - 1), 6);
    ResetDraw();
    return (quit ? CHOSE_QUIT : 0) | (resume ? CHOSE_RESUME : 0) | (options ? CHOSE_OPTIONS : 0);
}

void MoveCursor(int step) {
    kdis[1] = 1;
    VELK_MenuPos[40] += step;
    VELK_MenuPos[42] = 0;
    PlaySFX(98, -1, 1, 0);
}

}  // namespace

// The first reason wins until the end screen has run its sequence out.
int EndGame(int reason) {
    if (VELK_EndofGame == 0) {
        VELK_EndofGame = 1;
        VELK_EndReason = reason;
    }
    return 0;
}

int InGame() {
    const float pause = PlayKey(CTRL_BACK, PLAYER_ANY);
    if (pause == 0) kdis[20] = 0;
    if (pause != 0 && kdis[20] == 0) {
        kdis[20] = 1;
        VELK_Paused = 1 - VELK_Paused;
        if (VELK_Paused == 1) PauseTune();
        if (VELK_Paused == 0) ResumeTune();
        LockKeys();
    }
    // An end sequence shows over the game: no pause screen then, though the music stays paused.
    if (VELK_EndofGame > 0) VELK_Paused = 0;
    if (VELK_Paused == 1) Pause_Menu();
    if (VELK_Paused == 0) {
        // Each pause opens with the column sliding in, a fresh serve and a best of 0.
        VELK_MenuPos[41] = -64;
        VELK_MenuPos[42] = 0;
        paused[0] = paused[1] = paused[2] = 0;
        paused[8] = paused[9] = 0;
        PauseButton();
    }
    return 0;
}

int Pause_Menu() {
    const int t = Millisecs();
    const float cx = (float)(jscrw - 256), cy = (float)jscrh * 0.5f;
    Rings(cx, cy, t);

    ResetDraw();
    Text(cx + std::sin((float)(t / 40) * D2R) * 64, cy - std::cos((float)(t / 30) * D2R) * 32, "Paused", 1, 1,
         (float)t / 4.0f, 16);
    ResetDraw();
    RingGame(cx, cy, t);

    ResetDraw();
    SetSize(0.5f, SAME_SIZE);
    Text((float)(jscrw - 8), (float)(jscrh - 8), String((int)paused[8]) + ":" + (int)paused[9], 2, 2, 0, 0);

    int chosen = Column();

    const float up = PlayKey(CTRL_UP, PLAYER_ANY), down = PlayKey(CTRL_DOWN, PLAYER_ANY);
    const float b1 = PlayKey(CTRL_B1, PLAYER_ANY), b2 = PlayKey(CTRL_B2, PLAYER_ANY);
    if (up == 0 && down == 0 && b1 == 0 && b2 == 0) kdis[1] = 0;
    if (VELK_MenuPos[40] > PAUSE_QUIT && up != 0 && kdis[1] == 0) MoveCursor(-1);
    if (VELK_MenuPos[40] < PAUSE_OPTIONS && down != 0 && kdis[1] == 0) MoveCursor(1);
    if (kdis[1] == 0 && (b1 != 0 || b2 != 0)) {
        if (VELK_MenuPos[40] == PAUSE_QUIT) chosen |= CHOSE_QUIT;
        if (VELK_MenuPos[40] == PAUSE_RESUME) chosen |= CHOSE_RESUME;
        if (VELK_MenuPos[40] == PAUSE_OPTIONS) chosen |= CHOSE_OPTIONS;
    }

    if (chosen & CHOSE_QUIT) {
        LockKeys();
        VELK_Paused = 0;
        PlaySFX(99, -1, 1, 0);
        EndGame(2);   // the music stays paused; the end sequence stops it
    }
    if (chosen & CHOSE_RESUME) {
        LockKeys();
        VELK_Paused = 0;
        PlaySFX(99, -1, 1, 0);
        ResumeTune();
    }
    if (chosen & CHOSE_OPTIONS) {
        // The game stays paused under the options; the pause screen is back when they close.
        LockKeys();
        PlaySFX(99, -1, 1, 0);
        VELK_OptCred = 1;
    }

    // The column slides in at once, and out after ten seconds without a key or the pointer.
    if (mdAll > 0) VELK_MenuPos[42] = 0;
    if (VELK_MenuPos[42] < 30) VELK_MenuPos[41] += 8;
    if (VELK_MenuPos[42] > 580) VELK_MenuPos[41] -= 4;
    if (VELK_MenuPos[41] < -64) VELK_MenuPos[41] = -64;
    if (VELK_MenuPos[41] > 64) VELK_MenuPos[41] = 64;
    if (VELK_MenuPos[42] < 600) VELK_MenuPos[42]++;
    return 0;
}
