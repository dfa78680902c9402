// The hit test against the Tuvet's three body points at the boundary, its debug disc,
// and the floor: bands, ground colour and haze tiles that always cover the screen.
#include <gtest/gtest.h>
#include <cmath>
#include "MyGame.h"

namespace {

// Puts the three body points far apart, then moves one of them next to the hazard.
void PlacePoints(int point, float x, float y) {
    plr[31] = -1000; plr[32] = -1000;
    plr[33] = 0;     plr[34] = 5000;
    plr[35] = 5000;  plr[36] = 0;
    plr[31 + 2 * point] = x;
    plr[32 + 2 * point] = y;
}

const float* Command(int i) { return &VELK_Draw[i * CMD_FLOATS]; }

}  // namespace

TEST(Collide, EachBodyPointAtTheBoundary) {
    // A point hits when it is nearer than (rad + 32) / 2 to the centre, strictly.
    const struct { float rad, distance; int hit; } cases[] = {
        {64, 47.9f, 1}, {64, 48, 0}, {64, 48.1f, 0}, {64, 0, 1},
        {30, 30.9f, 1}, {30, 31, 0},
        {168, 99.9f, 1}, {168, 100, 0},
        {28, 29.9f, 1}, {28, 30, 0},
    };
    MyGame g;
    for (int point = 0; point < 3; point++) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "point " << point << " rad " << c.rad << " at " << c.distance);
            PlacePoints(point, 400 + c.distance, 300);   // along x
            EXPECT_EQ(g.Collide(400, 300, c.rad), c.hit);
            PlacePoints(point, 400, 300 - c.distance);   // along y
            EXPECT_EQ(g.Collide(400, 300, c.rad), c.hit);
        }
    }
}

TEST(Collide, DiagonalDistanceCountsTheWholeLength) {
    MyGame g;
    // rad 68 reaches 50: a point at (30, 40) from the centre lies exactly on the boundary.
    PlacePoints(1, 400 + 30, 300 + 40);
    EXPECT_EQ(g.Collide(400, 300, 68), 0);
    PlacePoints(1, 400 - 30, 300 - 39.9f);
    EXPECT_EQ(g.Collide(400, 300, 68), 1);
}

TEST(Collide, DebugDiscOnEveryCallHitOrNot) {
    MyGame g;
    VELK_DebugMode = 1;
    Sprtup = 0;
    SetCol(10, 20, 30, 0.7f);
    PlacePoints(0, 0, 0);
    EXPECT_EQ(g.Collide(400, 300, 64), 0);
    PlacePoints(0, 400, 300);
    EXPECT_EQ(g.Collide(400, 300, 64), 1);
    ASSERT_EQ(Sprtup, 2);
    for (int i = 0; i < 2; i++) {
        const float* c = Command(i);
        EXPECT_EQ(c[9], (float)CMD_OVAL);
        EXPECT_EQ(c[0], 0.5f);
        EXPECT_EQ(c[1], 100.0f);
        EXPECT_EQ(c[2], 255.0f);
        EXPECT_EQ(c[3], 100.0f);
        EXPECT_EQ(c[11], 400 - 32.0f);   // centred: the disc of diameter rad
        EXPECT_EQ(c[12], 300 - 32.0f);
        EXPECT_EQ(c[13], 64.0f);
        EXPECT_EQ(c[14], 64.0f);
    }
    EXPECT_EQ(VELK_DrawStyle[0], 1.0f);   // the style is left reset
    EXPECT_EQ(VELK_DrawStyle[1], 255.0f);
    VELK_DebugMode = 0;
    Sprtup = 0;
    g.Collide(400, 300, 64);
    EXPECT_EQ(Sprtup, 0);
}

TEST(Floor, BandsGroundAndTexture) {
    MyGame g;
    jscrw = 800;
    jscrh = 600;
    plr[19] = 3;
    plr[11] = 100;
    scrx = 0;
    Sprtup = 0;
    ResetDraw();
    g.DrawFloor();
    ASSERT_EQ(Sprtup, 9);
    for (int k = 0; k < 5; k++) {
        const float* c = Command(k);
        EXPECT_EQ(c[9], (float)CMD_RECT);
        EXPECT_EQ(c[0], 0.2f);
        EXPECT_EQ(c[1], 0.0f);
        EXPECT_EQ(c[11], -128.0f);
        EXPECT_EQ(c[12], 600 - 96 - 4 + k);
        EXPECT_EQ(c[13], 928.0f);
        EXPECT_EQ(c[14], 512.0f);
    }
    const float* ground = Command(5);
    EXPECT_EQ(ground[0], 1.0f);
    EXPECT_EQ(ground[1], 140.0f);   // world 3's ground
    EXPECT_EQ(ground[2], 10.0f);
    EXPECT_EQ(ground[3], 10.0f);
    EXPECT_EQ(ground[12], 504.0f);
    for (int k = 6; k < 9; k++) {
        const float* c = Command(k);
        EXPECT_EQ(c[9], (float)CMD_IMAGE);
        EXPECT_EQ(c[10], 51.0f);
        EXPECT_EQ(c[0], 0.25f);
        EXPECT_EQ(c[4], 2.0f);
        EXPECT_EQ(c[5], 2.0f);
        EXPECT_EQ(c[12], 600 + 928.0f);
    }
    EXPECT_EQ(Command(6)[11], 100 - 2048.0f);
    EXPECT_EQ(Command(7)[11], 100.0f);
    EXPECT_EQ(Command(8)[11], 100 + 2048.0f);
}

TEST(Floor, TexturesCoverTheScreenForAnyCamera) {
    MyGame g;
    jscrw = 800;
    jscrh = 600;
    plr[19] = 1;
    for (float haze : {0.0f, 517.5f, 2047.0f}) {
        for (float cam = -7000; cam <= 20000; cam += 37.25f) {
            plr[11] = haze;
            scrx = cam;
            Sprtup = 0;
            g.DrawFloor();
            // Each tile is 2048 wide at size 2, centred on its x: together they must span 0..800.
            float lo[3], hi[3];
            for (int k = 0; k < 3; k++) {
                lo[k] = Command(6 + k)[11] - 1024;
                hi[k] = Command(6 + k)[11] + 1024;
            }
            float reach = 0;
            for (int pass = 0; pass < 3; pass++)
                for (int k = 0; k < 3; k++)
                    if (lo[k] <= reach && hi[k] > reach) reach = hi[k];
            EXPECT_GE(reach, 800.0f) << "haze " << haze << " camera " << cam;
        }
    }
}
