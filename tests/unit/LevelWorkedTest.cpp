// The worked levels 1 and 38, value for value: the generator's draws, conditions and
// roundings must give exactly these layouts.
#include <gtest/gtest.h>
#include "MyGame.h"

namespace {

// The expected contents of one grid row: its number and columns 0, 1, 2, 3 and 5.
struct Row {
    int n;
    float kind, phase, size, speed, rotation;
};

// Sets up the same screen and flushed pool each time, so each worked level is built from one known
// state.
void Build(MyGame& g, int lev) {
    jscrw = 800;
    jscrh = 600;
    FlushGame(1, 1, 1);
    g.LevIDT = lev;
    g.GetLev();
}

// Rows must be listed in increasing row number. Each listed row must match exactly, and every
// other row up to last must be empty. The final count check fails if a listed row lies beyond last
// or out of order.
void ExpectRows(const Row* rows, int count, int last) {
    int k = 0;
    for (int n = 0; n <= last; n++) {
        const float* r = &grid[n * 10];
        if (k < count && rows[k].n == n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(r[0], rows[k].kind);
            EXPECT_EQ(r[1], rows[k].phase);
            EXPECT_EQ(r[2], rows[k].size);
            EXPECT_EQ(r[3], rows[k].speed);
            EXPECT_EQ(r[5], rows[k].rotation);
            k++;
        } else {
            EXPECT_EQ(r[0], 0.0f) << "row " << n << " should be empty";
        }
    }
    EXPECT_EQ(k, count);
}

}  // namespace

TEST(LevelWorked, LevelOneInFull) {
    MyGame g;
    Build(g, 1);
    // Level 1 is world 1. Its last row, 9, lies in the 7 to 11 range, and exactly four rows are
    // filled.
    EXPECT_EQ(plr[19], 1.0f);
    EXPECT_EQ(plr[11], 1029.2281494140625f);
    EXPECT_EQ(plr[12], 249.25875854492188f);
    EXPECT_EQ(plr[71], 9.0f);
    const Row rows[] = {
        {0, 1, 228, 5, -3, 50.57294464111328f},
        {2, 1, 348, 3, 4, 236.85968017578125f},
        {5, 1, 185, 3, -2, 41.14939880371094f},
        {8, 2, 8, 5, -4, 270.62237548828125f},
    };
    ExpectRows(rows, 4, 9);
    EXPECT_EQ(plr[18], 917.62939453125f);
    // The first scenery row must hold 16, its x and y, and 45 / 90 = 0.5.
    EXPECT_EQ(astar[0], 16.0f);
    EXPECT_EQ(astar[1], 188.16427612304688f);
    EXPECT_EQ(astar[2], 164.09341430664062f);
    EXPECT_EQ(astar[3], 0.5f);
}

TEST(LevelWorked, LevelThirtyEightInFull) {
    MyGame g;
    Build(g, 38);
    // (38 - 1) / 5 + 1 = 8, so level 38 is world 8. Its last row is 18, within 14 to 18.
    EXPECT_EQ(plr[19], 8.0f);
    EXPECT_EQ(plr[71], 18.0f);
    // The kinds of rows 0 to 18 are checked on their own as well, before the full comparison of
    // each filled row.
    const int kinds[19] = {1, 0, 4, 2, 4, 0, 5, 2, 0, 2, 2, 0, 1, 0, 0, 2, 0, 3, 0};
    for (int n = 0; n < 19; n++) EXPECT_EQ(grid[n * 10], (float)kinds[n]) << "row " << n;
    const Row rows[] = {
        {0, 1, 14, 4, -2, 26.090019226074219f},
        {2, 4, 159, 16, -3, 94.203407287597656f},
        {3, 2, 175, 8, -3, 67.720115661621094f},
        {4, 4, 191, 16, -3, 190.76362609863281f},
        {6, 5, 246, 4, 5, 229.80514526367188f},
        {7, 2, 259, 4, 5, 116.66847229003906f},
        {9, 2, 14, 3, -5, 6.7300915718078613f},
        {10, 2, 25, 3, -5, 357.22360229492188f},
        {12, 1, 348, 4, 5, 267.23068237304688f},
        {15, 2, 218, 4, 3, 45.535175323486328f},
        {17, 3, 78, 14, 3, 190.73402404785156f},
    };
    ExpectRows(rows, 11, 18);
    EXPECT_EQ(plr[11], 625.09765625f);
    EXPECT_EQ(plr[12], -67.048309326171875f);
    EXPECT_EQ(plr[18], 906.67095947265625f);
    EXPECT_EQ(astar[0], 11.0f);
    EXPECT_EQ(astar[1], -248.10690307617188f);
    EXPECT_EQ(astar[2], 104.34027862548828f);
    EXPECT_EQ(astar[3], 0.5f);
}
