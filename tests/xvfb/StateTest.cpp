// The desktop backend's saved state: one file in the XDG data folder, and the real executable
// saving beside a pipe where earlier games put their temp file.
#include <sys/resource.h>
#include <sys/stat.h>
#include "Player.h"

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
    // A file size limit smaller than the save, for this save only.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 4;
    auto signalBefore = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveState("never written");
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    signal(SIGXFSZ, signalBefore);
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

// A pipe at the temp file's old name would hold the first save's open() for good, and with it
// the game: the level's build saves beside it and F4 still ends the game with status 0.
class StatePlayer : public PlayerTest {};

TEST_F(StatePlayer, APipeAtTheTempFilesOldNameHoldsTheGameUpInNoWay) {
    ASSERT_EQ(mkdir((player.home + "/driftmoor").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((player.StatePath() + ".tmp").c_str(), 0600), 0);
    ASSERT_NO_FATAL_FAILURE(player.Start());
    ASSERT_TRUE(player.WaitFor("temp-pipe-main-menu", MainList)) << player.Errors();
    player.Press("Return");
    ASSERT_TRUE(player.WaitFor("temp-pipe-world-page", WorldPage)) << player.Errors();
    player.Press("Return");
    ASSERT_TRUE(player.WaitFor("temp-pipe-level-1", Playing)) << player.Errors();
    EXPECT_NE(player.NextSave(0), 0) << "the level build's save landed\n" << player.Errors();
    player.Press("F4");
    EXPECT_EQ(player.WaitForExit(10), 0) << player.Errors();
    EXPECT_EQ(player.Errors(), "");
}
