// The hand-over of an update's commands and their replay on the virtual screen.
#include <gtest/gtest.h>
#include <cmath>
#include "Headless.h"
#include "Velk.h"

// SetUp empties the headless platform, the draw count and the draw state, so each test starts with
// no recorded commands.
class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        HL_Reset();
        Sprtup = 0;
        ResetDraw();
    }
    static void RecordRects(int n) {
        for (int i = 0; i < n; i++) Rect((float)i, 0, 1, 1, 0, 0);
    }
    // The platform's call list is emptied first, so HL_Calls holds only this render's calls;
    // fixwidth goes straight to RenderWorld.
    static void Render(int fixwidth = 800) {
        HL_CallCount = 0;
        RenderWorld(fixwidth);
    }
};

// Buffer hands over a list only when it has at least 16 commands. With 15 the previous 16 stay,
// Sprtup keeps its 15, and the sixteenth old rect still has x 15.
TEST_F(ReplayTest, FifteenCommandsKeepThePreviousPicture) {
    RecordRects(16);
    Buffer();
    EXPECT_EQ(Bufferup, 16);
    EXPECT_EQ(Sprtup, 0);
    RecordRects(15);
    Buffer();
    EXPECT_EQ(Bufferup, 16);
    EXPECT_EQ(Sprtup, 15);
    EXPECT_EQ(VELK_Buffer[15 * CMD_FLOATS + 11], 15.0f);
}

// 5001 commands are handed over, but the replay draws only the first 4999. It lowers Bufferup to
// 4999 and stores the count in VELK_Data[3], so the calls are the clear plus 4999, the last with x
// 4998.
TEST_F(ReplayTest, AFullListReplaysItsFirst4999) {
    RecordRects(5001);
    Buffer();
    EXPECT_EQ(Bufferup, 5001);
    Render();
    EXPECT_EQ(Bufferup, 4999);
    EXPECT_EQ(VELK_Data[3], 4999.0f);
    ASSERT_EQ(HL_CallCount, 1 + 4999);   // the clear, then the commands
    EXPECT_EQ(HL_Calls[HL_CallCount - 1].v[0], 4998.0f);
}

// With fixwidth 0 the longer side is fitted to 928 units. For example, 3000x1000 gives scale
// 3000/928 and a 928x309 screen, and 1000x2100 gives 441x927.
TEST_F(ReplayTest, ScaleAndVirtualSize) {
    struct Case { int w, h, fix, optcred; float scale; int vw, vh; } cases[] = {
        {640, 480, 800, 0, 0.8f, 799, 599},
        {1600, 900, 800, 0, 2.0f, 800, 450},
        {1600, 900, 0, 0, 2.0f, 800, 450},
        {1000, 2100, 0, 0, 2100.0f / 928.0f, 441, 927},
        {900, 1600, 800, 1, 2.0f, 450, 800},
        {800, 600, 800, 0, 1.0f, 800, 600},
        {3000, 1000, 0, 0, 3000.0f / 928.0f, 928, 309},
    };
    for (const Case& c : cases) {
        HL_SetDeviceSize(c.w, c.h);
        VELK_OptCred = c.optcred;
        Render(c.fix);
        EXPECT_EQ(VELK_Scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(jscrw, c.vw) << c.w << "x" << c.h;
        EXPECT_EQ(jscrh, c.vh) << c.w << "x" << c.h;
    }
}

// The clear takes its colour and alpha from VELK_DrawStyle[11..14]. It is drawn in device pixels
// and reaches 128 beyond each side of the 640-wide device. Paused, it becomes opaque black.
TEST_F(ReplayTest, ClearUsesTheShownColourOrBlackWhenPaused) {
    VELK_DrawStyle[11] = 10;
    VELK_DrawStyle[12] = 20;
    VELK_DrawStyle[13] = 30;
    VELK_DrawStyle[14] = 0.5f;
    Render();
    ASSERT_GE(HL_CallCount, 1);
    const HL_Call& clear = HL_Calls[0];
    EXPECT_EQ(clear.op, HL_RECT);
    EXPECT_EQ(clear.r, 10.0f);
    EXPECT_EQ(clear.a, 0.5f);
    EXPECT_EQ(clear.m[0], 1.0f);   // identity: device pixels
    EXPECT_EQ(clear.v[0], -128.0f);
    EXPECT_EQ(clear.v[2], 640.0f + 256);
    VELK_Paused = 1;
    Render();
    EXPECT_EQ(HL_Calls[0].r, 0.0f);
    EXPECT_EQ(HL_Calls[0].g, 0.0f);
    EXPECT_EQ(HL_Calls[0].a, 1.0f);
}

// VELK_Set[21] = 5 scales by 1 - 2*5/101 and shifts by 50 scaled units. The vertical shift is
// scaled again by height over width, here 600/800.
TEST_F(ReplayTest, OverscanShrinksAndShiftsThePicture) {
    HL_SetDeviceSize(800, 600);
    VELK_Set[21] = 5;
    RecordRects(16);
    Buffer();
    Render();
    const HL_Call& c = HL_Calls[1];
    float shrink = 1.0f * (1 - 2 * (5.0f / 101.0f));
    EXPECT_FLOAT_EQ(c.m[0], shrink);
    EXPECT_FLOAT_EQ(c.m[3], shrink);
    EXPECT_FLOAT_EQ(c.m[4], shrink * 50);
    EXPECT_FLOAT_EQ(c.m[5], shrink * 50 * 600.0f / 800.0f);
}

// Each render moves the camera an eighth of the way left to go, from 0 to 100, then 100 + 700/8 =
// 187.5. VELK_ScrollX holds the negative.
TEST_F(ReplayTest, CameraEasesAnEighthPerRender) {
    scrx = 0;
    aimx = 800;
    Render();
    EXPECT_EQ(scrx, 100.0f);
    EXPECT_EQ(VELK_ScrollX, -100.0f);
    Render();
    EXPECT_EQ(scrx, 187.5f);
}

// The triangle and blend records are written straight into VELK_Draw. The blend command makes no
// call of its own and the unknown kind 77 makes none, so c[5] is the additive rect right after the
// polygon.
TEST_F(ReplayTest, EveryKindReplaysThroughThePlatform) {
    static Image picture;
    picture.frames = 4;
    VELK_Img[7] = &picture;
    VELK_ImgD[7] = 4;
    SetCol(50, 60, 70, 0.5f);
    SetSize(2, 3);
    SetRot(30);
    DrawImg(7, 11, 12, 2);
    Rect(1, 2, 3, 4, 0, 0);
    Oval(5, 6, 7, 8, 0, 0);
    Line(9, 10, 11, 12);
    float* tri = &VELK_Draw[Sprtup * CMD_FLOATS];
    float triangle[] = {1, 1, 0, 0, 0, 0, 0, 0, 0, CMD_TRIANGLE, 0, 1, 2, 3, 4, 5, 6};
    std::copy(triangle, triangle + 17, tri);
    Sprtup++;
    float* blend = &VELK_Draw[Sprtup * CMD_FLOATS];
    blend[9] = CMD_BLEND;
    blend[11] = 3;
    Sprtup++;
    Rect(0, 0, 1, 1, 0, 0);   // drawn additively
    float* odd = &VELK_Draw[Sprtup * CMD_FLOATS];
    odd[9] = 77;              // an unknown kind draws nothing
    Sprtup++;
    VELK_DrawStyle[7] = 0.25f;
    VELK_DrawStyle[8] = 0.125f;
    SetSkew(0.25f, 0.125f);
    RecordRects(8);
    Buffer();
    Render();

    const HL_Call* c = HL_Calls + 1;
    EXPECT_EQ(c[0].op, HL_IMAGE);
    EXPECT_EQ(c[0].image, &picture);
    EXPECT_EQ(c[0].frame, 2);
    EXPECT_EQ(c[0].v[2], 30.0f);
    EXPECT_EQ(c[0].v[3], 2.0f);
    EXPECT_EQ(c[0].v[4], 3.0f);
    EXPECT_EQ(c[0].r, 50.0f);
    EXPECT_EQ(c[0].a, 0.5f);
    EXPECT_EQ(c[1].op, HL_RECT);
    EXPECT_EQ(c[2].op, HL_OVAL);
    EXPECT_EQ(c[2].v[3], 8.0f);
    EXPECT_EQ(c[3].op, HL_LINE);
    EXPECT_EQ(c[3].v[2], 11.0f);
    EXPECT_EQ(c[4].op, HL_POLY);
    EXPECT_EQ(c[4].points, 3);
    EXPECT_EQ(c[4].v[5], 6.0f);
    EXPECT_EQ(c[1].blend, 0);
    EXPECT_EQ(c[5].op, HL_RECT);
    EXPECT_EQ(c[5].blend, 1);
    // After the skew the transform is replaced whole: scale, shears, no shift.
    const HL_Call& skewed = c[6];
    EXPECT_EQ(skewed.m[0], VELK_Scale);
    EXPECT_EQ(skewed.m[1], 0.125f);
    EXPECT_EQ(skewed.m[2], 0.25f);
    EXPECT_EQ(skewed.m[3], VELK_Scale);
    EXPECT_EQ(skewed.m[4], 0.0f);
}

// An unloaded slot and a negative frame both produce no call, leaving only the clear and the 16
// rects.
TEST_F(ReplayTest, MissingImagesAndBadFramesDrawNothing) {
    VELK_ImgD[9] = 2;
    DrawImg(9, 0, 0, 1);      // slot never loaded
    DrawImg(9, 0, 0, -1);     // negative frame
    RecordRects(16);
    Buffer();
    Render();
    EXPECT_EQ(HL_CallCount, 1 + 16);
}

// Slot 3's frame count of 0 is raised to 1, while slot 120's stays 0.
TEST_F(ReplayTest, FrameCountsAreRaisedToOneAtRender) {
    VELK_ImgD[3] = 0;
    VELK_ImgD[120] = 0;
    Render();
    EXPECT_EQ(VELK_ImgD[3], 1);
    EXPECT_EQ(VELK_ImgD[120], 0);
}

// Going fullscreen takes the desktop size. Flipping back restores a 640x480 resizable, decorated
// window.
TEST_F(ReplayTest, FullscreenFlipTwiceReturnsToTheWindow) {
    HL_SetDesktopSize(1920, 1080);
    FullscreenFlip();
    EXPECT_EQ(VELK_Fullscreen, 1);
    EXPECT_EQ(DeviceWidth(), 1920);
    EXPECT_EQ(HL_WindowFlags(), WINDOW_FULLSCREEN);
    FullscreenFlip();
    EXPECT_EQ(VELK_Fullscreen, 0);
    EXPECT_EQ(DeviceWidth(), 640);
    EXPECT_EQ(DeviceHeight(), 480);
    EXPECT_EQ(HL_WindowFlags(), WINDOW_RESIZABLE | WINDOW_DECORATED);
}

// A zero-size device records no call at all, not even the clear, and the virtual width stays 800.
TEST_F(ReplayTest, AMinimisedWindowDrawsNothing) {
    HL_SetDeviceSize(0, 0);
    RecordRects(16);
    Buffer();
    Render();
    EXPECT_EQ(HL_CallCount, 0);
    EXPECT_EQ(jscrw, 800);
}

// Thirty renders 33 ms apart and one more after 100 ms pass the one-second mark, at 1090 ms. The
// rate then reads 31.
TEST_F(ReplayTest, RenderRateIsTakenEverySecond) {
    for (int i = 0; i < 30; i++) {
        HL_AdvanceTime(33);
        Render();
    }
    HL_AdvanceTime(100);
    Render();
    EXPECT_EQ(VELK_Data[2], 31.0f);
    EXPECT_EQ(VELK_Data[9], 0.0f);
}
