// Keys arrive as Windows virtual-key numbers; pads that are not there read as rest.
#include <unistd.h>
#include "XvfbSupport.h"

TEST(Keys, XKeysMapToVirtualKeyNumbers) {
    struct Case {
        const char* xkey;
        int vk;
    };
    const Case cases[] = {
        {"a", 65}, {"z", 90}, {"0", 48}, {"9", 57}, {"F1", 112}, {"F4", 115}, {"F11", 122}, {"F12", 123},
        {"Left", 37}, {"Up", 38}, {"Right", 39}, {"Down", 40}, {"Escape", 27}, {"space", 32},
        {"BackSpace", 8}, {"Tab", 9}, {"Delete", 46}, {"grave", 192}, {"KP_Add", 107},
        {"Alt_L", 18}, {"Shift_R", 161}, {"Control_R", 163},
    };
    ASSERT_TRUE(I_OpenWindow(320, 240));
    std::string command = "xdotool key --window " + std::to_string(I_WindowId());
    for (const Case& c : cases) command += std::string(" ") + c.xkey;
    // Keys that share a number: both Enter keys; numpad digits go by position, whatever Num Lock says.
    // (xdotool presses the left Shift and Ctrl along with the right ones, so those are checked by side.)
    command += " Return KP_Enter KP_Insert KP_Prior";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (int i = 0; i < 200 && KeyHit(105) == 0; i++) {
        I_SwapAndPoll();
        usleep(10000);
    }
    for (const Case& c : cases) EXPECT_EQ(KeyHit(c.vk), 1) << c.xkey;
    EXPECT_EQ(KeyHit(13), 2);
    EXPECT_GE(KeyHit(16), 1) << "a Shift key is Shift";
    EXPECT_GE(KeyHit(17), 1) << "a Ctrl key is Ctrl";
    EXPECT_EQ(KeyHit(96), 1) << "numpad 0";
    EXPECT_EQ(KeyHit(105), 1) << "numpad 9";
    EXPECT_EQ(KeyDown(65), 1) << "tapped in this update";
    EXPECT_EQ(KeyHit(66), 0);
    EXPECT_EQ(KeyDown(66), 0);
    I_InputUpdated();
    EXPECT_EQ(KeyHit(65), 0);
    EXPECT_EQ(KeyDown(65), 0);
    EXPECT_EQ(KeyHit(-1), 0);
    EXPECT_EQ(KeyDown(256), 0);
    I_CloseWindow();
}

TEST(Pads, MissingPadsReadAsRest) {
    ASSERT_TRUE(I_OpenWindow(320, 240));
    I_SampleInput();
    for (int unit = -1; unit <= 4; unit++) {
        for (int button = 0; button < 16; button++) EXPECT_EQ(JoyDown(button, unit), 0);
        EXPECT_EQ(JoyX(0, unit), 0.0f);
        EXPECT_EQ(JoyY(1, unit), 0.0f);
    }
    I_CloseWindow();
}
