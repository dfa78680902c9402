// The saved state's file on disk: where it lives, what happens to one that cannot be read or
// fails its checks, that a save killed at any moment or stopped by a full disk never tears the
// last one, and that nothing another game or a hostile folder does holds a save up or loses one.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "FolderEntries.h"
#include "Internal.h"

namespace {

constexpr uid_t Nobody = 65534;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) {
    struct stat info{};
    return lstat(path.c_str(), &info) == 0;
}

// Ends a child process with its output flushed (stderr is a file there, and buffered).
[[noreturn]] void Quit(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// A saved text of the real size (10534 fields) that tells which save it was.
std::string StateText(int k) {
    std::string t = "VELK_v2.0|" + std::to_string(k) + "|";
    for (int i = 0; i < 10532; i++) t += std::to_string((k * 7919 + i * 31) % 100000) + "|";
    return t;
}

// Which save a text is, or -1 when it is no whole save.
int WhichSave(const std::string& text) {
    if (text.compare(0, 10, "VELK_v2.0|") != 0) return -1;
    int k = std::atoi(text.c_str() + 10);
    return text == StateText(k) ? k : -1;
}

// Stand-ins for the move that claims a ".damaged" name. One is a file system whose moves
// always replace; the others lose a race to another game, which takes the save away first.
std::string takenTo;   // where the other game put it
int MovesAlwaysReplace(const char*, const char*) {
    errno = EINVAL;
    return -1;
}
int TakenFirst(const char* from, const char* to) {
    rename(from, takenTo.c_str());
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}
int TakenFirstWhereMovesAlwaysReplace(const char* from, const char* to) {
    rename(from, takenTo.c_str());
    return MovesAlwaysReplace(from, to);
}

// Puts a move in place for one scope.
struct MoveAs {
    int (*saved)(const char*, const char*) = I_RenameNoReplace;
    explicit MoveAs(int (*move)(const char*, const char*)) { I_RenameNoReplace = move; }
    ~MoveAs() { I_RenameNoReplace = saved; }
};

class StateFile : public ::testing::Test {
protected:
    std::string dir, path;
    void SetUp() override {
        char name[] = "/tmp/driftmoor-state-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        ASSERT_EQ(chmod(dir.c_str(), 0755), 0);   // the user nobody must reach the files
        path = dir + "/driftmoor/state.txt";
        ASSERT_EQ(mkdir((dir + "/driftmoor").c_str(), 0755), 0);
    }
    void TearDown() override {
        ASSERT_EQ(std::system(("chmod -R u+rwx '" + dir + "' 2>/dev/null; rm -rf '" + dir + "'").c_str()), 0);
    }
    // Runs body in a child process, as the user nobody when this test runs as root, so that
    // file permissions hold; its stderr goes to err.txt. The child's exit status is returned.
    template <class F>
    int AsAnotherUser(F body) {
        pid_t pid = fork();
        if (pid == 0) {
            if (!freopen((dir + "/err.txt").c_str(), "w", stderr)) _exit(90);
            if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(91);
            Quit(body());
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    }
    void GiveToNobody(const std::string& p) {
        if (geteuid() == 0) {
            ASSERT_EQ(chown(p.c_str(), Nobody, Nobody), 0);
        }
    }
};

}  // namespace

TEST(SaveFilePath, WithoutXdgOrHomeTheHomeComesFromThePasswordDatabase) {
    const passwd* me = getpwuid(getuid());
    ASSERT_NE(me, nullptr);
    const std::string want = std::string(me->pw_dir) + "/.local/share/driftmoor/state.txt";
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(I_SaveFilePath(), want);
    setenv("HOME", "", 1);
    EXPECT_EQ(I_SaveFilePath(), want);
    setenv("HOME", "relative/home", 1);   // never a folder under the working directory
    EXPECT_EQ(I_SaveFilePath(), want);
    setenv("XDG_DATA_HOME", "also/relative", 1);
    EXPECT_EQ(I_SaveFilePath(), want);
}

TEST_F(StateFile, MissingReadsEmptyAndAWholeFileReadsBack) {
    EXPECT_EQ(I_LoadStateFile(path), "");
    EXPECT_EQ(I_LoadStateFile(dir + "/plain-file-in-the-way/x/state.txt"), "");
    ASSERT_TRUE(I_SaveStateFile(path, StateText(3)));
    EXPECT_EQ(I_LoadStateFile(path), StateText(3));
    EXPECT_FALSE(Exists(path + ".damaged"));
}

TEST_F(StateFile, AHugeFileIsKeptAsideUnread) {
    // 2.2 GB, sparse: reading it whole would take seconds and overflow a length.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 2200000000LL), 0);
    close(fd);
    testing::internal::CaptureStderr();
    EXPECT_EQ(I_LoadStateFile(path), "");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find("2200000000 bytes"), std::string::npos) << said;
    EXPECT_NE(said.find(path + ".damaged"), std::string::npos) << said;
    struct stat info{};
    ASSERT_EQ(stat((path + ".damaged").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 2200000000LL);
    EXPECT_FALSE(Exists(path));
    // Just over the limit is damage too; at the limit it is read.
    ASSERT_TRUE(I_WriteFileAtomic(path, std::string(I_MaxStateBytes, '7')));
    EXPECT_EQ(I_LoadStateFile(path).size(), I_MaxStateBytes);
    ASSERT_TRUE(I_WriteFileAtomic(path, std::string(I_MaxStateBytes + 1, '7')));
    testing::internal::CaptureStderr();
    EXPECT_EQ(I_LoadStateFile(path), "");
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Exists(path + ".damaged.2")) << "an earlier damaged save is not replaced";
    EXPECT_EQ(info.st_size, 2200000000LL);
}

TEST_F(StateFile, AFolderOrAPipeInItsPlaceIsKeptAside) {
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    ASSERT_TRUE(I_WriteFileAtomic(path + "/inside.txt", "something of the player's"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(I_LoadStateFile(path), "");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find("folder"), std::string::npos) << said;
    EXPECT_EQ(ReadAll(path + ".damaged/inside.txt"), "something of the player's");
    // The next save goes in the free place.
    ASSERT_TRUE(I_SaveStateFile(path, StateText(1)));
    EXPECT_EQ(I_LoadStateFile(path), StateText(1));

    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);   // opened without blocking: the start never hangs
    testing::internal::CaptureStderr();
    EXPECT_EQ(I_LoadStateFile(path), "");
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;
    EXPECT_TRUE(Exists(path + ".damaged.2"));
}

TEST_F(StateFile, AFileThatCannotBeReadIsKeptAsideNotOverwritten) {
    ASSERT_TRUE(I_WriteFileAtomic(path, StateText(5)));
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    GiveToNobody(path);
    GiveToNobody(dir + "/driftmoor");
    int status = AsAnotherUser([&] {
        if (I_LoadStateFile(path) != "") return 1;
        if (!Exists(path + ".damaged") || Exists(path)) return 2;
        if (!I_SaveStateFile(path, StateText(6))) return 3;
        return I_LoadStateFile(path) == StateText(6) ? 0 : 4;
    });
    std::string said = ReadAll(dir + "/err.txt");
    EXPECT_EQ(status, 0) << said;
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
    ASSERT_EQ(chmod((path + ".damaged").c_str(), 0644), 0);
    EXPECT_EQ(ReadAll(path + ".damaged"), StateText(5)) << "the player's save is whole";
}

TEST_F(StateFile, AnUnreadableFileThatCannotBeMovedIsNeverSavedOver) {
    ASSERT_TRUE(I_WriteFileAtomic(path, StateText(5)));
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    GiveToNobody(path);
    ASSERT_EQ(chmod((dir + "/driftmoor").c_str(), 0555), 0);   // nobody can rename in it
    int status = AsAnotherUser([&] {
        if (I_LoadStateFile(path) != "") return 1;
        if (I_SaveStateFile(path, StateText(6))) return 2;
        return 0;
    });
    std::string said = ReadAll(dir + "/err.txt");
    EXPECT_EQ(status, 0) << said;
    EXPECT_EQ(Lines(said), 2) << said;
    EXPECT_NE(said.find("nor moved aside"), std::string::npos) << said;
    EXPECT_NE(said.find("not saving over"), std::string::npos) << said;
    ASSERT_EQ(chmod((dir + "/driftmoor").c_str(), 0755), 0);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(ReadAll(path), StateText(5));
}

// Two games start on one unreadable save and the other one moves it aside first: this one
// finds it gone. Nothing is left to keep, so it starts afresh and saves as if there had been
// none, and says nothing (the other game has said it).
TEST_F(StateFile, AnUnreadableSaveGoneBeforeItIsMovedNeedsNoKeeping) {
    const std::string folder = dir + "/driftmoor";
    takenTo = dir + "/taken";
    for (auto move : {TakenFirst, TakenFirstWhereMovesAlwaysReplace}) {
        SCOPED_TRACE(move == TakenFirst ? "a move that never replaces" : "a file system whose moves always replace");
        ASSERT_EQ(std::system(("rm -rf '" + folder + "'/* '" + takenTo + "'").c_str()), 0);
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
        ASSERT_TRUE(I_WriteFileAtomic(path + "/inside.txt", "something of the player's"));
        MoveAs as(move);
        testing::internal::CaptureStderr();
        EXPECT_EQ(I_LoadStateFile(path), "");
        EXPECT_TRUE(I_SaveStateFile(path, StateText(1)));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(I_LoadStateFile(path), StateText(1));
        EXPECT_EQ(ReadAll(takenTo + "/inside.txt"), "something of the player's");
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"state.txt"});
    }
}

// On a file system whose moves always replace (renameat2 refuses RENAME_NOREPLACE with
// EINVAL), a folder, a pipe and a damaged text are each kept aside all the same, under a name
// of their own, never over one taken, and nothing else is left in the folder.
TEST_F(StateFile, WhereMovesAlwaysReplaceEverythingIsStillKeptAside) {
    MoveAs as(MovesAlwaysReplace);
    const std::string folder = dir + "/driftmoor";
    ASSERT_TRUE(I_WriteFileAtomic(path + ".damaged", "taken"));
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    ASSERT_TRUE(I_WriteFileAtomic(path + "/inside.txt", "something of the player's"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(I_LoadStateFile(path), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Driftmoor: the saved state " + path +
                                                          " cannot be read (a folder is in its place); kept as " +
                                                          path + ".damaged.2, starting afresh\n");
    EXPECT_EQ(ReadAll(path + ".damaged.2/inside.txt"), "something of the player's");
    ASSERT_TRUE(I_SaveStateFile(path, StateText(1)));

    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(I_LoadStateFile(path), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Driftmoor: the saved state " + path +
                                                          " cannot be read (it is not a regular file); kept as " +
                                                          path + ".damaged.3, starting afresh\n");
    struct stat info{};
    EXPECT_TRUE(lstat((path + ".damaged.3").c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
    ASSERT_TRUE(I_SaveStateFile(path, StateText(2)));

    const std::string damaged = "VELK_v1.0|a text of another version|";
    ASSERT_TRUE(I_WriteFileAtomic(path, damaged));
    ASSERT_EQ(I_LoadStateFile(path), damaged);
    I_KeepLoadedStateAside();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(I_SaveStateFile(path, StateText(3)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Driftmoor: the saved state " + path +
                                                          " fails its checks; kept as " + path +
                                                          ".damaged.4 before saving over it\n");
    EXPECT_EQ(ReadAll(path + ".damaged.4"), damaged);
    EXPECT_EQ(ReadAll(path), StateText(3));
    EXPECT_EQ(ReadAll(path + ".damaged"), "taken");
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"state.txt", "state.txt.damaged", "state.txt.damaged.2",
                                                         "state.txt.damaged.3", "state.txt.damaged.4"}));
}

// The library found the text damaged (a changed grade, say): the first save over it keeps
// it, byte for byte, under the next free .damaged name, once, with one line.
TEST_F(StateFile, ADamagedTextIsKeptOnceBeforeTheFirstSaveOverIt) {
    std::string damaged = StateText(4);
    damaged[12] ^= 1;
    damaged += "\xff\x01 and whatever else the disk gave back";
    ASSERT_TRUE(I_WriteFileAtomic(path + ".damaged", "an earlier unreadable save"));
    ASSERT_TRUE(I_WriteFileAtomic(path, damaged));
    ASSERT_EQ(I_LoadStateFile(path), damaged);
    I_KeepLoadedStateAside();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(I_SaveStateFile(path, StateText(5)));
    ASSERT_TRUE(I_SaveStateFile(path, StateText(6)));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Driftmoor: the saved state " + path + " fails its checks; kept as " + path +
                        ".damaged.2 before saving over it\n");
    EXPECT_TRUE(ReadAll(path + ".damaged.2") == damaged) << "the damaged text, byte for byte";
    EXPECT_EQ(ReadAll(path + ".damaged"), "an earlier unreadable save");
    EXPECT_FALSE(Exists(path + ".damaged.3")) << "kept once, not at every save";
    EXPECT_EQ(I_LoadStateFile(path), StateText(6));

    // A sound text, or none at all, is saved over without a copy.
    for (bool stored : {true, false}) {
        if (!stored) {
            ASSERT_EQ(unlink(path.c_str()), 0);
        }
        EXPECT_EQ(I_LoadStateFile(path), stored ? StateText(6) : "");
        if (!stored) I_KeepLoadedStateAside();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(I_SaveStateFile(path, StateText(7)));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(Exists(path + ".damaged.3"));
    }
}

TEST_F(StateFile, ADamagedTextIsKeptHoweverManyNamesAreTaken) {
    const std::string damaged = "VELK_v1.0|a text of another version|";
    ASSERT_TRUE(I_WriteFileAtomic(path, damaged));
    for (int n = 1; n <= 101; n++)
        ASSERT_TRUE(I_WriteFileAtomic(path + ".damaged" + (n > 1 ? "." + std::to_string(n) : ""), "taken"));
    I_LoadStateFile(path);
    I_KeepLoadedStateAside();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(I_SaveStateFile(path, StateText(1)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Driftmoor: the saved state " + path + " fails its checks; kept as " +
                                                          path + ".damaged.102 before saving over it\n");
    EXPECT_EQ(ReadAll(path + ".damaged.102"), damaged);
    EXPECT_EQ(ReadAll(path + ".damaged.101"), "taken");
    EXPECT_EQ(ReadAll(path), StateText(1));
}

TEST_F(StateFile, ADamagedTextThatCannotBeKeptIsNotSavedOver) {
    const std::string damaged = "VELK_v1.0|a text of another version|";
    ASSERT_TRUE(I_WriteFileAtomic(path, damaged));
    GiveToNobody(path);
    ASSERT_EQ(chmod((dir + "/driftmoor").c_str(), 0555), 0);   // nobody can write beside it
    int status = AsAnotherUser([&] {
        if (I_LoadStateFile(path) != damaged) return 1;
        I_KeepLoadedStateAside();
        return I_SaveStateFile(path, StateText(1)) ? 2 : 0;
    });
    std::string said = ReadAll(dir + "/err.txt");
    EXPECT_EQ(status, 0) << said;
    EXPECT_EQ(said, "Driftmoor: the saved state " + path +
                        " fails its checks and cannot be kept aside (Permission denied); not saving over it\n");
    EXPECT_EQ(ReadAll(path), damaged);
}

// Two games that loaded two different damaged texts save at the same moment, with the
// folder's lock free and with another program holding it (both then save without it), on a
// file system with a move that never replaces and on one without: each text is kept under a
// name of its own, none put over another.
TEST_F(StateFile, TwoGamesKeepingDamagedTextsAtOnceKeepBoth) {
    const std::string folder = dir + "/driftmoor";
    std::vector<std::string> texts;
    for (int round = 0; round < 12; round++) {
        MoveAs as(round < 6 ? I_RenameNoReplace : MovesAlwaysReplace);
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t games[2];
        for (int g = 0; g < 2; g++) {
            const std::string damaged = "VELK_v1.0|round " + std::to_string(round) + ", game " + std::to_string(g) + "|";
            texts.push_back(damaged);
            ASSERT_TRUE(I_WriteFileAtomic(path, damaged));
            int ready[2];
            ASSERT_EQ(pipe(ready), 0);
            games[g] = fork();
            if (games[g] == 0) {
                alarm(60);   // only a safety net
                if (!freopen((dir + "/err" + std::to_string(g) + ".txt").c_str(), "w", stderr)) _exit(90);
                close(go[1]);
                if (I_LoadStateFile(path) != damaged) Quit(1);
                I_KeepLoadedStateAside();
                char c = 0;
                if (write(ready[1], &c, 1) != 1 || read(go[0], &c, 1) != 0) Quit(2);
                Quit(I_SaveStateFile(path, StateText(g)) ? 0 : 3);
            }
            ASSERT_GT(games[g], 0);
            close(ready[1]);
            char c;
            ASSERT_EQ(read(ready[0], &c, 1), 1) << "game " << g << " loaded its text";
            close(ready[0]);
        }
        int held = -1;
        if (round % 2 == 1) {
            held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_EQ(flock(held, LOCK_EX), 0);
        }
        close(go[1]);   // both games save now
        for (pid_t game : games) {
            int status = 0;
            waitpid(game, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << ": status " << status;
        }
        close(go[0]);
        if (held >= 0) close(held);
    }
    std::vector<std::string> kept;
    for (const std::string& name : Entries(folder))
        if (name.rfind("state.txt.damaged", 0) == 0) kept.push_back(ReadAll(folder + "/" + name));
    std::sort(kept.begin(), kept.end());
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(kept, texts) << "every game's damaged text, each once";
}

// What sits at the names earlier games gave their temp files: a pipe would hold a save's
// open() for good, a folder or a link would make it fail. Neither the save nor the copy of a
// damaged text beside it minds them, and each is left as it was. The save runs in a child, so
// a save held up cannot hold up the tests.
TEST_F(StateFile, APipeAFolderOrALinkAtATempNameHoldsNoSaveUp) {
    const std::string folder = dir + "/driftmoor", outside = dir + "/outside.txt";
    ASSERT_TRUE(I_WriteFileAtomic(outside, "the player's own"));
    struct Case {
        const char* name;
        mode_t type;
    };
    const Case cases[] = {
        {"state.txt.tmp", S_IFIFO},         {"state.txt.tmp", S_IFDIR},         {"state.txt.tmp", S_IFLNK},
        {"state.txt.damaged.tmp", S_IFIFO}, {"state.txt.damaged.tmp", S_IFDIR}, {"state.txt.damaged.tmp", S_IFLNK},
    };
    for (const Case& c : cases) {
        const std::string at = folder + "/" + c.name;
        const std::string damaged = "VELK_v1.0|damaged, with a thing at " + at + "|";
        SCOPED_TRACE(at + " is a " + (c.type == S_IFIFO ? "pipe" : c.type == S_IFDIR ? "folder" : "link"));
        ASSERT_EQ(std::system(("rm -rf '" + folder + "'/*").c_str()), 0);
        ASSERT_TRUE(I_WriteFileAtomic(path, damaged));
        const int made = c.type == S_IFIFO   ? mkfifo(at.c_str(), 0600)
                         : c.type == S_IFDIR ? mkdir(at.c_str(), 0700)
                                             : symlink(outside.c_str(), at.c_str());
        ASSERT_EQ(made, 0);
        pid_t pid = fork();
        if (pid == 0) {
            alarm(20);   // a save held up for good ends here
            if (!freopen((dir + "/err.txt").c_str(), "w", stderr)) _exit(90);
            if (I_LoadStateFile(path) != damaged) Quit(1);
            I_KeepLoadedStateAside();
            Quit(I_SaveStateFile(path, StateText(1)) ? 0 : 2);
        }
        ASSERT_GT(pid, 0);
        int status = 0;
        waitpid(pid, &status, 0);
        std::string said = ReadAll(dir + "/err.txt");
        if (!WIFEXITED(status)) {
            ADD_FAILURE() << "the save never returned";
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(status), 0) << said;
        EXPECT_EQ(Lines(said), 1) << said;
        EXPECT_EQ(ReadAll(path), StateText(1));
        EXPECT_EQ(ReadAll(path + ".damaged"), damaged);
        struct stat info{};
        EXPECT_TRUE(lstat(at.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == c.type) << "left as it was";
        EXPECT_EQ(ReadAll(outside), "the player's own");
        std::vector<std::string> left{c.name, "state.txt", "state.txt.damaged"};
        std::sort(left.begin(), left.end());
        EXPECT_EQ(Entries(folder), left) << "no temp file left";
    }
}

// A save killed midway leaves its temp file; the next save removes it once its maker is gone,
// and never the temp of a game that is saving right now, nor anything else.
TEST_F(StateFile, TempFilesOfSavesThatDiedAreRemoved) {
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    pid_t saving = fork();   // stands for another game in the middle of a save
    if (saving == 0) {
        pause();
        _exit(0);
    }
    ASSERT_GT(saving, 0);
    const std::string folder = dir + "/driftmoor/", dead = std::to_string(gone), live = std::to_string(saving);
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {"state.txt.tmp", true},   // an earlier game's, made under the lock
        {"state.txt." + dead + ".tmp", true},
        {"state.txt." + dead + ".x7Qa2Z.tmp", true},
        {"state.txt." + live + ".tmp", false},
        {"state.txt." + live + ".x7Qa2Z.tmp", false},
        {"state.txt.damaged." + dead + ".x7Qa2Z.tmp", true},   // a copy being kept aside
        {"state.txt.damaged." + live + ".x7Qa2Z.tmp", false},
        {"state.txt." + dead + ".notes.tmp", false},
        {"state.txt.notes.tmp", false},
        {"state.txt.damaged.2", false},
        {"other.txt." + dead + ".tmp", false},
    };
    for (const Case& c : cases) ASSERT_TRUE(I_WriteFileAtomic(folder + c.name, "a torn save"));
    // Named like a dead game's temps, but not files this game made.
    const std::string pipe = "state.txt." + dead + ".Pipe01.tmp", inner = "state.txt.damaged." + dead + ".Fold01.tmp";
    ASSERT_EQ(mkfifo((folder + pipe).c_str(), 0600), 0);
    ASSERT_EQ(mkdir((folder + inner).c_str(), 0700), 0);
    ASSERT_TRUE(I_SaveStateFile(path, StateText(1)));
    kill(saving, SIGKILL);
    waitpid(saving, nullptr, 0);
    for (const Case& c : cases) EXPECT_EQ(Exists(folder + c.name), !c.removed) << c.name;
    EXPECT_TRUE(Exists(folder + pipe));
    EXPECT_TRUE(Exists(folder + inner));
    EXPECT_EQ(ReadAll(path), StateText(1));
}

// Temps are removed only under the folder's lock: without it, a state.txt.tmp may be an older
// game's save under way. A save beside a lock held elsewhere leaves every temp alone.
TEST_F(StateFile, WithoutTheLockNoTempIsRemoved) {
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string folder = dir + "/driftmoor/", dead = std::to_string(gone);
    const std::string temps[] = {"state.txt.tmp", "state.txt." + dead + ".x7Qa2Z.tmp",
                                 "state.txt.damaged." + dead + ".x7Qa2Z.tmp"};
    for (const std::string& name : temps) ASSERT_TRUE(I_WriteFileAtomic(folder + name, "a save under way"));
    int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(I_SaveStateFile(path, StateText(1)));
    std::string said = testing::internal::GetCapturedStderr();
    close(held);
    EXPECT_NE(said.find("saving without it"), std::string::npos) << said;
    for (const std::string& name : temps) EXPECT_TRUE(Exists(folder + name)) << name;
    EXPECT_EQ(ReadAll(path), StateText(1));
}

// A game of another user's, alive, cannot be signalled (kill answers EPERM, not ESRCH): it is
// not taken for dead, and its temp file is left alone.
TEST_F(StateFile, AnotherUsersLiveGameKeepsItsTempFile) {
    pid_t other = 1;   // not root: the first process, another user's as a rule
    if (geteuid() == 0) {
        other = fork();
        if (other == 0) {
            pause();
            _exit(0);
        }
        ASSERT_GT(other, 0);
    } else {
        struct stat info{};
        if (stat("/proc/1", &info) != 0 || info.st_uid == geteuid()) GTEST_SKIP() << "no process of another user's";
    }
    const std::string folder = dir + "/driftmoor/", id = std::to_string(other);
    const std::string temps[] = {"state.txt." + id + ".x7Qa2Z.tmp", "state.txt.damaged." + id + ".x7Qa2Z.tmp"};
    for (const std::string& name : temps)
        ASSERT_TRUE(I_WriteFileAtomic(folder + name, "another user's save under way"));
    GiveToNobody(folder);
    int status = AsAnotherUser([&] {
        if (kill(other, 0) == 0 || errno != EPERM) return 1;
        return I_SaveStateFile(path, StateText(1)) ? 0 : 2;
    });
    if (geteuid() == 0) {
        kill(other, SIGKILL);
        waitpid(other, nullptr, 0);
    }
    EXPECT_EQ(status, 0) << ReadAll(dir + "/err.txt");
    for (const std::string& name : temps) EXPECT_TRUE(Exists(folder + name)) << name;
}

// An earlier game made the save folder 0755 and the save 0644: readable by anyone, and the
// folder lockable by anyone. Loading makes them the player's alone, when the player owns them,
// whoever else had rights: the group, others or both.
TEST_F(StateFile, AnOpenFolderAndSaveOfThePlayersBecomePrivate) {
    const std::string folder = dir + "/driftmoor";
    struct Case {
        mode_t folder, save;
        bool mine;
    };
    const Case cases[] = {
        {0755, 0644, true}, {0750, 0640, true}, {0705, 0604, true}, {0700, 0600, true}, {0755, 0644, false},
    };
    for (const Case& c : cases) {
        if (!c.mine && geteuid() != 0) continue;   // only root can hand them to another user
        char modes[16];
        std::snprintf(modes, sizeof modes, "%04o %04o", (unsigned)c.folder, (unsigned)c.save);
        SCOPED_TRACE(std::string(modes) + (c.mine ? ", the player's" : ", another user's"));
        ASSERT_EQ(std::system(("rm -rf '" + folder + "' && mkdir '" + folder + "' && echo state > '" + path + "'").c_str()),
                  0);
        ASSERT_EQ(chmod(folder.c_str(), c.folder), 0);
        ASSERT_EQ(chmod(path.c_str(), c.save), 0);
        if (!c.mine) {
            GiveToNobody(folder);
            GiveToNobody(path);
        }
        I_LoadStateFile(path);
        struct stat info{};
        ASSERT_EQ(lstat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mine ? 0700u : c.folder);
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mine ? 0600u : c.save);
        ASSERT_EQ(lstat(dir.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0755u) << "folders above the game's own are left alone";
    }
    ASSERT_TRUE(I_SaveStateFile(dir + "/fresh/driftmoor/state.txt", StateText(1)));
    struct stat info{};
    ASSERT_EQ(lstat((dir + "/fresh/driftmoor/state.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << "a new save is the player's alone";
}

// Another program holds the save folder's lock for good: the save waits a moment, then goes
// through a temp file of its own and replaces the file whole, saying so in one line.
TEST_F(StateFile, ALockHeldByAnotherProgramHoldsNoSaveUp) {
    ASSERT_TRUE(I_SaveStateFile(path, StateText(1)));
    int held = open((dir + "/driftmoor").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen((dir + "/err.txt").c_str(), "w", stderr)) _exit(90);
        alarm(120);   // only a safety net: a save waiting for the lock for good ends here
        if (!I_SaveStateFile(path, StateText(2))) Quit(1);
        Quit(I_LoadStateFile(path) == StateText(2) ? 0 : 2);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(held);
    std::string said = ReadAll(dir + "/err.txt");
    ASSERT_TRUE(WIFEXITED(status)) << "the save never returned";
    // The lock is tried for half a second, never less (sleeps do not end early); a loaded
    // machine still ends the save well within ten times that.
    std::printf("a save beside a lock held elsewhere took %.2f s\n", seconds);
    EXPECT_GE(seconds, 0.45) << "the save waited for the lock";
    EXPECT_LT(seconds, 5.0) << "a held lock delays a save by about half a second at most";
    EXPECT_EQ(WEXITSTATUS(status), 0) << said;
    EXPECT_EQ(said, "Driftmoor: another program holds the lock of " + dir + "/driftmoor; saving without it\n");
    EXPECT_EQ(Entries(dir + "/driftmoor"), std::vector<std::string>{"state.txt"}) << "no temp file left";
}

TEST_F(StateFile, AFailedSaveKeepsTheOldOneAndSaysSoInOneLine) {
    // Names so long that no temp file fits beside them: the save cannot begin.
    const std::string name(NAME_MAX - 10, 's');
    const std::string saved = dir + "/driftmoor/" + name, first = dir + "/first/" + name;
    std::ofstream(saved) << StateText(1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(I_SaveStateFile(saved, StateText(2)));
    EXPECT_FALSE(I_SaveStateFile("", StateText(2)));
    EXPECT_FALSE(I_SaveStateFile(first, StateText(2)));   // a first save, with none before it
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), 3) << said;
    EXPECT_NE(said.find("could not save to " + saved + " (File name too long); the previous save is kept\n"),
              std::string::npos) << said;
    EXPECT_NE(said.find("no home folder"), std::string::npos) << said;
    EXPECT_NE(said.find("could not save to " + first + " (File name too long)\n"), std::string::npos) << said;
    EXPECT_EQ(I_LoadStateFile(saved), StateText(1));
}

TEST_F(StateFile, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewState) {
    std::mt19937 random(11);
    int last = 0, interrupted = 0, advanced = 0;
    const int kills = 300;
    ASSERT_TRUE(I_SaveStateFile(path, StateText(last)));
    for (int round = 0; round < kills; round++) {
        const int from = last + 1;
        pid_t pid = fork();
        if (pid == 0) {
            for (int k = from;; k++) I_SaveStateFile(path, StateText(k));
        }
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const std::string its = "state.txt." + std::to_string(pid) + ".";   // the killed save's temp file
        std::vector<std::string> names = Entries(dir + "/driftmoor");
        interrupted += std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.starts_with(its); });
        int k = WhichSave(I_LoadStateFile(path));
        ASSERT_GE(k, last) << "round " << round << ": the file is no whole save, or an older one";
        advanced += k > last;
        last = k;
    }
    EXPECT_FALSE(Exists(path + ".damaged"));
    ASSERT_TRUE(I_SaveStateFile(path, StateText(last + 1)));
    EXPECT_EQ(Entries(dir + "/driftmoor"), std::vector<std::string>{"state.txt"}) << "the kills' temp files removed";
    std::printf("%d kills: %d mid-save (temp file left), %d saves made, last %d\n", kills, interrupted, advanced,
                last);
    EXPECT_GT(interrupted, 0) << "no kill landed inside a save";
    EXPECT_GT(advanced, 0) << "the saver never got a save done";
}

TEST_F(StateFile, AFullDiskLeavesTheOldSaveWhole) {
    // In a child with its own mount namespace: a 256 KiB tmpfs under the scratch folder,
    // or, where no file system can be mounted, a file size limit of the same effect.
    const std::string disk = dir + "/disk";
    ASSERT_EQ(mkdir(disk.c_str(), 0755), 0);
    const std::string save = disk + "/driftmoor/state.txt";
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen((dir + "/err.txt").c_str(), "w", stderr)) _exit(90);
        bool mounted = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                       mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") == 0;
        if (!I_SaveStateFile(save, StateText(1))) Quit(1);
        if (mounted) {
            // Fill the disk to the last byte.
            int fd = open((disk + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
            std::string block(4096, 'x');
            while (write(fd, block.data(), block.size()) > 0) {}
            while (write(fd, block.data(), 1) > 0) {}
            close(fd);
        } else {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{30000, 30000};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) Quit(2);
        }
        if (I_SaveStateFile(save, StateText(2))) Quit(3);
        if (I_LoadStateFile(save) != StateText(1)) Quit(4);
        if (Exists(save + ".tmp")) Quit(5);
        std::printf("full disk: %s\n", mounted ? "a 256 KiB tmpfs" : "a file size limit");
        Quit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::string said = ReadAll(dir + "/err.txt");
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 0) << said;
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find("the previous save is kept"), std::string::npos) << said;
}

TEST_F(StateFile, TwoGamesSavingAtOnceNeverTearTheFile) {
    ASSERT_TRUE(I_SaveStateFile(path, StateText(0)));
    pid_t savers[2];
    for (int s = 0; s < 2; s++) {
        savers[s] = fork();
        if (savers[s] == 0) {
            for (int k = 1 + s;; k += 2) I_SaveStateFile(path, StateText(k));
        }
        ASSERT_GT(savers[s], 0);
    }
    int reads = 0, torn = 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < until) {
        reads++;
        torn += WhichSave(I_LoadStateFile(path)) < 0;
    }
    for (pid_t pid : savers) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::printf("%d reads while two games saved, %d torn\n", reads, torn);
    EXPECT_EQ(torn, 0);
    EXPECT_GE(WhichSave(I_LoadStateFile(path)), 0);
}
