// The palette inks and the colour wheel of the draw and clear colours.
#include <gtest/gtest.h>
#include "Velk.h"

TEST(Inks, PaletteTimesBrightness) {
    struct Case {
        int n;
        float d;
        float r, g, b;
    };
    // The channels are the palette colour times d, clamped to 0..255. Ink 7 at d = 2 turns 25.5
    // into 51 and clamps the rest to 255. Inks outside 1..9 give grey 76.5, and d = -1 gives
    // black.
    const Case cases[] = {
        {1, 1, 255, 25.5f, 25.5f},   {2, 1, 255, 127.5f, 25.5f}, {3, 1, 255, 255, 25.5f},
        {4, 1, 25.5f, 255, 25.5f},   {5, 1, 25.5f, 255, 255},    {6, 1, 25.5f, 25.5f, 255},
        {7, 2, 255, 51, 255},        {8, 1, 255, 25.5f, 127.5f}, {9, 0.5f, 127.5f, 127.5f, 127.5f},
        {0, 1, 76.5f, 76.5f, 76.5f}, {12, 1, 76.5f, 76.5f, 76.5f}, {-3, 1, 76.5f, 76.5f, 76.5f},
        {4, 0, 0, 0, 0},             {2, -1, 0, 0, 0},           {1, 10, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SetCol(1, 2, 3, 0.3f);
        Ink(c.n, c.d);
        SCOPED_TRACE(testing::Message() << "Ink(" << c.n << ", " << c.d << ")");
        EXPECT_FLOAT_EQ(VELK_DrawStyle[1], c.r);
        EXPECT_FLOAT_EQ(VELK_DrawStyle[2], c.g);
        EXPECT_FLOAT_EQ(VELK_DrawStyle[3], c.b);
        EXPECT_EQ(VELK_DrawStyle[0], 0.3f);   // alpha untouched
    }
}

TEST(Inks, ColourWheelForDrawAndClearColours) {
    struct Case {
        float ang, sat, bright;
        float r, g, b;
    };
    // Each channel is 255 × (bright - 0.5 + sat × cos(ang - peak) / 2), clamped to 0..255. Red
    // peaks at 0, green at -120, blue at -240. With ang 0, sat 1, bright 0.4: red is 255 × 0.4 =
    // 102, and green is 255 × (-0.1 - 0.25), which clamps to 0.
    const Case cases[] = {
        {0, 1, 1, 255, 63.75f, 63.75f},     // cos 120 degrees = -0.5
        {0, 2, 1, 255, 0, 0},               // red clamped from 382.5
        {120, 1, 1, 63.75f, 63.75f, 255},   // green peaks at -120, blue at -240
        {240, 1, 1, 63.75f, 255, 63.75f},
        {360, 1, 1, 255, 63.75f, 63.75f},
        {77, 0, 0.7f, 51, 51, 51},          // no saturation: a grey of 255 x (bright - 0.5)
        {0, 1, 0.4f, 102, 0, 0},
        {0, 1, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wheel " << c.ang << ", " << c.sat << ", " << c.bright);
        // The fourth argument, tried as 0, 1 and -5, leaves the colour unchanged in every case.
        for (float lit : {0.0f, 1.0f, -5.0f}) {
            SetCol(1, 2, 3, 0.6f);
            InkRot(c.ang, c.sat, c.bright, lit);
            EXPECT_NEAR(VELK_DrawStyle[1], c.r, 1e-3);
            EXPECT_NEAR(VELK_DrawStyle[2], c.g, 1e-3);
            EXPECT_NEAR(VELK_DrawStyle[3], c.b, 1e-3);
            EXPECT_EQ(VELK_DrawStyle[0], 0.6f);
        }
        SetCLSCol(9, 9, 9, 0.2f);
        SetCol(1, 2, 3, 0.6f);
        // BGRot writes the same colour into the clear colour, entries 15 to 17, and sets its alpha
        // in entry 14 to 1.
        BGRot(c.ang, c.sat, c.bright);
        EXPECT_NEAR(VELK_DrawStyle[15], c.r, 1e-3);
        EXPECT_NEAR(VELK_DrawStyle[16], c.g, 1e-3);
        EXPECT_NEAR(VELK_DrawStyle[17], c.b, 1e-3);
        EXPECT_EQ(VELK_DrawStyle[14], 1.0f);
        EXPECT_EQ(VELK_DrawStyle[1], 1.0f);   // the draw colour is not touched
    }
}
