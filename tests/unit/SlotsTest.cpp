// Image, font and sound slots: the path each slot reads, and what a failed load leaves.
#include <gtest/gtest.h>
#include "Headless.h"
#include "SoundFixture.h"
#include "Velk.h"

namespace {

// Any non-null address will do: a test puts it in a slot first, so finding the slot null
// afterwards shows the load emptied it.
Image anImage;
Sound aSound;

// Gives the one path the headless layer recorded; when none or several were read the expectation
// fails, and an empty vector gives an empty string instead of being indexed.
std::string OnlyPath() {
    EXPECT_EQ(HL_LoadPaths.size(), 1u);
    return HL_LoadPaths.empty() ? "" : HL_LoadPaths[0];
}

}  // namespace

TEST(Slots, ImagePathsFollowTheSlotNumber) {
    struct Case {
        int gameNum, slot;
        std::string path;
    };
    // For game 543, slots 0 and 69 read from the game's own folder and 70, 99 and 149 from common,
    // so 70 is the first shared slot; game 0 shows the folder is the game number as it stands.
    const Case cases[] = {
        {543, 70, "common/x.png"}, {543, 69, "543/x.png"},  {543, 0, "543/x.png"},
        {543, 149, "common/x.png"}, {543, 99, "common/x.png"}, {0, 5, "0/x.png"},
    };
    for (const Case& c : cases) {
        HL_Reset();
        VELK_GameNum = c.gameNum;
        LoadImg(c.slot, "x", 32, 32, 1);
        EXPECT_EQ(OnlyPath(), c.path) << "slot " << c.slot;
    }
}

TEST(Slots, SoundPathsFollowTheFileNumber) {
    struct Case {
        int slot, file;
        std::string path;   // empty: nothing is read
    };
    // With file -1 the slot number names the file, padded to three digits (slot 3 gives 003.wav):
    // below 70 it is read from 543/sfx, from 70 on from common. A file number given overrides the
    // slot, and 100 or 120 reads nothing.
    const Case cases[] = {
        {12, -1, "543/sfx/012.wav"}, {3, -1, "543/sfx/003.wav"},  {99, -1, "common/099.wav"},
        {0, -1, "543/sfx/000.wav"},  {9, -1, "543/sfx/009.wav"},  {10, -1, "543/sfx/010.wav"},
        {69, -1, "543/sfx/069.wav"}, {70, -1, "common/070.wav"}, {5, 70, "common/070.wav"},
        {5, 120, ""},                {5, 100, ""},
    };
    for (const Case& c : cases) {
        HL_Reset();
        VELK_GameNum = 543;
        // The slot is filled first, so the check at the end of the loop can show that every case,
        // even one that reads nothing, leaves it null.
        VELK_SFX[c.slot] = &aSound;
        LoadSFX(c.slot, c.file);
        if (c.path.empty()) EXPECT_TRUE(HL_LoadPaths.empty()) << "file " << c.file;
        else EXPECT_EQ(OnlyPath(), c.path) << "slot " << c.slot;
        EXPECT_EQ(VELK_SFX[c.slot], nullptr) << "the missing file leaves the slot empty";
    }
}

TEST(Slots, FailedImageLoadEmptiesTheSlotButSetsItsFrameData) {
    HL_Reset();
    VELK_GameNum = 543;
    VELK_Img[7] = &anImage;
    LoadImg(7, "nowhere", 48, 24, 6);
    EXPECT_EQ(VELK_Img[7], nullptr);
    EXPECT_EQ(VELK_ImgW[7], 48.0f);
    EXPECT_EQ(VELK_ImgH[7], 24.0f);
    EXPECT_EQ(VELK_ImgD[7], 6);
}

TEST(Slots, FontKeepsTheSlotsFrameWidth) {
    for (float before : {0.0f, 33.0f}) {
        HL_Reset();
        VELK_GameNum = 543;
        VELK_ImgW[99] = before;
        VELK_ImgH[99] = before;
        LoadFont(99, "bandwidth");
        EXPECT_EQ(OnlyPath(), "common/bandwidth.png");
        EXPECT_EQ(VELK_ImgD[99], 128);
        EXPECT_EQ(VELK_Font, 99);
        EXPECT_EQ(VELK_ImgW[99], before);
        EXPECT_EQ(VELK_ImgH[99], before);
    }
}

TEST(Slots, SoundLoadsFromTheDataFolderAndFailsToEmpty) {
    // The twelfth effect is a valid three-sample wave in the game's folder, and the ninety-eighth
    // is junk in common, so one folder covers both a load and a failed decode.
    std::string data = fixture::ScratchFolder("slots", {"543/sfx", "common"});
    fixture::WriteFile(data + "/543/sfx/012.wav", fixture::Wav(1, 1, 22050, 16, fixture::Samples16({1, -2, 3})));
    fixture::WriteFile(data + "/common/098.wav", "not a wave file");
    I_SetDataFolder(data);
    HL_Reset();
    VELK_GameNum = 543;
    LoadSFX(12, -1);
    ASSERT_NE(VELK_SFX[12], nullptr);
    EXPECT_EQ(VELK_SFX[12]->samples, (std::vector<int16_t>{1, -2, 3}));
    VELK_SFX[98] = &aSound;
    LoadSFX(98, -1);
    EXPECT_EQ(VELK_SFX[98], nullptr);
    std::system(("rm -rf '" + data + "'").c_str());
}
