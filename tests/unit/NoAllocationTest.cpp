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
    EXPECT_EQ(AllocationsIn(60), 0);   // the pieces easing in, the list with the name entry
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
