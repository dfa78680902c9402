// The pause layer over play and the start of the end-of-game sequence.
#include "Pause.h"

// The first reason wins until the end screen has run its sequence out.
int EndGame(int reason) {
    if (VELK_EndofGame == 0) {
        VELK_EndofGame = 1;
        VELK_EndReason = reason;
    }
    return 0;
}
