// The stage on the real renderer with the generated data: a level with its sky, haze, large
// piece and scenery behind the puppets; the curtains half open with the result icons; the end
// screen's two words over the shut curtains. The pictures stay in the build folder.
#include <algorithm>
#include "XvfbSupport.h"
#include "MyGame.h"

namespace {

// One frame of play as the play loop stacks it: the backdrop, two hanging hazards, the
// floor and the Tuvet on its rod, then the curtains and, while one runs, the end screen.
// Drawn here rather than by the game's update, so the layout is the test's own.
void PlayFrame(MyGame& g, int inny) {
    Sprtup = 0;
    ResetDraw();
    g.Background();
    ResetDraw();
    SetSize(0.25f, SAME_SIZE);
    g.DrawStick(2, 300, 250, 0, 1.0f, -1);
    g.DrawStick(2, 640, 330, 1, 1.0f, -1);
    g.DrawFloor();
    ResetDraw();
    SetSize(0.25f, SAME_SIZE);
    g.DrawStick(1, 180, jscrh - 128, 0, 2.0f, 1);
    ResetDraw();
    g.Curtains(inny);
    if (VELK_EndofGame > 0) g.GameOver_Tuvet();
    Buffer();
}

// Share of the pixels of a box within `tolerance` of a colour.
double ShareNear(const Screen& s, Rgb colour, int x0, int y0, int x1, int y1, int tolerance = 24) {
    int near = 0;
    for (int y = y0; y < y1; y++) {
        for (int x = x0; x < x1; x++) near += (bool)Near(s.At(x, y), colour, tolerance);
    }
    return (double)near / ((x1 - x0) * (y1 - y0));
}

}  // namespace

TEST(StageScreens, LevelCurtainsAndEndScreen) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    ASSERT_TRUE(I_OpenWindow(800, 600));
    Main();
    MyGame& g = *TheGame;
    g.OnCreate();
    while (VELK_Loader > 0) g.OnUpdate();
    I_RenderPass();
    ASSERT_EQ(jscrw, 800);
    ASSERT_EQ(jscrh, 600);

    // Level 1, world 1, the camera still where the large rod piece stands mid-stage.
    g.LevIDT = 1;
    Goto(11, -1);
    g.OnUpdate();
    ASSERT_EQ(VELK_GameMode, 10);
    scrx = aimx = (plr[18] - 470) * 2;
    plr[16] = -256;
    plr[26] = 0;
    const Rgb sky{50, 120, 255};
    // The shown clear colour eases toward the sky in the updates' housekeeping.
    for (int i = 0; i < 120; i++) {
        PlayFrame(g, -1);
        UpdateWorld();
    }

    Screen level;
    PlayFrame(g, -1);
    Shoot(level, "screenshot-stage-level.png");
    EXPECT_TRUE(Near({(int)VELK_DrawStyle[15], (int)VELK_DrawStyle[16], (int)VELK_DrawStyle[17]}, sky, 0));
    const double skyTop = ShareNear(level, sky, 0, 0, 800, 120, 40);
    std::printf("level: sky-coloured share of the top band %.2f\n", skyTop);
    EXPECT_GT(skyTop, 0.3) << "the sky shows behind the scenery";
    EXPECT_LT(ShareNear(level, sky, 536, 8, 664, 120, 40), 0.8) << "the hanging large piece";
    EXPECT_LT(ShareNear(level, sky, 400, 380, 540, 500, 40), 0.8) << "the large piece on its rod";

    // The same frame with no scenery, large piece or haze: only sky, puppets and floor.
    const int packs = g.PackLoadB;
    std::vector<float> scenery(astar, astar + 310);
    for (int n = 0; n < 31; n++) astar[n * 10] = 0;
    g.PackLoadB = 0;
    const float hazeY = plr[12];
    plr[12] = 5000;
    Screen bare;
    PlayFrame(g, -1);
    Shoot(bare, "screenshot-stage-bare.png");
    g.PackLoadB = packs;
    std::copy(scenery.begin(), scenery.end(), astar);
    plr[12] = hazeY;
    const double sceneryDiff = MeanDifference(level, bare, 0, 0, 800, 500);
    std::printf("level against a bare stage: %.2f\n", sceneryDiff);
    EXPECT_GT(sceneryDiff, 5) << "scenery, large piece and haze change the picture";
    EXPECT_LT(MeanDifference(level, bare, 140, 455, 220, 495), 1.0) << "the Tuvet stands in front of the scenery";

    // Curtains shut: they frame the stage, the valance over the top, the sides down to the
    // floor; the stage stays open between them.
    Screen shut;
    plr[16] = 0;
    plr[26] = 10;
    PlayFrame(g, 1);
    Shoot(shut, "screenshot-stage-shut.png");
    const double skyLeft = ShareNear(shut, sky, 0, 100, 60, 500, 40);
    const double skyRight = ShareNear(shut, sky, 740, 100, 800, 500, 40);
    const double skyValance = ShareNear(shut, sky, 0, 0, 800, 50, 40);
    std::printf("shut: sky-coloured share left %.3f, right %.3f, top %.3f\n", skyLeft, skyRight, skyValance);
    EXPECT_LT(skyLeft, 0.01);
    EXPECT_LT(skyRight, 0.01);
    EXPECT_LT(skyValance, 0.01);
    EXPECT_LT(MeanDifference(shut, level, 300, 120, 500, 480), 1.0) << "the stage shows between them";

    // Opening after a level won with three tries: the sides have drawn back 72 units, the
    // icons rise one after the other, the logo comes up on its rod.
    g.LastGot = 3;
    plr[16] = -12;
    Screen half, halfNoIcons;
    PlayFrame(g, -1);
    Shoot(half, "screenshot-stage-half-open.png");
    ASSERT_EQ(g.LastGot, 3);
    g.LastGot = 0;
    PlayFrame(g, -1);
    Shoot(halfNoIcons, "screenshot-stage-half-open-no-icons.png");
    const double iconDiff = MeanDifference(half, halfNoIcons, 170, 150, 270, 300);
    const double sideDiff = MeanDifference(half, shut, 0, 150, 60, 450);
    const double logoDiff = MeanDifference(half, level, 260, 420, 540, 520);
    std::printf("half open: icon %.1f, left side against shut %.1f, logo %.1f\n", iconDiff, sideDiff, logoDiff);
    EXPECT_GT(iconDiff, 20) << "the first icon hangs at (220, 236)";
    EXPECT_LT(MeanDifference(half, halfNoIcons, 260, 420, 540, 520), 0.5);
    EXPECT_GT(sideDiff, 20) << "the left curtain has moved";
    EXPECT_GT(logoDiff, 20) << "the logo at (400, 472)";
    EXPECT_LT(MeanDifference(half, level, 130, 450, 210, 495), 1.0) << "the stage between them";

    // The end screen at its frame 60: the curtains shut, "!Well" and "Done!" at rest.
    Screen end;
    plr[16] = 0;
    plr[26] = 10;
    EndGame(5);
    VELK_EndofGame = 59;
    PlayFrame(g, 1);
    Shoot(end, "screenshot-stage-end.png");
    ASSERT_EQ(VELK_EndofGame, 60);
    const Rgb white{255, 255, 255};
    const double firstWord = ShareNear(end, white, 200, 240, 360, 290, 60);
    const double secondWord = ShareNear(end, white, 440, 310, 600, 360, 60);
    const double between = ShareNear(end, white, 200, 380, 600, 500, 60);
    std::printf("end screen: white share at the first word %.3f, second %.3f, below %.3f\n", firstWord, secondWord,
                between);
    EXPECT_GT(firstWord, 0.08);
    EXPECT_GT(secondWord, 0.08);
    EXPECT_LT(between, 0.01);
    I_CloseWindow();
}
