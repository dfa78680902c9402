// The loading screen through the real game on the headless backend: 66 updates from
// start-up to the main menu, one asset per step, and the logo assembling from its tiles.
#include <gtest/gtest.h>
#include <set>
#include "Headless.h"
#include "MyGame.h"

namespace {

// Stand in every slot until a loader replaces it: with no data folder every load leaves its
// slot empty, so a slot that turns empty during an update was loaded in that update.
Image imageMarker;
Sound soundMarker;

void StartWithMarkedSlots() {
    HL_Reset();
    I_SetDataFolder("/nonexistent-driftmoor-data");
    for (Image*& img : VELK_Img) img = &imageMarker;
    for (Sound*& snd : VELK_SFX) snd = &soundMarker;
    HL_Create();
}

std::set<int> Emptied(std::set<int>& seen, bool images) {
    std::set<int> now;
    const int count = images ? 150 : 100;
    for (int s = 0; s < count; s++) {
        const bool empty = images ? VELK_Img[s] == nullptr : VELK_SFX[s] == nullptr;
        if (empty && !seen.count(s)) now.insert(s);
    }
    seen.insert(now.begin(), now.end());
    return now;
}

struct ImageRow { int step, slot, w, h, frames; };

const ImageRow IMAGE_ROWS[] = {
    {2, 95, 32, 32, 1024},  {30, 96, 1024, 1024, 1}, {31, 70, 32, 32, 16},   {32, 71, 32, 32, 16},
    {33, 72, 32, 32, 16},   {34, 73, 32, 32, 16},    {35, 74, 32, 32, 16},   {36, 67, 64, 64, 64},
    {37, 90, 128, 128, 16}, {38, 91, 256, 256, 4},   {39, 69, 1024, 512, 1}, {40, 68, 1024, 1024, 4},
    {41, 81, 68, 68, 49},   {42, 82, 256, 256, 1},   {43, 50, 1024, 1024, 1}, {44, 51, 1024, 1024, 1},
    {45, 1, 512, 512, 1},   {46, 2, 512, 512, 4},    {47, 3, 256, 256, 16},  {48, 9, 512, 512, 1},
    {49, 5, 256, 256, 16},  {50, 6, 512, 512, 4},    {65, 19, 256, 256, 16},
};

std::set<int> SoundsOfStep(int step) {
    if (step == 1) return {96};
    if (step == 30) return {98};
    if (step == 31) return {99};
    if (step == 32) return {95};
    if (step >= 51 && step <= 56) return {step - 48};
    if (step >= 57 && step <= 64) return {step - 47};
    return {};
}

// The picture of the last update: still in the recording list when it was short, otherwise
// handed over to the replay list by the end of the update.
int Commands() { return Sprtup > 0 ? Sprtup : Bufferup; }
const float* Command(int i) { return &(Sprtup > 0 ? VELK_Draw : VELK_Buffer)[i * CMD_FLOATS]; }

// Drop height of the top-right tile (frame 31) in the picture of the last update.
float TopRightDrop() {
    const float cy = (float)(jscrh / 2) - 239.85f;
    for (int i = 0; i < Commands(); i++) {
        const float* c = Command(i);
        if (c[9] == (float)CMD_IMAGE && c[10] == 95 && c[13] == 31) return cy - c[12];
    }
    return -1;
}

}  // namespace

TEST(LoadScreen, SixtySixUpdatesToTheMainMenu) {
    HL_Reset();
    I_SetDataFolder("/nonexistent-driftmoor-data");
    HL_Create();
    ASSERT_EQ(VELK_Loader, 1);
    for (int k = 1; k <= 65; k++) {
        HL_Step(1);
        ASSERT_EQ(VELK_Loader, k + 1) << "after update " << k;
        EXPECT_EQ(VELK_MenuPos[10], -64);
    }
    HL_Step(1);
    EXPECT_EQ(VELK_Loader, 0);
    EXPECT_EQ(VELK_MenuPos[10], -60);   // the menu ran in the same update, from -64
    EXPECT_EQ(VELK_GameMode, 0);
    HL_Step(5);
    EXPECT_EQ(VELK_Loader, 0);
}

TEST(LoadScreen, EachStepLoadsItsAssets) {
    StartWithMarkedSlots();
    std::set<int> images, sounds;
    for (int step = 1; step <= 66; step++) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        EXPECT_EQ(VELK_Set[100], step > 1 ? 1 : 0);
        HL_Step(1);
        std::set<int> wantImages;
        if (step == 1) wantImages.insert(99);
        for (const ImageRow& r : IMAGE_ROWS)
            if (r.step == step) wantImages.insert(r.slot);
        EXPECT_EQ(Emptied(images, true), wantImages);
        EXPECT_EQ(Emptied(sounds, false), SoundsOfStep(step));
        EXPECT_EQ(TheGame->PackLoadA, step >= 49 ? 1 : 0);
        EXPECT_EQ(TheGame->PackLoadB, step >= 50 ? 1 : 0);
    }
    // Frame sizes and counts are recorded even though no file could be read.
    for (const ImageRow& r : IMAGE_ROWS) {
        if (r.step == 2) continue;   // slot 96 took the same picture again at step 30
        EXPECT_EQ(VELK_ImgW[r.slot], (float)r.w) << "slot " << r.slot;
        EXPECT_EQ(VELK_ImgH[r.slot], (float)r.h) << "slot " << r.slot;
        EXPECT_EQ(VELK_ImgD[r.slot], r.frames) << "slot " << r.slot;
    }
    EXPECT_EQ(VELK_ImgD[95], 1024);
    EXPECT_EQ(VELK_Font, 99);
    EXPECT_EQ(VELK_ImgD[99], 128);
    EXPECT_EQ(VELK_ImgW[99], 0.0f);   // the font loader leaves the frame size alone
    EXPECT_EQ(VELK_SFX[9], &soundMarker);   // sound 9 is never loaded
    EXPECT_EQ(VELK_Img[0], &imageMarker);
    for (Image*& img : VELK_Img) img = nullptr;
    for (Sound*& snd : VELK_SFX) snd = nullptr;
}

TEST(LoadScreen, TheLogoFallsIntoPlace) {
    HL_Reset();
    I_SetDataFolder("/nonexistent-driftmoor-data");
    HL_Create();
    HL_Step(1);
    // Step 1: only the background over the screen and 128 units beyond; no tiles yet.
    ASSERT_GE(Commands(), 1);
    const float* bg = Command(0);
    EXPECT_EQ(bg[9], (float)CMD_RECT);
    EXPECT_EQ(bg[0], 1.0f);
    EXPECT_EQ(bg[1], 180.0f);
    EXPECT_EQ(bg[2], 160.0f);
    EXPECT_EQ(bg[3], 120.0f);
    EXPECT_EQ(bg[11], -128.0f);
    EXPECT_EQ(bg[12], -128.0f);
    EXPECT_EQ(bg[13], 800 + 256.0f);
    EXPECT_EQ(bg[14], 600 + 256.0f);
    EXPECT_EQ(TopRightDrop(), -1.0f);

    HL_Step(1);
    // Step 2: all 1024 tiles, numbered row by row from the top left, at half size.
    const float cx = (float)(jscrw / 2) - 239.85f;
    const float cy = (float)(jscrh / 2) - 239.85f;
    int tiles = 0;
    for (int i = 0; i < Commands(); i++) {
        const float* c = Command(i);
        if (c[9] != (float)CMD_IMAGE || c[10] != 95) continue;
        const int frame = (int)c[13];
        const int x = frame % 32, y = frame / 32;
        EXPECT_EQ(c[4], 0.5f);
        EXPECT_EQ(c[11], cx + 15.99f * (float)x);
        EXPECT_LE(c[12], cy + 15.99f * (float)y);
        tiles++;
    }
    EXPECT_EQ(tiles, 1024);

    HL_Step(27);   // the call that performs step 29
    EXPECT_GT(TopRightDrop(), 20.0f);
    HL_Step(1);    // step 30: the top-right tile is still about 9 units high
    EXPECT_NEAR(TopRightDrop(), 8.78f, 0.01f);
    HL_Step(1);    // step 31: about half a unit
    EXPECT_NEAR(TopRightDrop(), 0.528f, 0.001f);
    for (int step = 32; step <= 65; step++) {
        HL_Step(1);
        for (int i = 0; i < Commands(); i++) {
            const float* c = Command(i);
            if (c[9] != (float)CMD_IMAGE || c[10] != 95) continue;
            const int frame = (int)c[13];
            ASSERT_EQ(c[12], cy + 15.99f * (float)(frame / 32)) << "step " << step << " tile " << frame;
        }
    }
    HL_Step(1);    // step 66: loading ends, the picture has no tiles
    EXPECT_EQ(VELK_Loader, 0);
    EXPECT_EQ(TopRightDrop(), -1.0f);
}
