// The main menu: the picture and logo easing in, the entries of the main list, and the
// rules by which touches, keys and buttons move the highlight and act, once per press.
#include "MenuFixture.h"

namespace {

constexpr int KEY_UP = 38, KEY_DOWN = 40, KEY_FIRE = 90;

// Rows of the main list, top to bottom (the only text the main menu draws).
std::vector<std::string> ListRows() {
    std::vector<std::string> rows;
    for (auto& [y, text] : TextRows()) rows.push_back(text);
    return rows;
}

// Entry i of the landscape list with the name entry: 40 apart, the last 40 above the bottom.
float EntryY(int i, int shown = 5) { return (float)(600 - shown * 40 + i * 40); }

}  // namespace

TEST(MainMenu, PanelsAndLogoEaseInFromTheFirstUpdate) {
    StartAtMenu();
    VELK_MenuPos[10] = -64;   // as every update outside the menu leaves it
    struct Case { int update; float top, left, bottom, logo; } cases[] = {
        {1, 1632, 1472, 1312, -1184},
        {42, 320, 160, 0, 128},   // the bottom panel and the logo land first
        {47, 160, 0, 0, 128},
        {51, 32, 0, 0, 128},      // the top panel is the last
        {52, 0, 0, 0, 128},
        {80, 0, 0, 0, 128},
    };
    int done = 0;
    for (const Case& c : cases) {
        HL_Step(c.update - done);
        done = c.update;
        SCOPED_TRACE(testing::Message() << "update " << c.update);
        const float* top = FindImage(68, 0);
        const float* left = FindImage(68, 2);
        const float* bottom = FindImage(68, 1);
        const float* logo = FindImage(69, 0);
        ASSERT_TRUE(top && left && bottom && logo);
        EXPECT_EQ(300 - top[12], c.top);
        EXPECT_EQ(400 - left[11], c.left);
        EXPECT_EQ(bottom[12] - 300, c.bottom);
        EXPECT_EQ(logo[12], c.logo);
        EXPECT_EQ(top[4], 0.85f);
        EXPECT_EQ(logo[4], 0.4f);
    }
    EXPECT_EQ(VELK_MenuPos[10], 140);
    // The curtains stand shut round the picture.
    int curtains = 0;
    for (int i = 0; i < Commands(); i++) curtains += Command(i)[9] == (float)CMD_IMAGE && Command(i)[10] == 50;
    EXPECT_EQ(curtains, 3);
    EXPECT_EQ(VELK_DrawStyle[15], 80);
    EXPECT_EQ(VELK_DrawStyle[16], 140);
    EXPECT_EQ(VELK_DrawStyle[17], 80);
}

TEST(MainMenu, EntriesWithAndWithoutQuit) {
    StartAtMenu();
    EXPECT_EQ(MyName(), String("Enter Name   "));
    const std::vector<std::string> five = {">StartGame", "Name-EnterName", "Options", "Credits", "Quit"};
    EXPECT_EQ(ListRows(), five);
    HasQuit = 0;
    HL_Step(1);
    const std::vector<std::string> four = {">StartGame", "Name-EnterName", "Options", "Credits"};
    EXPECT_EQ(ListRows(), four);
    // Started one gap lower: the first entry takes the place of the second.
    for (int i = 0; i < 4; i++) {
        HL_SetKey(KEY_DOWN, true);
        HL_Step(1);
        HL_SetKey(KEY_DOWN, false);
        HL_Step(1);
    }
    EXPECT_EQ(VELK_MenuPos[1], 3);   // no lower than Credits
    TouchStep(true, 210, EntryY(0, 4));
    EXPECT_EQ(VELK_MenuPos[1], 0);
}

TEST(MainMenu, TouchKeyAndFireRules) {
    StartAtMenu();
    struct Step {
        const char* what;
        int touch;           // entry touched, -1 none
        int key;             // key held, 0 none
        int highlight;
        std::vector<int> sounds;
        int optcred, page;
    };
    const Step steps[] = {
        {"touch Options: highlight only", 2, 0, 2, {98}, 0, 1},
        {"the same touch held", 2, 0, 2, {}, 0, 1},
        {"released", -1, 0, 2, {}, 0, 1},
        {"down", -1, KEY_DOWN, 3, {98}, 0, 1},
        {"down held", -1, KEY_DOWN, 3, {}, 0, 1},
        {"released", -1, 0, 3, {}, 0, 1},
        {"down to Quit", -1, KEY_DOWN, 4, {98}, 0, 1},
        {"released", -1, 0, 4, {}, 0, 1},
        {"down at the last entry", -1, KEY_DOWN, 4, {}, 0, 1},
        {"released", -1, 0, 4, {}, 0, 1},
        {"fire and a touch on Start Game together", 0, KEY_FIRE, 0, {98}, 0, 1},
        {"both held", 0, KEY_FIRE, 0, {}, 0, 1},
        {"released", -1, 0, 0, {}, 0, 1},
        {"up at the first entry", -1, KEY_UP, 0, {}, 0, 1},
        {"released", -1, 0, 0, {}, 0, 1},
        {"touch Options again after a release", 2, 0, 2, {98}, 0, 1},
        {"released", -1, 0, 2, {}, 0, 1},
        {"a touch on the highlighted entry acts", 2, 0, 2, {99}, 1, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        HL_SetKey(KEY_DOWN, s.key == KEY_DOWN);
        HL_SetKey(KEY_UP, s.key == KEY_UP);
        HL_SetKey(KEY_FIRE, s.key == KEY_FIRE);
        HL_SetMouse(210, s.touch >= 0 ? EntryY(s.touch) : 0, s.touch >= 0);
        HL_Step(1);
        EXPECT_EQ(VELK_MenuPos[1], s.highlight);
        EXPECT_EQ(MenuSounds(), s.sounds);
        EXPECT_EQ(VELK_OptCred, s.optcred);
        EXPECT_EQ(VELK_MenuPos[0], s.page);
    }
    EXPECT_EQ(VELK_MenuPos[47], 128);
}

TEST(MainMenu, EachEntryOpensItsScreen) {
    struct Case { int entry, optcred, page, pos47; } cases[] = {
        {0, 0, 2, -1}, {1, 3, 1, 0}, {2, 1, 1, 128}, {3, 2, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry);
        StartAtMenu();
        VELK_MenuPos[47] = -1;
        VELK_MenuPos[1] = c.entry;
        HL_SetKey(KEY_FIRE, true);
        HL_Step(1);
        EXPECT_EQ(MenuSounds(), std::vector<int>{99});
        EXPECT_EQ(VELK_OptCred, c.optcred);
        EXPECT_EQ(VELK_MenuPos[0], c.page);
        EXPECT_EQ(VELK_MenuPos[47], c.pos47);
    }
}

TEST(MainMenu, QuitEndsTheProgramAtOnceWithoutSaving) {
    StartAtMenu();
    const int saves = HL_SaveCount;
    VELK_MenuPos[1] = 4;
    HL_SetKey(KEY_FIRE, true);
    try {
        HL_Update();
        FAIL() << "Quit did not end the program";
    } catch (const HL_Exit& e) {
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(e.message, "");
    }
    EXPECT_EQ(HL_SaveCount, saves);
}

TEST(MainMenu, WithoutNameEntryTheListIsShorterAndTouchingStartShowsThePage) {
    StartAtMenu();
    VELK_AllowName = 0;
    VELK_MenuPos[1] = 2;
    VELK_MenuPos[6] = 12;
    HL_Step(1);
    const std::vector<std::string> rows = {"StartGame", "Options", ">Credits", "Quit"};
    EXPECT_EQ(ListRows(), rows);
    // Size 1, 48 apart, four entries above the bottom.
    TouchStep(true, 210, 600 - 4 * 48);
    EXPECT_EQ(VELK_MenuPos[1], 0);
    EXPECT_EQ(VELK_MenuPos[7], 3);
}

TEST(MainMenu, PortraitSpacesTheEntriesAndHangsTheLogoLower) {
    StartAtMenu(600, 800);
    ASSERT_EQ(VELK_Orientation, 1);
    HL_Step(60);
    std::vector<float> ys;
    for (auto& [y, text] : TextRows()) ys.push_back(y);
    ASSERT_EQ(ys.size(), 5u);
    for (int i = 1; i < 5; i++) EXPECT_EQ(ys[i] - ys[i - 1], 64);
    const float* logo = FindImage(69, 0);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo[12], 160);
    EXPECT_EQ(logo[4], 0.35f);
}

TEST(MainMenu, WithoutAFontKeysStillWork) {
    StartAtMenu();
    VELK_Font = 0;   // no text drawn: the entries cannot be touched
    TouchStep(true, 210, EntryY(2));
    EXPECT_EQ(VELK_MenuPos[1], 0);
    TouchStep(false);
    HL_SetKey(KEY_FIRE, true);
    HL_Step(1);
    EXPECT_EQ(VELK_MenuPos[0], 2);
}
