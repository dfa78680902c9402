// The pictures match the geometry the game draws them with: centres opaque where a string
// or rod ends, the Tuvet's hooves on the floor line, hazards inside their frames, the
// pop-up puppets hidden below the floor at rest, the curtain's open middle and valance, the
// haze tiling left to right, and standing scenery reaching the ground.
#include <gtest/gtest.h>
#include <cmath>
#include "Headless.h"

namespace {

struct Frames {
    Image* img;
    int fw, fh;
    int Alpha(int f, int x, int y) const {
        return img->rgba[((size_t)(img->FrameY(f) + y) * img->sheetW + img->FrameX(f) + x) * 4 + 3];
    }
    // Lowest and highest rows with ink (alpha >= 128), or -1.
    int Bottom(int f) const {
        for (int y = fh - 1; y >= 0; y--)
            for (int x = 0; x < fw; x++)
                if (Alpha(f, x, y) >= 128) return y;
        return -1;
    }
    int Top(int f) const {
        for (int y = 0; y < fh; y++)
            for (int x = 0; x < fw; x++)
                if (Alpha(f, x, y) >= 128) return y;
        return -1;
    }
    // Largest distance from the frame centre of any visible pixel.
    double Reach(int f) const {
        double r = 0;
        for (int y = 0; y < fh; y++)
            for (int x = 0; x < fw; x++)
                if (Alpha(f, x, y) > 8) r = std::max(r, std::hypot(x + 0.5 - fw / 2.0, y + 0.5 - fh / 2.0));
        return r;
    }
};

Frames Load(const char* path, int fw, int fh, int n) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    Image* img = LoadImage(path, fw, fh, n, 1);
    EXPECT_NE(img, nullptr) << path;
    return {img, fw, fh};
}

}  // namespace

TEST(AssetsGeometry, StringAndRodEndsAreHidden) {
    const struct { const char* path; int fw, fh, n, frame; } cases[] = {
        {"543/tuvet.png", 512, 512, 1, 0},       {"543/goal.png", 512, 512, 1, 0},
        {"543/spike.png", 512, 512, 4, 0},       {"543/spike.png", 512, 512, 4, 3},
        {"543/elements.png", 256, 256, 16, 0},   {"543/elements.png", 256, 256, 16, 2},
        {"543/logo.png", 1024, 512, 1, 0},       {"543/small_002.png", 256, 256, 16, 8},
        {"543/small_002.png", 256, 256, 16, 13}, {"543/small_001.png", 256, 256, 16, 11},
        {"543/large_001.png", 512, 512, 4, 0},   {"543/large_002.png", 512, 512, 4, 0},
    };
    for (auto& c : cases) {
        Frames f = Load(c.path, c.fw, c.fh, c.n);
        ASSERT_NE(f.img, nullptr);
        EXPECT_EQ(f.Alpha(c.frame, c.fw / 2, c.fh / 2), 255) << c.path << " frame " << c.frame;
    }
    // The sign board hides the string above its centre and the rod below it.
    Frames logo = Load("543/logo.png", 1024, 512, 1);
    ASSERT_NE(logo.img, nullptr);
    EXPECT_EQ(logo.Alpha(0, 512, 120), 255);
    EXPECT_EQ(logo.Alpha(0, 512, 390), 255);
}

TEST(AssetsGeometry, TuvetStandsOnTheFloorLine) {
    Frames t = Load("543/tuvet.png", 512, 512, 1);
    ASSERT_NE(t.img, nullptr);
    EXPECT_NEAR(t.Bottom(0), 384, 6);            // the floor top is 128 px below the centre
    int left = 512, right = -1;
    for (int x = 0; x < 512; x++)
        if (t.Alpha(0, x, 256) >= 128) left = std::min(left, x), right = std::max(right, x);
    EXPECT_LE(left, 70);                          // the body covers the three hit discs
    EXPECT_GE(right, 440);
}

TEST(AssetsGeometry, HazardsStayInsideTheirFrames) {
    Frames spike = Load("543/spike.png", 512, 512, 4);
    ASSERT_NE(spike.img, nullptr);
    for (int f = 0; f < 4; f++) {
        EXPECT_LE(spike.Reach(f), 240) << f;
        EXPECT_GE(spike.Reach(f), 190) << f;
        for (int k = 0; k < 8; k++)              // an opaque core of radius 110
            EXPECT_EQ(spike.Alpha(f, 256 + (int)(105 * std::cos(k * 0.785)), 256 + (int)(105 * std::sin(k * 0.785))), 255);
    }
    Frames el = Load("543/elements.png", 256, 256, 16);
    ASSERT_NE(el.img, nullptr);
    EXPECT_LE(el.Reach(2), 131);                  // the wheel's rim touches the floor at 128
    EXPECT_GE(el.Reach(2), 122);
    EXPECT_LE(el.Reach(0), 70);                   // pivot hub about 120 px across
    // The chain link lies along the x axis, about 84 x 40.
    EXPECT_EQ(el.Alpha(1, 128 + 38, 128), 255);
    EXPECT_EQ(el.Alpha(1, 128, 128 + 30), 0);
}

TEST(AssetsGeometry, PopUpPuppetsHideBelowTheFloorAtRest) {
    Frames el = Load("543/elements.png", 256, 256, 16);
    ASSERT_NE(el.img, nullptr);
    for (int f = 4; f <= 6; f++) {
        EXPECT_GE(el.Top(f), 40) << f;            // at most a tell-tale tip above row 48
        EXPECT_EQ(el.Bottom(f), 255) << f;        // the body runs on down into the floor
        EXPECT_EQ(el.Alpha(f, 128, 112), 255) << f;   // head
        EXPECT_EQ(el.Alpha(f, 96, 176), 255) << f;    // paws
        EXPECT_EQ(el.Alpha(f, 160, 176), 255) << f;
    }
}

TEST(AssetsGeometry, StandingSceneryReachesTheGround) {
    Frames l1 = Load("543/large_001.png", 512, 512, 4);
    Frames l3 = Load("543/large_003.png", 512, 512, 4);
    ASSERT_NE(l1.img, nullptr);
    ASSERT_NE(l3.img, nullptr);
    EXPECT_GE(l1.Bottom(3), 456);
    EXPECT_LE(l1.Bottom(3), 480);
    EXPECT_GE(l3.Bottom(3), 416);
    EXPECT_LE(l3.Bottom(3), 440);
    EXPECT_LE(l1.Reach(0), 210);                 // the sun shows whole from the top of the screen
}

TEST(AssetsGeometry, CurtainFramesTheStage) {
    Frames c = Load("543/curtain.png", 1024, 1024, 1);
    ASSERT_NE(c.img, nullptr);
    for (int y = 213; y <= 812; y += 20) {
        for (int x : {0, 100, 240}) EXPECT_EQ(c.Alpha(0, x, y), 0) << x << "," << y;          // open middle
        for (int x : {420, 512, 604}) EXPECT_EQ(c.Alpha(0, x, y), 255) << x << "," << y;     // velvet
    }
    for (int x = 0; x < 1024; x += 8) EXPECT_EQ(c.Alpha(0, x, 950), 255) << x;                // valance
    long asym = 0;
    for (int y = 0; y < 1024; y += 4)
        for (int x = 0; x < 512; x += 4) asym += std::abs(c.Alpha(0, x, y) - c.Alpha(0, 1023 - x, y));
    EXPECT_LT(asym / (256.0 * 128), 2.0);         // left-right symmetric: never drawn mirrored
}

TEST(AssetsGeometry, HazeTilesLeftToRight) {
    Frames f = Load("543/fuzz.png", 1024, 1024, 1);
    ASSERT_NE(f.img, nullptr);
    double diff = 0;
    for (int y = 0; y < 1024; y++) diff += std::abs(f.Alpha(0, 0, y) - f.Alpha(0, 1023, y));
    EXPECT_LT(diff / 1024, 6.0);
    int ground = 0;
    for (int x = 0; x < 1024; x++) ground += f.Alpha(0, x, 20) > 0;
    EXPECT_GT(ground, 500);                        // the floor band shows texture
}

TEST(AssetsGeometry, PauseCursorIsARing) {
    Frames i = Load("common/icons.png", 128, 128, 16);
    ASSERT_NE(i.img, nullptr);
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++) {
            double r = std::hypot(x + 0.5 - 64, y + 0.5 - 64);
            if (r < 47 || r > 62) {
                EXPECT_EQ(i.Alpha(6, x, y), 0) << x << "," << y;
            }
        }
    EXPECT_EQ(i.Alpha(6, 64 + 55, 64), 255);
}
