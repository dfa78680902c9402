// The stage behind the puppets in every frame of play: the world's sky as the clear colour, a
// faint haze, one large scenery piece and 31 small pieces drifting with parallax. Reduced
// motion moves every layer exactly with the world.
#include <cmath>
#include "MyGame.h"

namespace {

constexpr int SCENERY_PIECES = 31;   // records 0..30 of astar
constexpr float HAZE_CYCLE = 6144;   // three copies 2048 apart
constexpr float HAZE_EDGE = 3096;

// A scenery piece that left the stage comes back at another height as another piece.
void Rewrap(float* rec) {
    rec[2] = Rnd(0, (float)(jscrh - 128));
    rec[0] = (float)Rand(9, 16);
}

}  // namespace

int MyGame::Background() {
    const bool still = VELK_Set[9] == 1;
    const int world = (int)plr[19];

    // Sky: the clear colour follows the world's sky.
    LevInk(world, 1);
    SetCLSCol((int)VELK_DrawStyle[1], (int)VELK_DrawStyle[2], (int)VELK_DrawStyle[3], 1.0f);

    // Haze, three copies tiling its cycle.
    const float hazeFactor = still ? 1.0f : 0.3f;
    SetCol(255, 255, 255, 0.25f);
    SetSize(2, SAME_SIZE);
    for (int k = -1; k <= 1; k++) {
        float x = std::fmod(plr[11] + (float)k * 2048 - scrx * hazeFactor, HAZE_CYCLE);
        if (x < -HAZE_EDGE) x += HAZE_CYCLE;
        if (x > HAZE_EDGE) x -= HAZE_CYCLE;
        DrawImg(51, x, plr[12], 0);
    }

    // The large piece of the world's large pack.
    ResetDraw();
    SetSize(0.5f, SAME_SIZE);
    const float largeFactor = still ? 1.0f : 0.5f;
    const int largeX = (int)(plr[18] - scrx * largeFactor);
    const int threeQuarters = (int)((float)jscrw * 0.75f);
    if ((PackLoadB == 1 || PackLoadB == 2) && world != 13) DrawStick(6, threeQuarters, 64, 0, 1.0f, -1);
    if (PackLoadB == 1 && world != 13) DrawStick(6, largeX, jscrh - 196, 3, 1.0f, 1);
    if (world == 13) DrawStick(6, threeQuarters, jscrh - 120, 0, 1.0f, 1);
    ResetDraw();
    if (PackLoadB == 3) DrawStick(6, largeX, jscrh - 256, 3, 1.0f, 1);
    ResetDraw();

    // Small scenery: each piece moves by its share of the camera step and wraps round.
    SetSize(PackLoadA == 2 || PackLoadA == 5 ? 0.3f : 0.75f, SAME_SIZE);
    SetRot(0);
    for (int n = 0; n < SCENERY_PIECES; n++) {
        float* rec = &astar[n * 10];
        const float factor = still ? 1.0f : rec[3];
        rec[1] += VELK_ScrollX * factor;
        if (rec[1] < -256) {
            rec[1] += (float)(jscrw + 512);
            Rewrap(rec);
        } else if (rec[1] > (float)(jscrw + 256)) {
            rec[1] -= (float)(jscrw + 512);
            Rewrap(rec);
        }
        if (rec[0] > 0 && rec[0] < 16) DrawStick(5, (int)rec[1], (int)rec[2], (int)(rec[0] - 1), 0.5f, -1);
    }
    return 0;
}
