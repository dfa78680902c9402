// The loading screen on the real renderer with the generated data: the logo's tiles fall into
// place, and before loading ends every tile stands where the whole logo picture would be.
#include "XvfbSupport.h"
#include "MyGame.h"

namespace {

}  // namespace

TEST(LoadingScreen, LogoAssemblesFromFallingTiles) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    ASSERT_TRUE(I_OpenWindow(800, 600));
    Main();
    MyGame* game = TheGame;
    game->OnCreate();

    // Step 26: the lower left rows have landed, the upper right ones are still falling.
    Screen falling;
    while (VELK_Loader < 27) game->OnUpdate();
    Shoot(falling, "screenshot-loading-falling.png");

    // The last step that draws tiles: every tile in place.
    Screen assembled;
    while (VELK_Loader < 66) game->OnUpdate();
    ASSERT_EQ(VELK_Loader, 66);
    ASSERT_NE(VELK_Img[95], nullptr) << "the tiles were loaded";
    ASSERT_NE(VELK_Img[96], nullptr) << "the whole logo was loaded";
    Shoot(assembled, "screenshot-loading-assembled.png");

    // The same place drawn from the whole logo picture at half size.
    Screen whole;
    Sprtup = 0;
    ResetDraw();
    SetCol(180, 160, 120, KEEP_ALPHA);
    Rect(-128, -128, (float)(jscrw + 256), (float)(jscrh + 256), 0, 0);
    ResetDraw();
    SetSize(0.5f, SAME_SIZE);
    float cx = (float)(jscrw / 2) - 239.85f, cy = (float)(jscrh / 2) - 239.85f;
    DrawImg(96, cx + 15.99f * 15.5f, cy + 15.99f * 15.5f, 0);
    for (int i = 0; i < 16; i++) Line(-10, -10, -9, -9);   // enough commands to be handed over
    Buffer();
    Shoot(whole, "screenshot-loading-whole.png");

    // The logo's box around the screen centre, above the caption.
    int x0 = 400 - 240, y0 = 300 - 240, x1 = 400 + 240, y1 = 300 + 200;
    double assembledOff = MeanDifference(assembled, whole, x0, y0, x1, y1);
    double fallingOff = MeanDifference(falling, whole, x0, y0, x1, y1);
    std::printf("mean difference from the whole logo: assembled %.2f, falling %.2f\n", assembledOff, fallingOff);
    EXPECT_LT(assembledOff, 4.0);
    EXPECT_GT(fallingOff, 2 * assembledOff + 5);

    // While falling, the bottom rows have landed and the top ones have not.
    double bottomOff = MeanDifference(falling, whole, x0, y1 - 100, x1, y1);
    double topOff = MeanDifference(falling, whole, x0, y0, x1, y0 + 100);
    std::printf("falling: bottom rows %.2f, top rows %.2f\n", bottomOff, topOff);
    EXPECT_LT(bottomOff, 4.0);
    EXPECT_GT(topOff, 10.0);
    I_CloseWindow();
}
