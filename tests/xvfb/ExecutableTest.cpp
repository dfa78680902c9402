// The real driftmoor executable: the close button, a missing data folder and a missing display.
#include <unistd.h>
#include <chrono>
#include <thread>
#include "XvfbSupport.h"

namespace {

// Starts exe with its stderr in errPath and its saves under saveHome; DISPLAY removed when asked.
pid_t Start(const std::string& exe, const std::string& errPath, const std::string& saveHome, bool display) {
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(errPath.c_str(), "w", stderr)) _exit(97);
        setenv("XDG_DATA_HOME", saveHome.c_str(), 1);
        if (!display) unsetenv("DISPLAY");
        execl(exe.c_str(), exe.c_str(), (char*)nullptr);
        _exit(98);
    }
    return pid;
}

class Executable : public ::testing::Test {
protected:
    std::string scratch;
    void SetUp() override { scratch = MakeScratchFolder(); }
    void TearDown() override { RemoveFolder(scratch); }
    // A copy of the executable in the scratch folder, with or without a data folder beside it.
    std::string CopyExecutable(bool withData) {
        std::string copy = scratch + "/bin/driftmoor";
        std::string command = "mkdir -p '" + scratch + "/bin' && cp '" DRIFTMOOR_EXE "' '" + copy + "'";
        if (withData) command += " && mkdir -p '" + scratch + "/bin/data'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return copy;
    }
};

}  // namespace

TEST_F(Executable, CloseButtonEndsItWithStatusZero) {
    ASSERT_EQ(std::system("mkdir -p '" DRIFTMOOR_DATA "'"), 0);
    pid_t pid = Start(DRIFTMOOR_EXE, scratch + "/err.txt", scratch, true);
    ASSERT_GT(pid, 0);
    bool asked = false;
    for (int i = 0; i < 400 && !asked; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (i >= 10) asked = I_RequestClose((long)pid);   // let it run a little first
    }
    EXPECT_TRUE(asked) << "no window appeared";
    EXPECT_EQ(WaitForExit(pid, 20), 0) << ReadAll(scratch + "/err.txt");
}

TEST_F(Executable, MissingDataFolderIsReportedWithStatus255) {
    std::string exe = CopyExecutable(false);
    pid_t pid = Start(exe, scratch + "/err.txt", scratch, true);
    EXPECT_EQ(WaitForExit(pid, 20), 255);
    std::string err = ReadAll(scratch + "/err.txt");
    EXPECT_NE(err.find("data folder " + scratch + "/bin/data is missing"), std::string::npos) << err;
}

TEST_F(Executable, MissingDisplayIsReportedWithStatus255) {
    std::string exe = CopyExecutable(true);
    pid_t pid = Start(exe, scratch + "/err.txt", scratch, false);
    EXPECT_EQ(WaitForExit(pid, 20), 255);
    std::string err = ReadAll(scratch + "/err.txt");
    EXPECT_NE(err.find("no usable display"), std::string::npos) << err;
}
