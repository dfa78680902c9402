// The play loop still being written: it does nothing yet.
#include "MyGame.h"

int MyGame::Game() { return 0; }
