// The backdrop, curtains and end screen still being written: they do nothing yet.
#include "MyGame.h"

int MyGame::Background() { return 0; }
int MyGame::Curtains(int) { return 0; }
int MyGame::GameOver_Tuvet() { return 0; }
