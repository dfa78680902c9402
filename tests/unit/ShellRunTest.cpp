// A scripted run through the dispatch: play, pause, turn the music down in the options,
// resume, pause again and quit; the state saved on leaving the options holds the new volume.
#include <sstream>
#include "ShellFixture.h"

using namespace shell;

namespace {

std::vector<std::string> SavedFields() {
    std::vector<std::string> fields;
    std::stringstream in(HL_SavedState);
    std::string field;
    while (std::getline(in, field, '|')) fields.push_back(field);
    return fields;
}

}  // namespace

TEST(ShellRun, PauseOptionsResumeQuitSavesTheNewVolume) {
    Playing();
    ASSERT_EQ(TheGame->VolumeSet, 7.0f) << "the live slot 0 may be faded while the curtains open";
    HL_Step(300);   // the curtains open and the music fade is over
    EXPECT_EQ(VELK_Paused, 0);

    Tap(ESCAPE);
    ASSERT_EQ(VELK_Paused, 1);
    EXPECT_TRUE(HL_Music.paused);
    HL_Step(20);
    Tap(DOWN);
    Tap(ENTER);
    ASSERT_EQ(VELK_OptCred, 1);
    EXPECT_EQ(VELK_Paused, 1);

    for (int i = 0; i < 3; i++) Tap(DOWN);
    ASSERT_EQ(VELK_MenuPos[49], 3) << "the Music row";
    const int saves = HL_SaveCount;
    for (int i = 0; i < 3; i++) Tap(LEFT);
    EXPECT_EQ(VELK_Set[0], 4);
    EXPECT_FLOAT_EQ(HL_Music.volume, 4 * 0.0999f) << "heard at once";
    EXPECT_EQ(HL_SaveCount, saves) << "saved on leaving, not on every change";

    Tap(ESCAPE);
    EXPECT_EQ(VELK_OptCred, 0);
    EXPECT_EQ(VELK_Paused, 1) << "back on the pause screen";
    EXPECT_EQ(HL_SaveCount, saves + 1);

    Tap(ESCAPE);
    EXPECT_EQ(VELK_Paused, 0);
    EXPECT_FALSE(HL_Music.paused);
    EXPECT_EQ(TheGame->VolumeSet, 4.0f);
    HL_Step(30);
    EXPECT_EQ(VELK_Set[0], 4) << "the play volume follows the new setting";

    Tap(ESCAPE);
    Tap(UP);
    Tap(UP);
    ASSERT_EQ(VELK_MenuPos[40], 0);
    Tap(ENTER);
    EXPECT_EQ(VELK_Paused, 0);
    EXPECT_GE(VELK_EndofGame, 1);
    EXPECT_EQ(VELK_EndReason, 2);

    std::vector<std::string> fields = SavedFields();
    ASSERT_GT(fields.size(), 2u);
    EXPECT_EQ(fields[0], "VELK_v2.0");
    EXPECT_EQ(fields[1], "4") << "the music volume slot";
    VELK_Set[0] = 9;
    Load();
    EXPECT_EQ(VELK_Set[0], 4);
}
