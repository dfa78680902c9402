// The one hit test of the game (a hazard's circle against the Tuvet's three body points),
// the ground band under the stage, and the keeping of each level's best grade.
#include <cmath>
#include "MyGame.h"

// 1 when a body point (front, centre or back, each standing for a circle of radius 16) lies
// nearer than (rad + 32) / 2 to the hazard's centre. In debug mode the hazard's own circle
// is shown as a green disc on every call, hit or not.
int MyGame::Collide(float dx, float dy, float rad) {
    int fout = 0;
    const int circles = VELK_DebugMode;
    if (circles == 1) ResetDraw();
    const float reach = (rad + 32) * 0.5f;
    for (int p = 31; p <= 35; p += 2) {
        const float fx1 = plr[p], fy1 = plr[p + 1];
        const float dist = (fx1 - dx) * (fx1 - dx) + (fy1 - dy) * (fy1 - dy);
        if (reach * reach > dist) fout = 1;
    }
    if (circles == 1) {
        SetCol(100, 255, 100, 0.5f);
        Oval(dx, dy, rad, rad, 1, 1);
        ResetDraw();
    }
    return fout;
}

int MyGame::DrawFloor() {
    // A soft dark edge: five overlapping 20 % bands deepen over the 4 units above the ground.
    SetCol(0, 0, 0, 0.2f);
    for (int k = -4; k <= 0; k++) Rect(-128, (float)(jscrh - 96 + k), (float)(jscrw + 128), 512, 0, 0);
    LevInk((int)plr[19], 2);
    Alpha(1);
    Rect(-128, (float)(jscrh - 96), (float)(jscrw + 128), 512, 0, 0);
    // Three 2048-wide haze tiles repeating every 6144 units, moving with the camera.
    SetCol(255, 255, 255, 0.25f);
    SetSize(2, SAME_SIZE);
    for (int k = -1; k <= 1; k++) {
        float x = std::fmod(plr[11] + 2048.0f * (float)k - scrx, 6144.0f);
        if (x < -3096) x += 6144;
        if (x > 3096) x -= 6144;
        DrawImg(51, x, (float)(jscrh + 928), 0);
    }
    return 0;
}

// Keeps the better grade of a finished level (3 > 2 > 1 > 4 > 5 > 0) and saves progress.
int MyGame::CompleteTuvet(int lev, int fin) {
    int dummy = 0;   // a level number outside the score slots keeps no grade
    int& entry = (lev >= 0 && lev < 10000) ? VELK_Score[lev] : dummy;
    switch (fin) {
    case 3: entry = 3; break;
    case 2: if (entry != 3) entry = 2; break;
    case 1: if (entry != 3 && entry != 2) entry = 1; break;
    case 4: if (entry == 0 || entry == 5) entry = 4; break;
    case 5: if (entry == 0) entry = 5; break;
    default: break;
    }
    // The save holds the player's own volume; the live slot goes back to the faded one.
    VELK_Set[0] = (int)VolumeSet;
    VELK_Set[3] = lev + 1;
    Save();
    VELK_Set[0] = (int)(VolumeSet * VolumeFade);
    return 0;
}
