// The window: size in framebuffer pixels, desktop mode, the switch to full screen and back,
// and the left button and the pointer as touch point 0.
#include <unistd.h>
#include "XvfbSupport.h"
#include "Velk.h"

namespace {

// Lets the window system apply a change: a size takes effect after the next swap.
void Settle() {
    for (int i = 0; i < 5; i++) {
        I_BeginRender();
        I_EndRender();
        I_SwapAndPoll();
        usleep(20000);
    }
}

}  // namespace

TEST(Window, OpensAt640x480AndFlipsToDesktopFullScreenAndBack) {
    ASSERT_TRUE(I_OpenWindow(640, 480));
    EXPECT_EQ(DeviceWidth(), 640);
    EXPECT_EQ(DeviceHeight(), 480);
    DisplayMode desktop = DesktopMode();
    EXPECT_EQ(desktop.Width(), 1280);   // the test display is 1280 x 1024
    EXPECT_EQ(desktop.Height(), 1024);
    FullscreenFlip();
    Settle();
    EXPECT_EQ(VELK_Fullscreen, 1);
    EXPECT_EQ(DeviceWidth(), desktop.Width());
    EXPECT_EQ(DeviceHeight(), desktop.Height());
    FullscreenFlip();
    Settle();
    EXPECT_EQ(VELK_Fullscreen, 0);
    EXPECT_EQ(DeviceWidth(), 640);
    EXPECT_EQ(DeviceHeight(), 480);
    SetDeviceWindow(300, 200, WINDOW_DECORATED);
    Settle();
    EXPECT_EQ(DeviceWidth(), 300);
    EXPECT_EQ(DeviceHeight(), 200);
    I_CloseWindow();
}

TEST(Window, ShortClickIsTouchZeroAndLeftButtonForOneUpdate) {
    ASSERT_TRUE(I_OpenWindow(320, 240));
    std::string id = std::to_string(I_WindowId());
    ASSERT_EQ(std::system(("xdotool mousemove --window " + id + " 100 50 click --window " + id + " 1").c_str()), 0);
    int down = 0;
    for (int i = 0; i < 200 && !down; i++) {
        I_SwapAndPoll();
        usleep(10000);
        down = MouseDown(0);
    }
    EXPECT_EQ(down, 1);
    EXPECT_EQ(TouchDown(0), 1);
    EXPECT_EQ(MouseX(), 100.0f);
    EXPECT_EQ(MouseY(), 50.0f);
    EXPECT_EQ(TouchX(0), 100.0f);
    EXPECT_EQ(TouchY(0), 50.0f);
    EXPECT_EQ(MouseDown(1), 0);
    EXPECT_EQ(TouchDown(1), 0);
    I_InputUpdated();   // the update that saw the click has ended; the button is up again
    EXPECT_EQ(MouseDown(0), 0);
    EXPECT_EQ(TouchDown(0), 0);
    I_CloseWindow();
}
