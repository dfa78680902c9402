// Keyboard and pointer through the real window reach the unified controls: a held key ramps
// the stick, a click is touch point 0 in virtual units, F1 shows the statistics line.
#include "XvfbSupport.h"
#include "Velk.h"

namespace {

// One update's worth of housekeeping, as the game's update runs it.
void Update() {
    I_SampleInput();
    Sprtup = 0;
    ResetDraw();
    UpdateWorld();
    Buffer();
    I_InputUpdated();
}

class ControlsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(I_OpenWindow(640, 480));
        VELK_Scale = 0.8f;   // what the first render gives a 640 x 480 window
        I_MoveFocus(true);
    }
    void TearDown() override { I_CloseWindow(); }
};

}  // namespace

TEST_F(ControlsWindow, HeldKeyRampsTheStickAndSetsTheDirection) {
    X("keydown", "Left");
    ASSERT_TRUE(PollUntil([] { return KeyDown(37) == 1; }));
    const float ramp[] = {-0.4f, -0.8f, -1.0f, -1.0f};
    for (float want : ramp) {
        Update();
        EXPECT_EQ(VELK_Control[3], 1.0f);
        EXPECT_FLOAT_EQ(VELK_Control[21], want);
        EXPECT_NE(PlayKey(3, -2), 0.0f);
    }
    X("keyup", "Left");
    ASSERT_TRUE(PollUntil([] { return KeyDown(37) == 0; }));
    Update();
    EXPECT_EQ(VELK_Control[3], 0.0f);
    EXPECT_FLOAT_EQ(VELK_Control[21], -0.75f);
}

TEST_F(ControlsWindow, ClickIsTouchPointZeroInVirtualUnits) {
    X("mousemove", "200 100");
    X("mousedown", "1");
    ASSERT_TRUE(PollUntil([] { return MouseDown(0) == 1; }));
    Update();
    EXPECT_EQ(VELK_Touch[0], 1.0f);
    EXPECT_FLOAT_EQ(VELK_Touch[1], 200 / 0.8f);
    EXPECT_FLOAT_EQ(VELK_Touch[2], 100 / 0.8f);
    EXPECT_EQ(mdAll, 1);
    EXPECT_EQ(mx, 250);
    EXPECT_EQ(my, 125);
    EXPECT_EQ(MouseIn(240, 120, 20, 20), 1);
    X("mouseup", "1");
    ASSERT_TRUE(PollUntil([] { return MouseDown(0) == 0; }));
    Update();
    EXPECT_EQ(VELK_Touch[0], 0.0f);
    EXPECT_EQ(mdAll, 0);
}

TEST_F(ControlsWindow, F1TogglesTheStatisticsLine) {
    VELK_Font = 99;
    VELK_ImgD[99] = 128;
    X("key", "F1");
    ASSERT_TRUE(PollUntil([] { return KeyHit(112) > 0; }));
    Update();
    EXPECT_EQ(VELK_DebugMode, 1);
    EXPECT_GT(Bufferup, 15) << "the statistics line alone is handed over";
    X("key", "F1");
    ASSERT_TRUE(PollUntil([] { return KeyHit(112) > 0; }));
    Update();
    EXPECT_EQ(VELK_DebugMode, 0);
}
