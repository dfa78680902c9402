// Start-up values the rest of the game relies on.
#include <gtest/gtest.h>
#include "Headless.h"
#include "MyGame.h"

// Checked before any HL_Create: the screen size, loader, send flag and seed the globals hold at
// first.
TEST(Startup, FirstValuesBeforeCreate) {
    EXPECT_EQ(jscrw, 800);
    EXPECT_EQ(jscrh, 600);
    EXPECT_EQ(VELK_DrawStyle[0], 0.0f);
    EXPECT_EQ(VELK_Loader, 1);
    EXPECT_EQ(VELK_CanSend, 1);
    EXPECT_EQ(Seed, 1234);
}

// Creation sets game 543 with 25 levels, a 60 update rate, and turns the draw style from 0 to 1.
TEST(Startup, CreateConfiguresTheGame) {
    HL_Reset();
    HL_Create();
    EXPECT_EQ(TheGame->MaxLevs, 25);
    EXPECT_EQ(VELK_GameNum, 543);
    EXPECT_EQ(HasQuit, 1);
    EXPECT_EQ(UpdateRate(), 60);
    EXPECT_EQ(VELK_DrawStyle[0], 1.0f);
}
