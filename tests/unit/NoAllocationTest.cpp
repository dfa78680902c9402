// Updates and renders allocate nothing: every allocation in this test program is counted,
// and the frames below must add none.
#include <gtest/gtest.h>
#include <cstdlib>
#include <new>
#include "Headless.h"
#include "MyGame.h"

static bool counting = false;
static long allocations = 0;

void* operator new(std::size_t size) {
    if (counting) allocations++;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

static long AllocationsIn(int updates) {
    HL_AudioCalls.reserve(HL_AudioCalls.size() + 64 * (size_t)updates);   // the test backend's own log
    allocations = 0;
    counting = true;
    HL_Step(updates);
    counting = false;
    return allocations;
}

TEST(NoAllocation, LoadingScreenFramesThatLoadNothing) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Reset();
    HL_Create();
    HL_Step(6);   // font, tiles and first sounds loaded
    ASSERT_EQ(VELK_Loader, 7);
    EXPECT_EQ(AllocationsIn(20), 0);   // steps 7..26: tiles falling, caption, start sound
}

TEST(NoAllocation, MenuFramesWithTheStatisticsLine) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Reset();
    HL_Create();
    while (VELK_Loader > 0) HL_Step(1);
    HL_TapKey(112);
    HL_Step(1);
    ASSERT_EQ(VELK_DebugMode, 1);
    EXPECT_EQ(AllocationsIn(120), 0);
}

TEST(NoAllocation, MainMenuAndWorldPageWithTheBoard) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Reset();
    HL_Create();
    while (VELK_Loader > 0) HL_Step(1);
    VELK_MenuPos[10] = -64;
    EXPECT_EQ(AllocationsIn(60), 0);   // the panels easing in, the list with the name entry
    for (int n = 1; n <= 7; n++) VELK_Score[n] = 1 + n % 5;
    VELK_OnlineBoard = 1;
    for (int i = 0; i < 5; i++) {
        VELK_OnName[i] = "PLAYER NAME " + String(i);
        VELK_OnScore[i] = 100 - i;
    }
    VELK_MenuPos[0] = 2;
    HL_Step(1);
    EXPECT_EQ(AllocationsIn(60), 0);   // tiles, marks, locks, the total and the board
    VELK_MenuPos[6] = 7;               // to page 2: the strip slides
    EXPECT_EQ(AllocationsIn(30), 0);
    EXPECT_EQ(VELK_MenuPos[7], 2);
}

// Play started and left behind for the library's screens over it.
static void InPlay() {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Reset();
    HL_Create();
    while (VELK_Loader > 0) HL_Step(1);
    Goto(11, -1);
    HL_Step(2);
    ASSERT_EQ(VELK_GameMode, 10);
}

TEST(NoAllocation, PauseScreenFramesWithARallyUnderWay) {
    InPlay();
    HL_SetKey(27, true);
    HL_Step(1);
    HL_SetKey(27, false);
    ASSERT_EQ(VELK_Paused, 1);
    paused[8] = 600;   // a long rally's trail drifting as the paddle turns
    for (int k = 1; k <= 600; k++) {
        paused[5 * k + 10] = (float)(k * 37 % 360);
        paused[5 * k + 11] = 1;
        paused[5 * k + 12] = (float)(k * 20);
    }
    HL_SetKey(39, true);
    EXPECT_EQ(AllocationsIn(120), 0);
    EXPECT_EQ(VELK_Paused, 1);
}

TEST(NoAllocation, OptionsFramesWhileTheListScrolls) {
    InPlay();
    VELK_OptCred = 1;
    VELK_MenuPos[47] = -400;
    VELK_MenuPos[49] = 3;
    HL_SetMouse(300, 300, true);   // held: the list drags
    EXPECT_EQ(AllocationsIn(120), 0);
    EXPECT_EQ(VELK_OptCred, 1);
}

TEST(NoAllocation, CreditsFramesTurningFast) {
    InPlay();
    VELK_OptCred = 2;
    VELK_Set[5] = 12345;
    HL_SetKey(39, true);
    EXPECT_EQ(AllocationsIn(200), 0);
    EXPECT_EQ(VELK_OptCred, 2);
    EXPECT_GT(VELK_CredTickB, 0);
}

// Play on the busiest level: walking, jumping, hazards hitting (the level end kept from
// starting, so no level is rebuilt), the debug discs, a side swap and the tries.
TEST(NoAllocation, PlayFramesOnTheBusiestLevel) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Reset();
    HL_Create();
    while (VELK_Loader > 0) HL_Step(1);
    TheGame->LevIDT = 22;
    Goto(11, 22);
    HL_Step(1);
    ASSERT_EQ(VELK_GameMode, 10);
    VELK_DebugMode = 1;
    plr[16] = -256;
    HL_Step(2);   // any tune the opening curtains start, started
    long total = 0;
    for (int u = 0; u < 600; u++) {
        HL_SetKey(39, u % 200 < 150);
        HL_SetKey(90, u % 40 < 15);
        HL_SetMouse(399 * VELK_Scale, 590 * VELK_Scale, u % 300 < 2);
        TheGame->CurtainTrigger = 0;
        plr[17] = 0;
        TheGame->TuvetLeft = u / 100 - 2;   // three tries down to the pulsing skip icon
        total += AllocationsIn(1);
    }
    EXPECT_GT(plr[1], 1000.0f);
    EXPECT_EQ(total, 0);
}


// Frames of play with the stage: the backdrop under a moving camera (scenery wrapping), the
// curtains closing with the result icons, holding, opening with their sound and the logo, and
// then the end screen. Only the update that switches the tune may allocate.
TEST(NoAllocation, StageFramesOfPlay) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Reset();
    HL_Create();
    while (VELK_Loader > 0) HL_Step(1);
    MyGame& g = *TheGame;
    g.LevIDT = 7;   // world 2, another tune than none
    Goto(11, -1);
    HL_Step(1);
    ASSERT_EQ(VELK_GameMode, 10);
    HL_AudioCalls.reserve(HL_AudioCalls.size() + 4096);
    auto frame = [&](int inny) {
        Sprtup = 0;
        ResetDraw();
        g.Background();
        g.Curtains(inny);
        if (VELK_EndofGame > 0) g.GameOver_Tuvet();
        Buffer();
        HL_Render();
        aimx += 9;
    };
    plr[16] = -64;
    g.LastGot = 3;
    g.CurtainTrigger = 1;
    long perFrame[600] = {};
    int frames = 0, tuneFrame = -1;
    const int tracksBefore = g.TrackOn;
    for (int i = 0; i < 80; i++) {
        allocations = 0;
        counting = true;
        frame(1);
        counting = false;
        perFrame[frames++] = allocations;
    }
    g.CurtainTrigger = 0;
    plr[26] = 60;
    for (int i = 0; i < 330; i++) {
        allocations = 0;
        counting = true;
        frame(-1);
        counting = false;
        if (tuneFrame < 0 && g.TrackOn != tracksBefore) tuneFrame = frames;
        perFrame[frames++] = allocations;
    }
    EndGame(5);
    while (VELK_EndofGame > 0) {
        allocations = 0;
        counting = true;
        frame(-1);
        counting = false;
        ASSERT_LT(frames, 600);
        perFrame[frames++] = allocations;
    }
    // The 60th opening update ends the hold and moves to -1; 60 more reach -61.
    ASSERT_EQ(tuneFrame, 80 + 59 + 60);
    EXPECT_GT(scrx, 2000) << "the scenery wrapped on the way";
    for (int i = 0; i < frames; i++) {
        if (i != tuneFrame) {
            EXPECT_EQ(perFrame[i], 0) << "frame " << i;
        }
    }
}
