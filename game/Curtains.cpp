// The stage curtains between tries and levels: they close and open by one unit of plr[16] per
// update (0 shut, -256 open), start the world's tune once a quarter open, fade the music while
// they cover the screen, hang the result icons of a won level and raise the logo as they open.
#include <cmath>
#include "MyGame.h"

namespace {

// The tune of worlds w, w + 7 and w + 14, by w.
const char* const TUNES[7] = {"abound", "eager", "dangerous", "bleating", "comfortable", "fresh", "gracious"};

struct Icon {
    int x, lag, frame;   // x from the screen centre; lag added to the curtain offset
};
struct IconRow {
    int count;
    Icon icons[3];
};
// By tries left when the goal was passed (1..3), in drawing order.
constexpr IconRow RESULT_ICONS[3] = {
    {1, {{0, 0, 9}}},
    {2, {{-90, 0, 10}, {90, 10, 11}}},
    {3, {{-180, 10, 13}, {180, 0, 15}, {0, 5, 8}}},
};

}  // namespace

int MyGame::Curtains(int inny) {
    const bool still = VELK_Set[9] == 1;

    // Hold, the opening sound on the first update of an opening, then the move.
    if (plr[26] > 0) plr[26] -= 1;
    if (inny == -1 && plr[26] < 1 && plr[16] > -1) PlaySFX0(12, 1.0f, 1.0f, 0.0f);
    if (plr[26] < 1) {
        plr[16] += (float)inny;
        plr[26] = 0;
    }

    // The world's tune, once the curtains are a quarter open; the same tune keeps running.
    // Play goes on under the end screen, which stops the music for good: no tune then.
    if (inny == -1 && plr[16] < -60 && VELK_EndofGame == 0) {
        const int tune = (int)(std::fmod(plr[19] - 1, 7.0f) + 1);
        if (tune >= 1 && tune <= 7 && TrackOn != tune) {
            PlayTune(TUNES[tune - 1], 1);
            TrackOn = tune;
        }
    }

    if (plr[16] < -256) plr[16] = -256;
    if (plr[16] > 0) plr[16] = 0;
    const int at = (int)-std::fabs(plr[16] * 32);
    int x = (int)(at * 0.5 + 120);
    if (x > 0) x = 0;

    ResetDraw();
    if (x >= -1023) {   // the side curtains still reach the screen
        if (x >= -399 && still) x = 0;
        VolumeFade -= 0.1f;
        if (VolumeFade < 0) VolumeFade = 0;
        DrawImg(50, (float)(jscrw / 2 + 480 - x), (float)(jscrh / 2), 0);
        DrawImg(50, (float)(x + jscrw / 2 - 480), (float)(jscrh / 2), 0);
        int x2 = (int)(at * 0.5 + 512);
        if (x2 > 0) x2 = 0;
        if (x2 >= -199 && still) x2 = 0;
        DrawImg(50, (float)(jscrw / 2), (float)(x2 - 420), 0);
    }

    // Result icons: at mid-height while shut, rising with the opening, gone once above the
    // screen in the new level. The row is chosen before LastGot may be cleared below.
    if (LastGot >= 1 && LastGot <= 3) {
        const IconRow& row = RESULT_ICONS[LastGot - 1];
        SetSize(1, SAME_SIZE);
        for (int i = 0; i < row.count; i++) {
            const Icon& icon = row.icons[i];
            float dy = (plr[16] + (float)icon.lag) * 32 + (float)(jscrh / 2);
            if (dy > (float)(jscrh / 2)) dy = (float)(jscrh / 2);
            if (dy < -256 && CurtainTrigger == 0) LastGot = 0;
            if (still) dy = (float)(jscrh / 2);
            DrawStick(19, jscrw / 2 + icon.x, (int)dy, icon.frame, 1.0f, -1);
        }
    }
    ResetDraw();

    // The logo rises on its rod as the curtains open, rests, and sinks again.
    float dy = plr[16] * 32 + (float)(jscrh + 256);
    if (plr[16] < -40) dy = (float)(jscrh + 256) - (plr[16] + 90) * 32;
    if (dy < (float)(jscrh / 2)) dy = (float)(jscrh / 2);
    if (plr[16] > -100 && inny == -1) {
        SetSize(0.35f, SAME_SIZE);
        if (still) dy = (float)(jscrh / 2);
        DrawStick(69, jscrw / 2, (int)dy, 0, 4.0f, 1);
    }
    return 0;
}
