// The library's screens on the real renderer with the generated data: the pause screen with
// a rally of the ring game under way, the options list scrolled half way, the credits, and
// full screen switched from its options row and back with F11. The pictures are kept in the
// build folder for a look.
#include <cmath>
#include "XvfbSupport.h"
#include "MyGame.h"

namespace {

int Count(const Screen& s, int x0, int y0, int x1, int y1, bool (*match)(const Rgb&)) {
    int n = 0;
    for (int y = y0; y < y1; y++) {
        for (int x = x0; x < x1; x++) n += match(s.At(x, y)) ? 1 : 0;
    }
    return n;
}

class ShellScreens : public ::testing::Test {
protected:
    MyGame* game = nullptr;
    void SetUp() override {
        I_SetDataFolder(DRIFTMOOR_DATA);
        ASSERT_TRUE(I_OpenWindow(800, 600));
        Main();
        game = TheGame;
        game->OnCreate();
        while (VELK_Loader > 0) game->OnUpdate();
        I_RenderPass();
        ASSERT_EQ(jscrw, 800);
        ASSERT_EQ(jscrh, 600);
    }
    void TearDown() override { I_CloseWindow(); }
    void Updates(int n) {
        for (int i = 0; i < n; i++) game->OnUpdate();
    }
};

}  // namespace

TEST_F(ShellScreens, PauseScreenWithTheRingGameInMotion) {
    Goto(11, -1);
    Updates(2);
    ASSERT_EQ(VELK_GameMode, 10);
    VELK_Paused = 1;
    // The paddle follows the ball, as a good player at the keys would (which also keeps the
    // column in), and turns to make the trail drift.
    const float cx = (float)(jscrw - 256), cy = (float)jscrh * 0.5f;
    for (int u = 0; u < 900; u++) {
        if (paused[1] != 0 || paused[2] != 0) paused[0] = std::atan2(paused[1] - cx, cy - paused[2]) / D2R;
        paused[7] = 2;
        VELK_MenuPos[42] = 0;
        game->OnUpdate();
    }
    EXPECT_EQ(VELK_Paused, 1);
    EXPECT_GE(paused[8], 3.0f) << "a rally under way";
    Screen s;
    Shoot(s, "screenshot-pause.png");
    // Black behind everything; the green paddle and ball about the circle; the column shown.
    EXPECT_TRUE(Near(s.At(400, 5), {0, 0, 0}, 0));
    int green = Count(s, (int)cx - 210, (int)cy - 210, (int)cx + 210, (int)cy + 210,
                      [](const Rgb& p) { return p.g > 200 && p.r < 140 && p.b < 140; });
    EXPECT_GT(green, 900) << "33 overlapping dots of the paddle, and the ball";
    int icons = Count(s, 20, 300 - 176, 108, 300 + 176, [](const Rgb& p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    EXPECT_GT(icons, 500) << "the icon column at the left edge";
}

TEST_F(ShellScreens, OptionsScrolledHalfWay) {
    LockKeys();
    VELK_OptCred = 1;
    VELK_MenuPos[47] = VELK_MenuPos[48] = -250;   // the list runs from 128 to about -628
    VELK_MenuPos[49] = 3;                         // "Music", selected, at 98
    VELK_Set[0] = 6;
    Updates(120);
    Screen s;
    Shoot(s, "screenshot-options.png");
    // The selected row's box in bright green, the next row's dimmer and of another hue.
    Rgb selected = s.At(400 + 200, 98 + 28);
    EXPECT_GT(selected.g, 150);
    EXPECT_LT(selected.r, 120);
    Rgb next = s.At(400 + 200, 214 + 28);
    EXPECT_FALSE(Near(next, selected, 30));
    // The backdrop is the turning dark colour, not black.
    Rgb corner = s.At(790, 590);
    EXPECT_GT(corner.r + corner.g + corner.b, 30);
}

TEST_F(ShellScreens, CreditsScreen) {
    VELK_OptCred = 2;
    Updates(150);
    Screen s;
    Shoot(s, "screenshot-credits.png");
    EXPECT_EQ(VELK_CredTickB, 0);
    // Tinted rings about the centre and white text of the centred record over them.
    int coloured = Count(s, 250, 150, 550, 450, [](const Rgb& p) { return std::abs(p.r - p.b) > 60; });
    EXPECT_GT(coloured, 5000);
    int white = Count(s, 250, 220, 550, 380, [](const Rgb& p) { return p.r > 230 && p.g > 230 && p.b > 230; });
    EXPECT_GT(white, 300);
    int stats = Count(s, 600, 0, 800, 50, [](const Rgb& p) { return p.r > 230 && p.g > 230 && p.b > 230; });
    EXPECT_GT(stats, 100) << "the play count and the window size";
}

TEST_F(ShellScreens, FullScreenFromItsRowAndBackWithF11) {
    I_MoveFocus(true);
    LockKeys();
    VELK_OptCred = 1;
    VELK_MenuPos[47] = VELK_MenuPos[48] = 128;
    VELK_MenuPos[49] = 1;   // "Fullscreen [F11]"
    Updates(2);
    X("keydown", "Return");
    ASSERT_TRUE(PollUntil([] { return KeyDown(13) == 1; }));
    game->OnUpdate();
    X("keyup", "Return");
    EXPECT_EQ(VELK_Fullscreen, 1);
    ASSERT_TRUE(PollUntil([] { return DeviceWidth() == 1280 && DeviceHeight() == 1024; }));
    Updates(2);
    Screen s;
    Shoot(s, "screenshot-options-fullscreen.png");
    EXPECT_EQ(s.w, 1280);
    EXPECT_EQ(s.h, 1024);
    X("key", "F11");
    ASSERT_TRUE(PollUntil([] { return KeyHit(122) > 0; }));
    game->OnUpdate();
    EXPECT_EQ(VELK_Fullscreen, 0);
    EXPECT_TRUE(PollUntil([] { return DeviceWidth() == 640 && DeviceHeight() == 480; }));
}
