// The player's side of the real executable under Xvfb: the game started in a private save
// folder (offline, its stderr kept), keys sent with xdotool, screenshots of its window, waits
// on what the screen or the save file shows, and the screens told apart by a few pixels.
#pragma once
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include "XvfbSupport.h"

using Clock = std::chrono::steady_clock;

inline void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

using Shot = WindowShot;

inline bool White(const Rgb& p) { return p.r > 230 && p.g > 230 && p.b > 230; }
inline bool Is(const Rgb& p, Rgb want) { return Near(p, want, 4); }

// The player's side of the game: its window, keys and screenshots, and its save file.
class Player {
public:
    std::string window, home, out;
    std::string exe = DRIFTMOOR_EXE;
    std::function<void()> beforeStart;   // run in the game's process before it starts
    pid_t pid = -1;

    std::string StatePath() const { return home + "/driftmoor/state.txt"; }

    void Start() {
        pid = fork();
        if (pid == 0) {
            if (!freopen((home + "/err.txt").c_str(), "w", stderr)) _exit(97);
            setenv("XDG_DATA_HOME", home.c_str(), 1);
            unsetenv("DRIFTMOOR_SCORE_SERVER");   // offline
            if (beforeStart) beforeStart();
            execl(exe.c_str(), exe.c_str(), (char*)nullptr);
            _exit(98);
        }
        ASSERT_GT(pid, 0);
        window = WaitForShownWindow(pid);
        ASSERT_FALSE(window.empty()) << "no window was shown";
    }

    void Down(const std::string& key) { Shell("xdotool keydown --window " + window + " " + key); }
    // xdotool presses a key on the display itself while the window has the focus; when the key
    // ended the game, the window is gone and the key is let go there, or the X server (which
    // the test command keeps from resetting) would hold it down for the next game.
    void Up(const std::string& key) {
        Shell("xdotool keyup --window " + window + " " + key + " 2>/dev/null || xdotool keyup " + key);
    }
    // A key held for a few updates and let go, so the game sees one press.
    void Press(const std::string& key, int times = 1) {
        for (int i = 0; i < times; i++) {
            Down(key);
            Sleep(100);
            Up(key);
            Sleep(100);
        }
    }

    Shot Screenshot(const std::string& name) {
        const std::string path = out + "/e2e-" + name + ".png";
        Shot s = ShootWindow(window, path);
        if (s.rgb.empty()) {
            s.w = s.h = 1;
            s.rgb.assign(3, 0);
        }
        return s;
    }

    // Screenshots until the screen shows what `ready` looks for; the last one is kept.
    bool WaitFor(const std::string& name, const std::function<bool(const Shot&)>& ready, double seconds = 30) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            if (ready(Screenshot(name))) return true;
            Sleep(100);
        }
        return false;
    }

    // Screenshots until the box shows the same picture twice running: what slides in has
    // come to rest. The last one is kept.
    bool WaitForStill(const std::string& name, int x0, int y0, int x1, int y1, double seconds = 20) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        Shot last = Screenshot(name);
        while (Clock::now() < until) {
            Shot now = Screenshot(name);
            bool same = now.w == last.w && now.h == last.h && now.w >= x1 && now.h >= y1;
            for (int y = y0; same && y < y1; y++)
                for (int x = x0; same && x < x1; x++) same = Near(now.At(x, y), last.At(x, y), 2);
            if (same) return true;
            last = now;
        }
        return false;
    }

    // The save file's modification time in nanoseconds, 0 while there is none.
    long long Saved() const {
        struct stat info {};
        if (stat(StatePath().c_str(), &info) != 0) return 0;
        return (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
    }
    // Waits for a save after `before`; returns its time, 0 if none came.
    long long NextSave(long long before, double seconds = 30) const {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            long long now = Saved();
            if (now != before) return now;
            Sleep(1);
        }
        return 0;
    }

    // The fields of the saved state: 0 the version, 1..201 the settings slots, 203..215 the
    // name codes, and score n at 222 + n + n / 32 (a checksum closes every 32).
    std::vector<std::string> Fields() const {
        std::ifstream in(StatePath());
        std::vector<std::string> fields;
        std::string field;
        while (std::getline(in, field, '|')) fields.push_back(field);
        return fields;
    }
    int Setting(int slot) const { return Field(1 + slot); }
    int Grade(int level) const { return Field(222 + level + level / 32); }
    std::string Name() const {
        std::string name;
        for (int i = 0; i < 13; i++) {
            int code = Field(203 + i);
            if (code > 0) name += (char)(code + 32);
            else name += ' ';
        }
        return name.substr(0, name.find_last_not_of(' ') + 1);
    }

    int WaitForExit(double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -500;
            }
            Sleep(20);
        }
        return -1000;
    }
    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    std::string Errors() const {
        std::ifstream err(home + "/err.txt");
        std::stringstream text;
        text << err.rdbuf();
        return text.str();
    }
    // Waits until the game has written `part` on stderr.
    bool WaitForError(const std::string& part, double seconds = 10) const {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            if (Errors().find(part) != std::string::npos) return true;
            Sleep(20);
        }
        return false;
    }

private:
    int Field(int n) const {
        std::vector<std::string> f = Fields();
        return n < (int)f.size() ? std::atoi(f[n].c_str()) : -1;
    }
};

// Screens told apart by a few pixels of the 640 x 480 window.
inline bool Loading(const Shot& s) { return Is(s.At(4, 4), {180, 160, 120}); }
inline bool Curtained(const Shot& s) { return Is(s.At(4, 4), {111, 23, 34}); }
inline bool MainList(const Shot& s) { return Curtained(s) && Is(s.At(115, 385), {90, 55, 32}); }
inline bool WorldPage(const Shot& s) { return Curtained(s) && Is(s.At(115, 385), {50, 120, 255}); }
// Play shows its pause button in the top left corner once the curtains are open; the sky
// beside it can be crossed by a hazard, a string or a cloud.
inline bool Playing(const Shot& s) { return Is(s.At(10, 10), {58, 74, 138}); }

// A test with one player in a scratch save folder, screenshots kept in the build folder.
class PlayerTest : public ::testing::Test {
protected:
    Player player;
    void SetUp() override {
        player.home = MakeScratchFolder();
        player.out = DRIFTMOOR_DATA "/..";
    }
    void TearDown() override {
        player.Kill();
        RemoveFolder(player.home);
    }
};
