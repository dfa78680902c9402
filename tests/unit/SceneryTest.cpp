// The scatter of the scenery pool.
#include <gtest/gtest.h>
#include <cmath>
#include "Headless.h"
#include "Velk.h"

TEST(Scenery, ScatterLiesInItsRanges) {
    HL_Reset();
    HL_SetTime(4321);
    jscrw = 800;
    jscrh = 600;
    ResetStars();
    EXPECT_EQ(VELK_Seed, 4321);   // seeded from the clock
    int seen[16] = {};
    for (int n = 0; n < SCENERY; n++) {
        // Each scenery entry takes ten floats in astar; only the first four are checked here.
        const float* s = &astar[n * 10];
        ASSERT_EQ(s[0], std::floor(s[0]));
        ASSERT_GE(s[0], 0);
        ASSERT_LE(s[0], 15);
        seen[(int)s[0]]++;
        // Positions reach 128 units past every edge of the 800 x 600 screen: x from -128 up to 800
        // + 128 = 928, and y up to 600 + 128 = 728.
        EXPECT_GE(s[1], -128);
        EXPECT_LT(s[1], 928);
        EXPECT_GE(s[2], -128);
        EXPECT_LT(s[2], 728);
        EXPECT_GE(s[3], 0.25f);
        EXPECT_LT(s[3], 0.9f);
    }
    int kinds = 0;
    for (int k : seen) kinds += k > 0;
    EXPECT_GE(kinds, 12);   // 251 draws over 16 values
}

TEST(Scenery, EachMillisecondScattersDifferentlyButRepeatsItself) {
    HL_Reset();
    // Each copy holds all of astar: 2510 floats, or 251 entries of ten.
    float first[2510], second[2510];
    HL_SetTime(1000);
    ResetStars();
    std::copy(astar, astar + 2510, first);
    HL_SetTime(2000);
    ResetStars();
    std::copy(astar, astar + 2510, second);
    EXPECT_FALSE(std::equal(first, first + 2510, second));
    // The clock seeds the scatter, so 1000 ms again must give the first scatter back exactly.
    HL_SetTime(1000);
    ResetStars();
    EXPECT_TRUE(std::equal(first, first + 2510, astar));
}
