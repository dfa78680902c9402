// The whole game as a new player meets it: the real executable under Xvfb, played with real
// keys through xdotool, in a private save folder and offline. Loading, the main menu, a name
// typed in the arcade name entry, the world page, level 1 walked and jumped to its goal,
// level 2 lost on a hazard, the pause screen, the music turned down in the options, back to
// play, quit to the menu, the credits and Quit with status 0; the saved state then holds the
// grade, the name and the volume, and a second start offers level 2. Each screen is kept in
// the build folder as e2e-NN-name.png. Waits watch the screen or the save file, not the clock.
// The jumps are timed from the save that each build of level 1 writes; a loaded machine may
// run late and lose a try, and the level then takes the next, as a player would.
#include "Player.h"

namespace {

// The steady clock's time at a moment given as a file time (real time in nanoseconds).
Clock::time_point Steady(long long realNs) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long ago = (long long)now.tv_sec * 1000000000LL + now.tv_nsec - realNs;
    return Clock::now() - std::chrono::nanoseconds(ago);
}

bool NameEntry(const Shot& s) {
    // The cursor's green box at the first letter, under the white title.
    int green = s.Count(150, 215, 180, 245, [](const Rgb& p) { return p.g > 140 && p.g > p.r + 40 && p.g > p.b + 40; });
    return !Curtained(s) && green > 150 && s.Count(150, 115, 490, 160, White) > 500;
}
bool Paused(const Shot& s) {
    for (auto [x, y] : {std::pair{4, 4}, {150, 10}, {150, 470}, {320, 470}})
        if (!Is(s.At(x, y), {0, 0, 0})) return false;
    return true;
}
// The Music row of the options list, bright green once selected.
bool MusicRow(const Shot& s, bool selected) {
    Rgb p = s.At(470, 280);
    return selected ? p.g > 150 && p.r < 80 && p.b < 80 : p.g > 50 && p.g > p.r + 40 && p.g > p.b + 40;
}
// The game's name board over the menus, which slides in with each page.
constexpr int LogoBox[4] = {160, 50, 480, 150};
bool Credits(const Shot& s) { return !Curtained(s) && s.Count(560, 0, 640, 40, White) > 100; }

// Level 1, walked with right held: the jump key is down from these walking updates on, for
// 30. The first try walks from the level's first update; after a lost try the Tuvet stands
// through the 65 updates left of its level end, so the hazards have moved on meanwhile.
// Every jump may come 8 updates early or late; a try that misses is simply lost.
constexpr int FirstTry[3] = {150, 216, 279};
constexpr int Retry[3] = {103, 216, 283};
constexpr int RetryStand = 65;
constexpr int MaxTries = 8;

class NewPlayer : public PlayerTest {};

}  // namespace

TEST_F(NewPlayer, FromFirstStartToQuitAndBack) {
    Player& p = player;
    ASSERT_NO_FATAL_FAILURE(p.Start());

    // Loading, then the main menu once its picture has slid in.
    // The window may still be blank at first; what it draws first is the loading picture.
    bool loadingFirst = false;
    ASSERT_TRUE(p.WaitFor("01-loading", [&](const Shot& s) {
        loadingFirst = Loading(s);
        return Loading(s) || Curtained(s);
    }));
    EXPECT_TRUE(loadingFirst) << "the loading picture first";
    ASSERT_TRUE(p.WaitFor("02-main-menu", [](const Shot& s) { return MainList(s); })) << p.Errors();
    ASSERT_TRUE(p.WaitForStill("02-main-menu", LogoBox[0], LogoBox[1], LogoBox[2], LogoBox[3]));
    EXPECT_EQ(p.Saved(), 0) << "nothing saved before the player does something";

    // Name entry: "Name" becomes "Sam": N stepped up to S, on to the e, which is cleared.
    p.Press("Down");
    p.Press("Return");
    ASSERT_TRUE(p.WaitFor("03-name-entry", NameEntry)) << "name entry did not open";
    p.Press("Up", 5);
    p.Press("Right", 3);
    p.Press("x");
    p.Screenshot("03-name-entry");
    p.Press("Return");
    ASSERT_NE(p.NextSave(0), 0) << "finishing the name saves it";
    EXPECT_EQ(p.Name(), "Sam");
    ASSERT_TRUE(p.WaitFor("04-main-menu-named", MainList));

    // Start Game: the world page with level 1 selected.
    p.Press("Up");
    p.Press("Return");
    ASSERT_TRUE(p.WaitFor("05-world-page", WorldPage)) << "no world page";
    ASSERT_TRUE(p.WaitForStill("05-world-page", LogoBox[0], LogoBox[1], LogoBox[2], LogoBox[3]));

    // Level 1: right held before the level starts, so the walk begins with its first update;
    // the save of the level build marks that update. A try that meets a hazard rebuilds the
    // level (another save) and the next try walks from the rebuild; the level may take the
    // tries it gives, and a win of any grade will do.
    p.Down("Right");
    long long before = p.Saved();
    p.Down("Return");
    long long built = p.NextSave(before, 20);
    p.Up("Return");
    ASSERT_NE(built, 0) << "level 1 was not built";
    int tries = 0;
    for (; tries < MaxTries && p.Grade(1) == 0; tries++) {
        // A retry stands until the lost try's level end has run out, then walks.
        const Clock::time_point walk = Steady(built) + std::chrono::microseconds(tries == 0 ? 0 : RetryStand * 1000000LL / 60);
        auto at = [&](double updates) { return walk + std::chrono::microseconds((long long)(updates * 1e6 / 60)); };
        if (tries == 0) {   // between the build and the first jump there is time for a picture
            std::this_thread::sleep_until(at(60));
            p.Screenshot("06-level-1");
        }
        for (int jump : tries == 0 ? FirstTry : Retry) {
            std::this_thread::sleep_until(at(jump));
            p.Down("z");
            std::this_thread::sleep_until(at(jump + 30));
            p.Up("z");
        }
        // The goal grades the level and builds level 2; a hazard rebuilds level 1. Both save.
        built = p.NextSave(built, 60);
        ASSERT_NE(built, 0) << "level 1 neither won nor lost";
    }
    std::printf("level 1 won on try %d\n", tries);
    const int grade = p.Grade(1);
    ASSERT_TRUE(grade >= 1 && grade <= 4) << "level 1 won, with any tries left: grade " << grade;
    EXPECT_EQ(grade, tries <= 3 ? 4 - tries : 4) << "the grade counts the tries taken";
    ASSERT_EQ(p.Setting(3), 2) << "level 2 comes next";
    // Grading and the level 2 build save in one update; once level 2's curtains have opened
    // after their hold, both saves are in.
    ASSERT_TRUE(p.WaitFor("06-level-2", Playing, 60));
    const long long settled = p.Saved();

    // Level 2: walking on with right held runs into a hazard; the level is rebuilt.
    const long long lost = p.NextSave(settled, 60);
    p.Up("Right");
    ASSERT_NE(lost, 0) << "level 2 was not lost";
    EXPECT_EQ(p.Grade(2), 0);
    EXPECT_EQ(p.Setting(3), 2) << "the same level again";
    ASSERT_TRUE(p.WaitFor("07-level-2-two-tries", Playing));

    // Pause, then the options from its third icon, the music turned from 7 down to 4.
    p.Press("Escape");
    ASSERT_TRUE(p.WaitFor("08-pause", Paused)) << "no pause screen";
    p.Press("Down");
    p.Press("Return");
    ASSERT_TRUE(p.WaitFor("09-options", [](const Shot& s) { return MusicRow(s, false); })) << "no options";
    p.Press("Down", 3);
    p.Press("Left", 3);
    ASSERT_TRUE(p.WaitFor("10-options-music", [](const Shot& s) { return MusicRow(s, true); }));
    before = p.Saved();
    p.Press("Escape");
    ASSERT_NE(p.NextSave(before), 0) << "leaving the options saves";
    EXPECT_EQ(p.Setting(0), 4);
    ASSERT_TRUE(p.WaitFor("11-pause-again", Paused));

    // Back to play, then quit from the pause screen: the end screen and the world page.
    p.Press("Escape");
    ASSERT_TRUE(p.WaitFor("12-back-to-play", Playing));
    p.Press("Escape");
    ASSERT_TRUE(p.WaitFor("08-pause", Paused));
    p.Press("Up", 2);
    before = p.Saved();
    p.Press("Return");
    EXPECT_TRUE(p.WaitFor("13-quit-game", [](const Shot& s) { return s.Count(150, 160, 500, 320, White) > 500; }))
        << "the words of the end screen";
    ASSERT_NE(p.NextSave(before), 0) << "the return to the menu saves";
    ASSERT_TRUE(p.WaitFor("14-world-page-after", WorldPage));

    // The main list, the credits, and Quit.
    p.Press("Escape");
    ASSERT_TRUE(p.WaitFor("15-main-menu-back", MainList));
    p.Press("Down", 3);
    p.Press("Return");
    ASSERT_TRUE(p.WaitFor("16-credits", Credits)) << "no credits";
    p.Press("Return");
    ASSERT_TRUE(p.WaitFor("17-main-menu-quit", MainList));
    p.Press("Down");
    p.Down("Return");   // the window is gone before a key up
    EXPECT_EQ(p.WaitForExit(10), 0) << p.Errors();
    p.Up("Return");

    // The saved state: the grade, the name and the new volume.
    EXPECT_EQ(p.Grade(1), grade);
    EXPECT_EQ(p.Name(), "Sam");
    EXPECT_EQ(p.Setting(0), 4);
    EXPECT_EQ(p.Setting(3), 2);

    // A second start offers level 2: Start Game, and the fire key starts it straight away.
    ASSERT_NO_FATAL_FAILURE(p.Start());
    ASSERT_TRUE(p.WaitFor("18-second-start", MainList));
    ASSERT_TRUE(p.WaitForStill("18-second-start", LogoBox[0], LogoBox[1], LogoBox[2], LogoBox[3]));
    p.Press("Return");
    ASSERT_TRUE(p.WaitFor("19-second-world-page", WorldPage));
    ASSERT_TRUE(p.WaitForStill("19-second-world-page", LogoBox[0], LogoBox[1], LogoBox[2], LogoBox[3]));
    before = p.Saved();
    p.Press("Return");
    ASSERT_NE(p.NextSave(before), 0) << "no level was built";
    EXPECT_EQ(p.Setting(3), 2) << "the level built is level 2";
    p.WaitFor("20-second-start-level-2", Playing);
    p.Press("F4");
    EXPECT_EQ(p.WaitForExit(10), 0) << p.Errors();
}
