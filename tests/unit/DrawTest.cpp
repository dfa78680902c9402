// The draw style and the recording of draw commands.
#include <gtest/gtest.h>
#include "Velk.h"

// Commands sit back to back in VELK_Draw, CMD_FLOATS floats each; as these tests read them, 0 is
// alpha, 1 to 3 colour, 4 and 5 size, 6 rotation, 7 and 8 skew, 9 the kind, 10 the image slot and
// 11 onwards the coordinates.
static const float* Cmd(int n) { return &VELK_Draw[n * CMD_FLOATS]; }

// Emptying the list and resetting the style keep each test free of commands and colours left by
// the one before.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sprtup = 0;
        ResetDraw();
    }
};

TEST_F(DrawTest, SetColClampsAndKeepsAlpha) {
    // Colours clamp to 0..255 and alpha to 0..1, so 300 gives 255 and 2 gives 1; the -100 case
    // expects the reset alpha 1, while -0.5 clamps to 0.
    struct Case { float r, g, b, a; float wr, wg, wb, wa; } cases[] = {
        {10, 20, 30, -100, 10, 20, 30, 1},
        {300, -5, 128, 2, 255, 0, 128, 1},
        {1, 2, 3, -0.5f, 1, 2, 3, 0},
        {0, 0, 0, 0.25f, 0, 0, 0, 0.25f},
    };
    for (const Case& c : cases) {
        ResetDraw();
        SetCol(c.r, c.g, c.b, c.a);
        EXPECT_EQ(VELK_DrawStyle[1], c.wr);
        EXPECT_EQ(VELK_DrawStyle[2], c.wg);
        EXPECT_EQ(VELK_DrawStyle[3], c.wb);
        EXPECT_EQ(VELK_DrawStyle[0], c.wa);
    }
    Alpha(0.5f);
    SetCol(10, 20, 30, KEEP_ALPHA);
    EXPECT_EQ(VELK_DrawStyle[0], 0.5f);
}

TEST_F(DrawTest, SizeAndScrollSpeedSentinels) {
    SetSize(0.5f, SAME_SIZE);
    EXPECT_EQ(VELK_DrawStyle[4], 0.5f);
    EXPECT_EQ(VELK_DrawStyle[5], 0.5f);
    SetSize(2, 3);
    EXPECT_EQ(VELK_DrawStyle[4], 2.0f);
    EXPECT_EQ(VELK_DrawStyle[5], 3.0f);
    SetScrollSpeed(DEFAULT_VALUE, DEFAULT_VALUE);
    EXPECT_EQ(VELK_ScrollSpeedX, 8.0f);
    EXPECT_EQ(VELK_ScrollSpeedY, 8.0f);
    SetScrollSpeed(4, DEFAULT_VALUE);
    EXPECT_EQ(VELK_ScrollSpeedX, 4.0f);
    EXPECT_EQ(VELK_ScrollSpeedY, 4.0f);
}

// The list holds 5001 commands; later Rect and Line calls are dropped without overwriting command
// 5000, whose x stays 5000.
TEST_F(DrawTest, ListHoldsExactly5001CommandsAndDropsTheRest) {
    for (int i = 0; i < 5001; i++) Rect((float)i, 0, 1, 1, 0, 0);
    EXPECT_EQ(Sprtup, 5001);
    Rect(-1, -1, 9, 9, 0, 0);
    Line(0, 0, 1, 1);
    EXPECT_EQ(Sprtup, 5001);
    EXPECT_EQ(Cmd(5000)[11], 5000.0f);
    SetCol(1, 2, 3, 0.5f);   // the style still changes when the list is full
    EXPECT_EQ(VELK_DrawStyle[1], 1.0f);
}

TEST_F(DrawTest, RectAndOvalAnchors) {
    // Anchor 0 keeps the point as the top-left, 1 centres it (100 - 40/2 = 80, 100 - 20/2 = 90)
    // and 2 puts it at the right and bottom (60, 80); width and height are stored as given.
    struct Case { float ax, ay, left, top; } cases[] = {{0, 0, 100, 100}, {1, 1, 80, 90}, {2, 2, 60, 80}};
    for (const Case& c : cases) {
        Sprtup = 0;
        Rect(100, 100, 40, 20, c.ax, c.ay);
        Oval(100, 100, 40, 20, c.ax, c.ay);
        for (int n = 0; n < 2; n++) {
            EXPECT_EQ(Cmd(n)[9], n == 0 ? CMD_RECT : CMD_OVAL);
            EXPECT_EQ(Cmd(n)[11], c.left);
            EXPECT_EQ(Cmd(n)[12], c.top);
            EXPECT_EQ(Cmd(n)[13], 40.0f);
            EXPECT_EQ(Cmd(n)[14], 20.0f);
        }
    }
}

// Slots 0 and 100 record nothing; slot 5 has 16 frames, so frame 17 gives 17 % 16 = 1.
TEST_F(DrawTest, DrawImgSlotsAndFrameWrap) {
    VELK_ImgD[5] = 16;
    DrawImg(0, 1, 2, 0);
    DrawImg(100, 1, 2, 0);
    EXPECT_EQ(Sprtup, 0);
    DrawImg(5, 7, 8, 17);
    ASSERT_EQ(Sprtup, 1);
    EXPECT_EQ(Cmd(0)[9], CMD_IMAGE);
    EXPECT_EQ(Cmd(0)[10], 5.0f);
    EXPECT_EQ(Cmd(0)[11], 7.0f);
    EXPECT_EQ(Cmd(0)[12], 8.0f);
    EXPECT_EQ(Cmd(0)[13], 1.0f);
    DrawImg(5, 0, 0, -17);   // keeps its sign through the remainder
    EXPECT_EQ(Cmd(1)[13], -1.0f);
    DrawImg(6, 0, 0, 3);     // a slot with no frame count yet counts as one frame
    EXPECT_EQ(Cmd(2)[13], 0.0f);
}

TEST_F(DrawTest, CommandKeepsTheStyleOfItsCall) {
    SetCol(10, 20, 30, 0.5f);
    SetSize(2, 3);
    SetRot(45);
    Line(1, 2, 3, 4);
    SetCol(200, 200, 200, 1);
    const float* c = Cmd(0);
    EXPECT_EQ(c[0], 0.5f);
    EXPECT_EQ(c[1], 10.0f);
    EXPECT_EQ(c[4], 2.0f);
    EXPECT_EQ(c[5], 3.0f);
    EXPECT_EQ(c[6], 45.0f);
    EXPECT_EQ(c[9], CMD_LINE);
    EXPECT_EQ(c[13], 3.0f);
}

// The first reset clears the 0.5 skew without recording it, so the second has no skew to record;
// the recorded skew command carries the reset skew 0, and alpha and red return to 1 and 255.
TEST_F(DrawTest, ResetDrawRecordsASkewOnlyMidUpdate) {
    VELK_DrawStyle[7] = 0.5f;
    ResetDraw();             // nothing recorded yet: no skew command
    EXPECT_EQ(Sprtup, 0);
    Rect(0, 0, 1, 1, 0, 0);
    ResetDraw();             // no skew set: none recorded
    EXPECT_EQ(Sprtup, 1);
    VELK_DrawStyle[8] = 0.25f;
    ResetDraw();
    ASSERT_EQ(Sprtup, 2);
    EXPECT_EQ(Cmd(1)[9], CMD_SKEW);
    EXPECT_EQ(Cmd(1)[7], 0.0f);
    EXPECT_EQ(Cmd(1)[8], 0.0f);
    EXPECT_EQ(VELK_DrawStyle[0], 1.0f);
    EXPECT_EQ(VELK_DrawStyle[1], 255.0f);
}

// Slots 14 to 17 hold the clear alpha and colour, clamped the same way as SetCol.
TEST_F(DrawTest, ClearColourIsClampedAndLeftAloneByReset) {
    SetCLSCol(300, -4, 100, 1.5f);
    EXPECT_EQ(VELK_DrawStyle[15], 255.0f);
    EXPECT_EQ(VELK_DrawStyle[16], 0.0f);
    EXPECT_EQ(VELK_DrawStyle[17], 100.0f);
    EXPECT_EQ(VELK_DrawStyle[14], 1.0f);
    ResetDraw();
    EXPECT_EQ(VELK_DrawStyle[15], 255.0f);
}
