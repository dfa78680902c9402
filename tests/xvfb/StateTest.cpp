// The desktop backend's saved state: one file in the XDG data folder.
#include <sys/stat.h>
#include "XvfbSupport.h"

class State : public ::testing::Test {
protected:
    std::string home;
    void SetUp() override {
        home = MakeScratchFolder();
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    void TearDown() override { RemoveFolder(home); }
};

TEST_F(State, NothingSavedReadsEmpty) { EXPECT_EQ(LoadState(), String("")); }

TEST_F(State, SavedTextReadsBackWholeFromTheFile) {
    SaveState("3,2,1,0|name|1234");
    EXPECT_EQ(LoadState(), String("3,2,1,0|name|1234"));
    std::string bytes;
    ASSERT_TRUE(I_ReadFile(home + "/driftmoor/state.txt", bytes));
    EXPECT_EQ(bytes, "3,2,1,0|name|1234");
    SaveState("short");
    EXPECT_EQ(LoadState(), String("short"));
}

TEST_F(State, FailedSaveKeepsTheLastOne) {
    SaveState("good");
    ASSERT_EQ(mkdir((home + "/driftmoor/state.txt.tmp").c_str(), 0755), 0);
    SaveState("never written");
    EXPECT_EQ(LoadState(), String("good"));
}

TEST_F(State, AnUnreadableSaveIsKeptAsideAndTheGameSavesAfresh) {
    std::string path = home + "/driftmoor/state.txt";
    ASSERT_EQ(std::system(("mkdir -p '" + path + "'").c_str()), 0);   // a folder in its place
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadState(), String(""));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("kept as " + path + ".damaged"), std::string::npos) << said;
    SaveState("fresh");
    EXPECT_EQ(LoadState(), String("fresh"));
}
