// The hanging scenery and the score board as the game draws them: every sky piece a world can
// show hides its string's end and keeps clear of its neighbours in the sheet, the sky bodies
// of different packs are different pictures, and the score board's panel is dark enough for
// light text.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include "Headless.h"

namespace {

Image* Load(const char* path, int fw, int fh, int n) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    Image* img = LoadImage(path, fw, fh, n, 1);
    EXPECT_NE(img, nullptr) << path;
    return img;
}

const uint8_t* Pixel(const Image* img, int f, int x, int y) {
    return &img->rgba[((size_t)(img->FrameY(f) + y) * img->sheetW + img->FrameX(f) + x) * 4];
}

}  // namespace

TEST(AssetsScenery, SkyPiecesHideTheStringAndKeepAGutter) {
    for (int pack = 1; pack <= 6; pack++) {
        char path[32];
        std::snprintf(path, sizeof path, "543/small_%03d.png", pack);
        Image* img = Load(path, 256, 256, 16);
        ASSERT_NE(img, nullptr);
        const int last = pack == 2 ? 15 : 14;   // the star pack's frame 15 is a result icon
        for (int f = 8; f <= last; f++) {
            EXPECT_EQ(Pixel(img, f, 128, 128)[3], 255) << path << " frame " << f;
            int ink = 0, edge = 0;
            for (int y = 0; y < 256; y++)
                for (int x = 0; x < 256; x++) {
                    int a = Pixel(img, f, x, y)[3];
                    ink += a >= 128;
                    if (x < 2 || y < 2 || x > 253 || y > 253) edge += a;
                }
            EXPECT_EQ(edge, 0) << path << " frame " << f;
            EXPECT_GT(ink, 4000) << path << " frame " << f;   // a real piece, not a speck
        }
    }
}

TEST(AssetsScenery, EachLargePackHasItsOwnSkyBody) {
    const char* packs[3] = {"543/large_001.png", "543/large_002.png", "543/large_003.png"};
    Image* img[3];
    for (int i = 0; i < 3; i++) {
        img[i] = Load(packs[i], 512, 512, 4);
        ASSERT_NE(img[i], nullptr);
    }
    for (int a = 0; a < 3; a++)
        for (int b = a + 1; b < 3; b++) {
            long diff = 0;
            for (int y = 0; y < 512; y += 2)
                for (int x = 0; x < 512; x += 2)
                    for (int c = 0; c < 4; c++) diff += std::abs(Pixel(img[a], 0, x, y)[c] - Pixel(img[b], 0, x, y)[c]);
            EXPECT_GT(diff / (256.0 * 256 * 4), 8.0) << packs[a] << " and " << packs[b];
        }
}

TEST(AssetsScenery, ScoreBoardPanelCarriesLightText) {
    Image* img = Load("common/scoreboard.png", 256, 256, 1);
    ASSERT_NE(img, nullptr);
    double lum = 0;
    int n = 0;
    for (int y = 64; y < 208; y += 2)
        for (int x = 48; x < 208; x += 2) {
            const uint8_t* p = Pixel(img, 0, x, y);
            EXPECT_EQ(p[3], 255) << x << "," << y;
            lum += (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255;
            n++;
        }
    EXPECT_LT(lum / n, 0.25);
    // The board stands out as a frame: its edge is lighter than its panel.
    const uint8_t* rim = Pixel(img, 0, 16, 128);
    EXPECT_EQ(rim[3], 255);
    EXPECT_GT(0.2126 * rim[0] + 0.7152 * rim[1] + 0.0722 * rim[2], 255 * 0.3);
}
