// The real executable ends cleanly every way it can be ended from outside, starts on a
// machine without a sound card with one line about it, and plays on past a picture too
// large for the display.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <initializer_list>
#include <thread>
#include "XvfbSupport.h"

namespace {

constexpr Rgb Backdrop = {180, 160, 120};   // of the loading picture
constexpr Rgb Curtains = {111, 23, 34};     // of the main menu

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

class Exit : public ::testing::Test {
protected:
    std::string scratch, err;
    pid_t pid = -1;
    void SetUp() override {
        scratch = MakeScratchFolder();
        err = scratch + "/err.txt";
    }
    void TearDown() override {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        RemoveFolder(scratch);
    }
    // Starts the game with its stderr in err and its saves in the scratch folder; with
    // nullAudio false OpenAL looks for a real device, as on a player's machine.
    void Start(bool nullAudio, const std::string& exe = DRIFTMOOR_EXE) {
        pid = fork();
        if (pid == 0) {
            if (!freopen(err.c_str(), "w", stderr)) _exit(97);
            setenv("XDG_DATA_HOME", scratch.c_str(), 1);
            if (!nullAudio) unsetenv("ALSOFT_DRIVERS");
            unsetenv("ALSOFT_LOGLEVEL");
            unsetenv("ALSOFT_LOGFILE");
            execl(exe.c_str(), exe.c_str(), (char*)nullptr);
            _exit(98);
        }
        ASSERT_GT(pid, 0);
    }
    // Waits (30 s at most, a safety net) until the game's stderr holds `text`.
    bool WaitForError(const std::string& text) {
        for (int i = 0; i < 600 && ReadAll(err).find(text) == std::string::npos; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return ReadAll(err).find(text) != std::string::npos;
    }
    // Waits (60 s at most, a safety net) until the corner of the game's window shows one of
    // the colours.
    bool WaitForCorner(const std::string& window, std::initializer_list<Rgb> colours) {
        for (int i = 0; i < 300; i++) {
            WindowShot s = ShootWindow(window, scratch + "/shot.png");
            for (const Rgb& c : colours)
                if (!s.rgb.empty() && Near(s.At(4, 4), c, 4)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // The menu's curtains: loading is over.
    bool WaitForMenu(const std::string& window) { return WaitForCorner(window, {Curtains}); }
    // The exit status; -500 - signal when a signal ended it, -1000 when it did not end in time.
    int WaitForExit(double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -500 - WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1000;
    }
};

}  // namespace

// SIGTERM, SIGINT, SIGHUP (the terminal that started it closed) and a window destroyed by
// another client (which once left a thread joinable and aborted): each ends the game with
// status 0, its threads joined and no sanitizer report.
TEST_F(Exit, EachWayOfEndingItFromOutsideExitsWithZero) {
    const char* ways[] = {"SIGTERM", "SIGINT", "SIGHUP", "windowclose"};
    for (const std::string way : ways) {
        Start(true);
        std::string window = WaitForShownWindow(pid);
        ASSERT_FALSE(window.empty()) << way << ": no window was shown\n" << ReadAll(err);
        // Drawn: the game has taken over its signals and X errors, and loading is under way.
        ASSERT_TRUE(WaitForCorner(window, {Backdrop, Curtains})) << way << ": the game never drew\n" << ReadAll(err);
        if (way == "SIGTERM") {
            kill(pid, SIGTERM);
        } else if (way == "SIGINT") {
            kill(pid, SIGINT);
        } else if (way == "SIGHUP") {
            kill(pid, SIGHUP);
        } else {
            ASSERT_EQ(std::system(("xdotool windowclose " + window).c_str()), 0);
        }
        int status = WaitForExit(20);
        std::string text = ReadAll(err);
        EXPECT_EQ(status, 0) << way << "\n" << text;
        EXPECT_EQ(text.find("Sanitizer"), std::string::npos) << way << "\n" << text;
        EXPECT_EQ(text.find("terminate called"), std::string::npos) << way << "\n" << text;
        if (way == "windowclose") EXPECT_EQ(Count(text, "the window was destroyed"), 1) << text;
        else EXPECT_EQ(text, "") << way;
    }
}

TEST_F(Exit, WithoutASoundCardTheStartSaysSoInOneLine) {
    Start(false);
    const std::string window = WaitForShownWindow(pid);
    ASSERT_FALSE(window.empty()) << ReadAll(err);
    ASSERT_TRUE(WaitForMenu(window)) << "the game never reached its menu";   // sound or none, it has said so
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitForExit(20), 0);
    std::string text = ReadAll(err);
    if (text.empty()) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(text, "No audio device: the game runs without sound.\n");
}

// The logo replaced by a small file whose header claims 20000 x 20000: refused from the header
// with one line, the game loads the rest and runs on until it is ended.
TEST_F(Exit, AnOversizedPictureIsRefusedAndTheGamePlaysOn) {
    std::string bin = scratch + "/bin";
    ASSERT_EQ(std::system(("mkdir -p '" + bin + "' && cp '" DRIFTMOOR_EXE "' '" + bin + "/driftmoor' && cp -r '" DRIFTMOOR_DATA
                           "' '" + bin + "/data' && cp '" DRIFTMOOR_SOURCE "/fuzz/corpus/picture/huge-header.png' '" +
                           bin + "/data/543/logo.png'")
                              .c_str()),
              0);
    Start(true, bin + "/driftmoor");
    const std::string window = WaitForShownWindow(pid);
    ASSERT_FALSE(window.empty()) << ReadAll(err);
    EXPECT_TRUE(WaitForError("logo.png")) << "the picture was never refused";
    EXPECT_TRUE(WaitForMenu(window)) << "the game did not play on to its menu";
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "the game ended by itself";
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitForExit(20), 0);
    std::string text = ReadAll(err);
    std::string line = "Driftmoor: cannot load " + bin + "/data/543/logo.png: the picture is 20000 x 20000, larger than the ";
    EXPECT_EQ(text.rfind(line, 0), 0u) << text;
    EXPECT_EQ(Count(text, "\n"), 1) << text;
}
