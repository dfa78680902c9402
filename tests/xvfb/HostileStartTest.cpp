// The real executable started over what a hostile user or a faulty disk leaves behind: a save
// that fails its checks, a save folder another program keeps locked, pipes in place of a
// picture, a sound and a tune, and a file size limit smaller than a save. Each time the game
// reaches the world page, starts level 1 (whose build saves and whose curtains start the
// world's tune), says what went wrong in one line and ends with status 0 on F4.
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/resource.h>
#include "Player.h"
#include "Velk.h"

namespace {

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

bool Exists(const std::string& path) {
    struct stat info{};
    return lstat(path.c_str(), &info) == 0;
}

class HostileStart : public PlayerTest {
protected:
    // A player's save with two levels won and level 1 to resume, as the game writes it.
    std::string SaveAPlayer() {
        setenv("XDG_DATA_HOME", player.home.c_str(), 1);
        SetGameNumber(543);
        Load();
        VELK_Score[1] = 3;
        VELK_Score[2] = 2;
        VELK_Set[3] = 1;
        Save();
        return ReadAll(player.StatePath());
    }
    // From the start to level 1 through the main menu and the world page.
    void StartLevelOne(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(player.Start());
        ASSERT_TRUE(player.WaitFor(name + "-main-menu", MainList)) << player.Errors();
        player.Press("Return");
        ASSERT_TRUE(player.WaitFor(name + "-world-page", WorldPage)) << player.Errors();
        player.Press("Return");
        ASSERT_TRUE(player.WaitFor(name + "-level-1", Playing)) << player.Errors();
    }
    void Quit() {
        player.Press("F4");
        EXPECT_EQ(player.WaitForExit(10), 0) << player.Errors();
    }
};

}  // namespace

TEST_F(HostileStart, ADamagedSaveIsKeptBeforeItIsSavedOver) {
    std::string text = SaveAPlayer();
    size_t grade = 0;   // level 1's grade, field 223, changed under its block checksum
    for (int field = 0; field < 223; field++) grade = text.find('|', grade) + 1;
    ASSERT_EQ(text.compare(grade, 2, "3|"), 0);
    text[grade] = '1';
    ASSERT_TRUE(I_WriteFileAtomic(player.StatePath(), text));
    const long long before = player.Saved();
    ASSERT_NO_FATAL_FAILURE(StartLevelOne("damaged-save"));
    ASSERT_NE(player.NextSave(before), 0) << player.Errors();
    EXPECT_TRUE(ReadAll(player.StatePath() + ".damaged") == text) << "the player's text, byte for byte";
    std::string said = player.Errors();
    const std::string path = player.StatePath();
    EXPECT_EQ(said, "Driftmoor: the saved state " + path + " fails its checks; kept as " + path +
                        ".damaged before saving over it\n");
    Quit();
    EXPECT_FALSE(Exists(player.StatePath() + ".damaged.2")) << "kept once only";
    EXPECT_EQ(player.Grade(1), 0) << "the damaged block loads as nothing won";
}

TEST_F(HostileStart, ASaveFolderLockedByAnotherProgramHoldsNothingUp) {
    const std::string folder = player.home + "/driftmoor";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    ASSERT_NO_FATAL_FAILURE(StartLevelOne("locked-folder"));
    EXPECT_NE(player.NextSave(0), 0) << "the level build's save landed\n" << player.Errors();
    EXPECT_TRUE(player.WaitForError("another program holds the lock of " + folder)) << player.Errors();
    Quit();
    close(held);
}

TEST_F(HostileStart, PipesInPlaceOfAPictureASoundAndATuneAreRefused) {
    const std::string bin = player.home + "/bin";
    const std::string copy = "mkdir -p '" + bin + "' && cp '" DRIFTMOOR_EXE "' '" + bin + "/driftmoor' && cp -r '" +
                             DRIFTMOOR_DATA + "' '" + bin + "/data'";
    ASSERT_EQ(std::system(copy.c_str()), 0);
    const std::string pipes[] = {"543/logo.png", "common/096.wav", "543/sfx/abound.ogg"};
    for (const std::string& relative : pipes) {
        const std::string path = bin + "/data/" + relative;
        ASSERT_EQ(unlink(path.c_str()), 0) << path;
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
    }
    player.exe = bin + "/driftmoor";
    ASSERT_NO_FATAL_FAILURE(StartLevelOne("pipes"));
    EXPECT_TRUE(player.WaitForError("abound.ogg")) << "the world's tune is asked for\n" << player.Errors();
    Quit();   // the music thread is joined on the way out
    std::string said = player.Errors();
    for (const std::string& relative : pipes)
        EXPECT_EQ(Count(said, "cannot load " + bin + "/data/" + relative + ": not a regular file"), 1) << said;
    EXPECT_EQ(Count(said, "\n"), 3) << said;
}

TEST_F(HostileStart, AFileSizeLimitFailsTheSaveAndKeepsTheOldOne) {
    const std::string saved = SaveAPlayer();
    ASSERT_GT(saved.size(), 8192u);
    player.beforeStart = [] {
        rlimit limit{8192, 8192};   // ulimit -f 8
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    ASSERT_NO_FATAL_FAILURE(StartLevelOne("file-size-limit"));
    const std::string line = "could not save to " + player.StatePath() + " (File too large); the previous save is kept\n";
    EXPECT_TRUE(player.WaitForError(line))
        << player.Errors();
    Quit();
    EXPECT_TRUE(ReadAll(player.StatePath()) == saved) << "the previous save is kept";
    // No temp file of the failed save stays behind, whatever name it was written under.
    const std::string folder = player.home + "/driftmoor";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) << name;
    }
    EXPECT_EQ(Count(player.Errors(), "\n"), Count(player.Errors(), "could not save")) << player.Errors();
}
