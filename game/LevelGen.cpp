// The level generator: no level is stored, each is rebuilt from its number. The level's own
// seed drives the shared generator, so the order of the draws, the conditions under which
// they happen and every rounding below decide the layout: one draw more or less changes
// everything after it.
#include "MyGame.h"

namespace {

constexpr int ROWS = 51;          // rows 0..50 of the grid are laid out
constexpr int LAID_SCENERY = 31;  // scenery records 0..30 are laid out
constexpr int HIDDEN = 101;       // records 0..100 are hidden first

// Art packs by world 1..20: small pack for image slot 5, large pack for slot 6 (0 none).
constexpr int PACK_SMALL[20] = {1, 2, 3, 4, 1, 6, 1, 2, 1, 5, 2, 1, 1, 4, 6, 5, 1, 1, 1, 2};
constexpr int PACK_LARGE[20] = {1, 2, 0, 0, 1, 1, 1, 2, 2, 0, 2, 1, 1, 0, 2, 0, 3, 1, 1, 0};

// The seed of a level is its number times 71 plus this nudge.
int SeedNudge(int lev) {
    static constexpr int PLUS1[] = {3, 12, 16, 18, 23, 29, 30, 37, 44, 50, 54, 60, 61, 64, 65, 68,
                                    76, 78, 84, 85, 89, 91, 96};
    static constexpr int PLUS2[] = {53, 69, 70, 72, 86, 94};
    static constexpr int PLUS3[] = {56, 59, 73, 75, 81, 83, 87, 93};
    static constexpr int PLUS4[] = {38, 39, 62, 66};
    for (int l : PLUS1) if (l == lev) return 1;
    for (int l : PLUS2) if (l == lev) return 2;
    for (int l : PLUS3) if (l == lev) return 3;
    for (int l : PLUS4) if (l == lev) return 4;
    return lev == 90 ? 6 : 0;
}

// Highest kind a world may place: the ice worlds keep to the two simple balls.
int TopMatch(int world) {
    if (world == 4 || world == 14) return 2;
    int top = world + 1;
    if (world > 4) top -= 1;
    return top > 8 ? 8 : top;
}

}  // namespace

int MyGame::GetLev() {
    if (LevIDT >= 1 && LevIDT <= 100) GetLevA();
    return 0;
}

int MyGame::GetLevA() {
    const int world = (LevIDT - 1) / 5 + 1;

    // Progress: the save keeps the undimmed volume; the live slot goes back to the faded one.
    if (CurtainTrigger == 1 || CurtainTrigger == 3) plr[26] = 60;
    VELK_Set[0] = (int)VolumeSet;
    VELK_Set[3] = LevIDT;
    Save();
    VELK_Set[0] = (int)(VolumeSet * VolumeFade);

    CurtainTrigger = 0;
    plr[1] = 0;
    plr[7] = 8;
    plr[19] = (float)world;

    // Art packs are reloaded only when the world wants another one.
    const int usepacka = PACK_SMALL[world - 1];
    const int usepackb = PACK_LARGE[world - 1];
    if (usepacka > 0 && usepacka != PackLoadA) LoadImg(5, "small_" + rstr(String(usepacka), 3, "0"), 256, 256, 16);
    if (usepackb > 0 && usepackb != PackLoadB) LoadImg(6, "large_" + rstr(String(usepackb), 3, "0"), 512, 512, 4);
    PackLoadA = usepacka;
    PackLoadB = usepackb;

    const int UseSeed = LevIDT * 71 + SeedNudge(LevIDT);
    SeedRnd(UseSeed);

    plr[11] = Rnd(0, 2048);
    plr[12] = Rnd(-256, 256);

    int wheel = 0;
    plr[1] = plr[2] = plr[4] = 0;
    kdis[0] = 1;   // a held fire key does not act again until released
    const int topmatch = TopMatch(world);
    int gap = 0, block = 1;
    int speed = 0, rot = 0, high = 0, speedrot = 0, type = 0, type2 = 0, sc = 0, rc = 0, hc = 0;

    for (int n = 0; n < ROWS; n++) {
        float* row = &grid[n * 10];
        row[0] = 0;
        gap -= 1;

        // Every row that stays empty draws the next run's parameters afresh; the last wins.
        if (gap >= 1 || n == 0) {
            speed = (int)Rnd(2, 6);
            speedrot = Rand(0, 1);
            rot = (int)Rnd(0, 360);
            high = Rand(2, 8);
            rc = (int)Rnd(5, 25);
            hc = 0;
            if (Rnd(0, 10) < 3) hc = Rand(0, 1);
            sc = 0;
            if (Rnd(0, 10) < 3) sc = (int)Rnd(-1, 1);
            block = Rand(1, 3);
            if (LevIDT < 3) block = 1;
            if (block > 2 && high < 5) block = 2;
            if (block > 2 && speed > 3) speed = 3;
            type = Rand(1, 2);
            type2 = Rand(3, (float)topmatch);
            if (block > 1 && type2 == 8) type2 = 3;   // a windmill only ever stands alone
            if (block == 1) {
                if (Rnd(0, 5) < 3 && topmatch >= 8) type2 = 8;
            }
        }

        if (gap < 1) {
            block -= 1;
            if (high < 3) high = 3;
            if (speed < 2) speed = 2;
            if (high > 8) high = 8;
            if (speed > 6) speed = 6;
            row[0] = (float)type;
            if (Rnd(0, 10) < 3 && topmatch >= 3) {
                row[0] = (float)type2;
                // Only the first wheel of a level stays.
                if (type2 == 7 && wheel == 1) row[0] = (float)Rand(1, 3);
                if (type2 == 7) wheel = 1;
            }
            row[1] = (float)rot;
            row[2] = (float)high;
            if (row[0] == 3 || row[0] == 4) {
                if (row[2] < 4) row[2] = 4;
                row[2] = row[2] * 2;
            }
            row[3] = (float)(speedrot == 0 ? -speed : speed);
            if (world == 20) row[3] = row[3] * 0.4f;
            row[5] = Rnd(0, 360);
            gap = Rand(2, 3);
            if (block > 0) gap = 0;   // the run continues in the next row
            rot += rc;
            high += hc;
            speed += sc;
        }
    }

    // The last visited row is always empty; the goal stands beyond it.
    plr[71] = (float)(world + 10);
    for (int k = 0; k < 4; k++) {
        if (grid[((int)plr[71] - 1) * 10] == 0) plr[71] = plr[71] - 1;
    }
    grid[(int)plr[71] * 10] = 0;

    // The scenery restarts the level's sequence, so it does not depend on the rows.
    SeedRnd(UseSeed);
    plr[18] = Rnd((float)jscrw * 0.5f, (plr[71] * 140 + 2.0f * (float)jscrw) * 0.5f);
    for (int n = 0; n < HIDDEN; n++) astar[n * 10] = 0;
    for (int n = 0; n < LAID_SCENERY; n++) {
        float* rec = &astar[n * 10];
        rec[0] = (float)Rand(9, 16);
        rec[1] = Rnd(-256, (float)(jscrw + 256));
        rec[2] = Rnd(0, (float)(jscrh - 128));
        // n / 90 + 0.5 rounded to single precision once: (n + 45) / 90 is exact up to the one
        // division, and a double quotient rounds to the same float as the exact value here.
        rec[3] = (float)((double)(n + 45) / 90.0);
    }
    return 0;
}
