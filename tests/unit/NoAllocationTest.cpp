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
