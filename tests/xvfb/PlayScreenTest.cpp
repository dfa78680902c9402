// Play of level 1 on the real renderer with the generated data: the stage as it first
// stands, then after Right has been held for two seconds through the real keyboard, with
// the camera gone along with the Tuvet. Both pictures are kept beside the data folder.
#include "XvfbSupport.h"
#include "MyGame.h"

namespace {

// One pass of the game's loop: an update with the input sampled, then a render.
void Frame(MyGame* game) {
    I_SampleInput();
    game->OnUpdate();
    I_InputUpdated();
    I_RenderPass();
}

int CountImages(int slot) {
    int n = 0;
    for (int c = 0; c < Bufferup; c++)
        if (VELK_Buffer[c * CMD_FLOATS + 9] == (float)CMD_IMAGE && VELK_Buffer[c * CMD_FLOATS + 10] == (float)slot) n++;
    return n;
}

}  // namespace

TEST(PlayScreen, Level1StandsThenTheCameraFollowsTheWalk) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    ASSERT_TRUE(I_OpenWindow(800, 600));
    I_MoveFocus(true);
    Main();
    MyGame* game = TheGame;
    game->OnCreate();
    while (VELK_Loader > 0) Frame(game);
    ASSERT_EQ(jscrw, 800);

    // Started as the world page starts a level.
    game->LevIDT = 1;
    VELK_MenuPos[6] = 1;
    game->GotoGame();
    ASSERT_EQ(VELK_GameMode, 10);
    plr[1] = 200;   // a few steps in, so the first hazard is on the stage
    plr[16] = -256;   // the curtains open
    for (int u = 0; u < 60; u++) Frame(game);
    ASSERT_EQ(game->CurtainTrigger, 0);
    EXPECT_GT(CountImages(1), 0);    // the Tuvet
    EXPECT_GT(CountImages(2), 0);    // balls on strings
    EXPECT_GT(CountImages(19), 0);   // the tries
    EXPECT_GT(CountImages(90), 3);   // menu corner, swap icon and the two buttons
    EXPECT_GT(CountImages(51), 0);   // the floor's texture
    Screen standing;
    Shoot(standing, "screenshot-play-level1.png");
    const float camera0 = scrx;

    X("keydown", "Right");
    ASSERT_TRUE(PollUntil([] { return KeyDown(39) == 1; }));
    for (int u = 0; u < 120; u++) {
        // Over the first ball with a jump held for half a second.
        if (u == 66) {
            X("keydown", "z");
            ASSERT_TRUE(PollUntil([] { return KeyDown(90) == 1; }));
        }
        if (u == 96) {
            X("keyup", "z");
            ASSERT_TRUE(PollUntil([] { return KeyDown(90) == 0; }));
        }
        Frame(game);
    }
    X("keyup", "Right");
    ASSERT_TRUE(PollUntil([] { return KeyDown(39) == 0; }));
    Screen walked;
    Shoot(walked, "screenshot-play-level1-walked.png");
    std::printf("camera from %.1f to %.1f, Tuvet at %.1f on screen, trigger %d\n", camera0, scrx, plr[8],
                game->CurtainTrigger);
    EXPECT_EQ(game->CurtainTrigger, 0);
    EXPECT_EQ(plr[1], 200 + 120 * 6.25f);
    EXPECT_GT(scrx - camera0, 400.0f);
    EXPECT_GT(plr[8], 60.0f);
    EXPECT_LT(plr[8], 400.0f);
    // The stage above the floor has moved on.
    EXPECT_GT(MeanDifference(standing, walked, 0, 60, 800, 500), 2.0);
    I_CloseWindow();
}
