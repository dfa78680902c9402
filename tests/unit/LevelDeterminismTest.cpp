// All 100 levels built in turn into one pool, the grid rows, the level record and the
// scenery hashed after each: the result must never change on any machine or build.
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include "MyGame.h"

namespace {

uint64_t Feed(uint64_t h, const float* v, int count) {
    for (int i = 0; i < count; i++) {
        unsigned char bytes[4];
        std::memcpy(bytes, &v[i], 4);
        for (unsigned char b : bytes) {
            h ^= b;
            h *= 0x100000001b3ull;
        }
    }
    return h;
}

}  // namespace

TEST(LevelDeterminism, AllHundredLevelsHashToTheKnownValue) {
    jscrw = 800;
    jscrh = 600;
    FlushGame(1, 1, 1);
    MyGame g;
    uint64_t h = 0xcbf29ce484222325ull;   // FNV-1a, 64 bits
    for (int lev = 1; lev <= 100; lev++) {
        g.LevIDT = lev;
        g.GetLev();
        h = Feed(h, grid, 510);
        h = Feed(h, plr, 1024);
        h = Feed(h, astar, 310);
    }
    EXPECT_EQ(h, 0xa77ea8eca6ac6b2dull);
}
