// Unified controls: the keyboard and four pads sampled into five blocks of VELK_Control,
// with a ramped keyboard stick, dead zones, stick inversion and the keyboard mixed into
// pad 0; the latches kdis and mdis; and the input switches the game sets at start-up.
#pragma once
#include "Globals.h"

// Slots of a control block.
enum {
    CTRL_UP = 0, CTRL_LEFT = 3, CTRL_RIGHT = 5, CTRL_DOWN = 8,
    CTRL_B1 = 10, CTRL_B2, CTRL_B3, CTRL_B4, CTRL_B5, CTRL_B6,
    CTRL_BACK = 20, CTRL_STICKX = 21, CTRL_STICKY = 22, CTRL_RSTICKX = 31, CTRL_RSTICKY = 32,
    CTRL_BACKALIAS = 99
};
// Players of PlayKey and ControlX besides the pads 0..3.
enum { PLAYER_KEYBOARDONLY = -3, PLAYER_ANY = -2, PLAYER_KEYBOARD = -1 };

int DoControls();
float PlayKey(int fb, int fn);
float ControlX(int fn, int fs);
int GuessControlMethod();
int LockKeys();
int ShowQuitButton(int fn);
int SetConsole(int fn);
int AllowMouseAnalogue(int fn);
int MixControls(int mixed);
