// The game's own effect players and the puppet theatre's strings and rods. PlaySFX0 rotates
// over channels 0-30 (sharing VELK_LChan with the library), PlaySFX1 keeps channel 31 for the
// step and menu sounds, so those only ever cut each other off.
#include "MyGame.h"

int MyGame::PlaySFX0(int fs, float fpitch, float fvol, float fpan) {
    if (!PrepareSFX(fs, fpitch, fvol, fpan)) return 0;
    VELK_LChan = (VELK_LChan + 1) % 31;
    StartSFX(fs, VELK_LChan, fpitch, fvol, fpan);
    return 0;
}

int MyGame::PlaySFX1(int fs, float fpitch, float fvol, float fpan) {
    if (!PrepareSFX(fs, fpitch, fvol, fpan)) return 0;
    StartSFX(fs, 31, fpitch, fvol, fpan);
    return 0;
}

int MyGame::DrawStick(int img, int dx, int dy, int frm, float thick, int dir) {
    SetCol(0, 0, 0, 1);
    // Drawn before the image, so the image covers the end of the string or rod.
    if (dir == -1) Rect((float)dx - thick / 2, -128, thick, (float)(dy + 128), 0, 0);
    else Rect((float)dx - thick / 2, (float)dy, thick, (float)(jscrh + 128), 0, 0);
    SetCol(255, 255, 255, 1);
    DrawImg(img, (float)dx, (float)dy, frm);
    return 0;
}
