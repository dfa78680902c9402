// The start of a run: a cleared world, three tries and the chosen level built; play
// begins in the next update.
#include "MyGame.h"

int MyGame::GotoGame() {
    FlushGame(1, 1, 1);
    LastGot = 0;
    plr[1] = (float)(jscrw / 2 - 64);
    plr[2] = (float)(jscrh / 2 - 64);
    TuvetLeft = 3;
    GetLev();
    plr[26] = 0;   // no curtain hold at the start of a run, however the last one ended
    PlayTrigger = 1;
    Goto(10, -1);
    return 0;
}
