// The real executable under Xvfb, played with xdotool: from start to the main menu, into the
// world page with the online board that a loopback score server answers with, back, and Quit
// ending the program with status 0. Screenshots of both menu pages are kept in the build
// folder for a look by hand.
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include "XvfbSupport.h"
#include "ScoreServer.h"
#include "Velk.h"
#include "../unit/Sam.h"

namespace {

// A key held for a few updates, so the game's controls see it down.
void Press(const std::string& window, const std::string& key) {
    Shell("xdotool keydown --window " + window + " " + key);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    Shell("xdotool keyup --window " + window + " " + key);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

// The window's picture, cut from the whole screen, written to path; its pixels returned.
WindowShot Screenshot(const std::string& window, const std::string& path) {
    WindowShot s = ShootWindow(window, path);
    EXPECT_FALSE(s.rgb.empty()) << "window " << window << " could not be read";
    if (s.rgb.empty()) s.rgb.assign((size_t)s.w * s.h * 3, 0);
    return s;
}

// A saved state with a player's name and two levels won, so the game submits at start-up.
void SaveAPlayer(const std::string& home) {
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    SetGameNumber(543);
    Load();
    NameThePlayerSam();
    VELK_Score[1] = 3;
    VELK_Score[2] = 2;
    VELK_Score[0] = 5;
    VELK_Set[3] = 3;
    Save();
}

}  // namespace

TEST(MenuWindow, StartToTheWorldPageAndQuit) {
    const std::string scratch = MakeScratchFolder();
    SaveAPlayer(scratch);
    ScoreServer server({"OnlineScores{x{ANN{120{y{x{SAM          {5{y{x{BOB{3{y{{{{{{{{"});
    const std::string out = DRIFTMOOR_DATA "/..";
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen((scratch + "/err.txt").c_str(), "w", stderr)) _exit(97);
        setenv("DRIFTMOOR_SCORE_SERVER", server.Host().c_str(), 1);
        execl(DRIFTMOOR_EXE, DRIFTMOOR_EXE, (char*)nullptr);
        _exit(98);
    }
    ASSERT_GT(pid, 0);
    const std::string window = WaitForShownWindow(pid);
    ASSERT_FALSE(window.empty()) << "no window was shown";
    // Loading ends when the menu's curtains take the place of its backdrop (a window not yet
    // drawn is neither); the menu's intro then takes under a second.
    const std::string menuPath = out + "/screenshot-main-menu.png";
    bool loaded = false;
    for (int i = 0; i < 40 && !loaded; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        loaded = Near(Screenshot(window, menuPath).At(4, 4), {111, 23, 34}, 4);
    }
    ASSERT_TRUE(loaded) << "the menu never came";

    // The main menu: the start-up submission reaches the server, once.
    for (int i = 0; i < 600 && server.Lines().empty(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Screenshot(window, menuPath);
    ASSERT_EQ(server.Lines().size(), 1u);
    EXPECT_EQ(server.Lines()[0].rfind("GET /Scores.php?Game=0543&Score=", 0), 0u);

    // Start Game: the world page, level 3 selected, the board at the left.
    Press(window, "Return");
    WindowShot world;
    for (int i = 0; i < 20; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        world = Screenshot(window, out + "/screenshot-world-page.png");
        if (Near(world.At(115, 385), {50, 120, 255}, 3)) break;
    }
    // The sky of world 1 above level 1's marks: virtual (144, 480) at the window's scale 0.8.
    EXPECT_TRUE(Near(world.At(115, 385), {50, 120, 255}, 3));
    // Level 4 is locked: the dark red cover over its sky.
    EXPECT_TRUE(Near(world.At(400, 400), {60, 6, 13}, 8));
    // The online board that the server sent: its three rows of name and score in white at the
    // left, each row with both, and nothing under the third.
    auto white = [](const Rgb& p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    for (int row = 0; row < 3; row++) {
        const int y = 279 + 16 * row;
        const int name = world.Count(12, y, 60, y + 14, white), score = world.Count(135, y, 170, y + 14, white);
        std::printf("board row %d: %d white pixels in the name, %d in the score\n", row + 1, name, score);
        EXPECT_GT(name, 20) << "row " << row + 1 << " has no name";
        EXPECT_GT(score, 8) << "row " << row + 1 << " has no score";
    }
    EXPECT_EQ(world.Count(12, 328, 170, 350, white), 0) << "three rows only";
    EXPECT_GT(world.Count(135, 279, 170, 293, white), world.Count(135, 311, 170, 325, white)) << "120 is wider than 3";

    // Back to the list, down to Quit, and out.
    Press(window, "Escape");
    for (int i = 0; i < 4; i++) Press(window, "Down");
    Shell("xdotool keydown --window " + window + " Return");   // the window is gone before a key up
    std::ifstream err(scratch + "/err.txt");
    std::stringstream text;
    text << err.rdbuf();
    EXPECT_EQ(WaitForExit(pid, 10), 0) << text.str();
    Shell("xdotool keyup Return");   // on the display, which would hold it down for the next game
    RemoveFolder(scratch);
}
