// The saved state's file location and the crash-safe writer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "FolderEntries.h"
#include "Internal.h"

namespace {

// Each test gets its own new folder under /tmp, which is removed with rm -rf afterwards.
class Files : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        // mkdtemp writes the unique suffix over XXXXXX, so the template must be a writable array.
        char name[] = "/tmp/driftmoor-files-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0); }
    static bool Exists(const std::string& path) {
        struct stat info{};
        return stat(path.c_str(), &info) == 0;
    }
    static std::string Read(const std::string& path) {
        std::string text;
        EXPECT_TRUE(I_ReadFile(path, text));
        return text;
    }
};

}  // namespace

// XDG_DATA_HOME is used only when it is set, non-empty and absolute; otherwise the path falls back
// to HOME/.local/share. The changed variables stay set after the test.
TEST(SaveFilePath, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;   // null: unset
        const char* home;
        const char* want;
    };
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/driftmoor/state.txt"},
        {nullptr, "/home/me", "/home/me/.local/share/driftmoor/state.txt"},
        {"", "/home/me", "/home/me/.local/share/driftmoor/state.txt"},
        {"relative/dir", "/home/me", "/home/me/.local/share/driftmoor/state.txt"},   // XDG paths must be absolute
    };
    for (const Case& c : cases) {
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
        else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(I_SaveFilePath(), c.want) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST_F(Files, WritesIntoNewPrivateFoldersAndReplacesWholeFiles) {
    std::string path = dir + "/a/b/state.txt";
    ASSERT_TRUE(I_WriteFileAtomic(path, "first save, rather long"));
    EXPECT_EQ(Read(path), "first save, rather long");
    // Missing parent folders are made with mode 0700; masking with 07777 compares only the
    // permission bits.
    for (const std::string& folder : {dir + "/a", dir + "/a/b"}) {
        struct stat info{};
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder << ": nobody else reads the save or takes its lock";
    }
    // The shorter second text and the empty third must leave no tail of the longer first one.
    ASSERT_TRUE(I_WriteFileAtomic(path, "second"));
    EXPECT_EQ(Read(path), "second");
    ASSERT_TRUE(I_WriteFileAtomic(path, ""));
    EXPECT_EQ(Read(path), "");
    EXPECT_EQ(Entries(dir + "/a/b"), std::vector<std::string>{"state.txt"}) << "no temp file of any name left";
}

TEST_F(Files, LeftoverTempFileFromACrashIsHarmless) {
    std::string path = dir + "/state.txt";
    // The leftover is longer than the next save, so any of its bytes left in the result would
    // show.
    ASSERT_TRUE(I_WriteFileAtomic(path + ".tmp", "torn write from a crash, longer than the next one"));
    ASSERT_TRUE(I_WriteFileAtomic(path, "whole"));
    EXPECT_EQ(Read(path), "whole");
    EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST_F(Files, AFailedWriteKeepsThePreviousFile) {
    // The temp file cannot be made: the name is too long for one beside it.
    std::string path = dir + "/" + std::string(NAME_MAX - 10, 's');
    std::ofstream(path) << "kept";
    EXPECT_FALSE(I_WriteFileAtomic(path, "lost"));
    EXPECT_EQ(Read(path), "kept");
    // The target is a folder: the rename fails and the temp file is removed.
    std::string folder = dir + "/folder";
    // A folder that is not empty cannot be replaced by rename, and inner shows that the folder was
    // left intact.
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((folder + "/inner").c_str(), 0755), 0);
    EXPECT_FALSE(I_WriteFileAtomic(folder, "x"));
    EXPECT_TRUE(Exists(folder + "/inner"));
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"folder", std::string(NAME_MAX - 10, 's')}))
        << "no temp file of any name left";
}

// A plain file where a folder is needed, and a missing file to read, both end in false.
TEST_F(Files, AFileInThePathIsAFailureNotACrash) {
    ASSERT_TRUE(I_WriteFileAtomic(dir + "/plain", "a file"));
    EXPECT_FALSE(I_WriteFileAtomic(dir + "/plain/state.txt", "x"));
    std::string text;
    EXPECT_FALSE(I_ReadFile(dir + "/missing.txt", text));
}
