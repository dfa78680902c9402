// The world and level page: unlocking, locks, pages and arrows, taps, keys, the reduced
// motion switch and the online top five, on an 800 x 600 screen (tiles' tops at 472).
#include "MenuFixture.h"

namespace {

constexpr int KEY_LEFT = 37, KEY_RIGHT = 39, KEY_FIRE = 90, KEY_BACK = 88, KEY_ESCAPE = 27;

void OpenWorldPage(std::initializer_list<int> grades, int selected) {
    StartAtMenu();
    int lev = 1;
    for (int g : grades) VELK_Score[lev++] = g;
    VELK_MenuPos[6] = selected;
    VELK_MenuPos[7] = (selected + 4) / 5;
    VELK_MenuPos[0] = 2;
    HL_Step(30);   // the strip has slid into place
    MenuSounds();
}

// Centre of a level's tile on the page shown, at rest.
float TileX(int levID) { return (float)(((levID - 1) % 5) * 106 + 400 - 265 + 48); }
constexpr float TILE_Y = 472 + 48;

int RectsOfColour(float r, float g, float b, float a) {
    int n = 0;
    for (int i = 0; i < Commands(); i++) {
        const float* c = Command(i);
        if (c[9] == (float)CMD_RECT && c[1] == r && c[2] == g && c[3] == b && c[0] == a) n++;
    }
    return n;
}

bool HasRow(const std::string& text) {
    for (auto& [y, row] : TextRows())
        if (row == text) return true;
    return false;
}

void Hold(int key) {
    for (int k : {KEY_LEFT, KEY_RIGHT, KEY_FIRE, KEY_BACK, KEY_ESCAPE}) HL_SetKey(k, k == key);
    HL_Step(1);
}

}  // namespace

TEST(MenuWorld, NoGradesLeavesOnlyTheFirstLevelOpen) {
    OpenWorldPage({}, 0);
    EXPECT_EQ(VELK_MenuPos[6], 1);
    EXPECT_EQ(VELK_MenuPos[7], 1);
    EXPECT_EQ(VELK_MenuPos[9], 1);
    EXPECT_EQ(RectsOfColour(60, 0, 0, 0.95f), 4);   // levels 2 to 5 covered
    EXPECT_EQ(FindImage(90, 4), nullptr);           // no arrows
    EXPECT_TRUE(HasRow("World1"));
    EXPECT_TRUE(HasRow("TuvetinaField"));
    EXPECT_TRUE(HasRow("0"));                       // the total
    // The sky and ground of world 1.
    EXPECT_EQ(RectsOfColour(50, 120, 255, 1), 5);
    EXPECT_EQ(RectsOfColour(40, 250, 40, 1), 5);
    Hold(KEY_RIGHT);
    EXPECT_EQ(VELK_MenuPos[6], 1);
    EXPECT_TRUE(MenuSounds().empty());
}

TEST(MenuWorld, ALevelWonWithNoTriesLeftOpensTheNextPage) {
    OpenWorldPage({3, 3, 2, 1, 4}, 5);
    EXPECT_EQ(VELK_MenuPos[9], 2);
    EXPECT_EQ(RectsOfColour(60, 0, 0, 0.95f), 0);
    int marks = 0;
    for (int i = 0; i < Commands(); i++) {
        const float* c = Command(i);
        if (c[9] == (float)CMD_IMAGE && c[10] == 19 && c[13] >= 8 && c[4] == 0.2f) {
            marks++;
            EXPECT_LT(c[11], TileX(5) - 48 - 4) << "a mark on the tile of level 5";
        }
    }
    EXPECT_EQ(marks, 3 + 3 + 2 + 1);
    const float* arrow = FindImage(90, 4);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow[11], 800 - 64);
    EXPECT_TRUE(HasRow("9"));   // 3 + 3 + 2 + 1; the 4 adds nothing
    // Grade 3 tiles wear a golden border; the selected one is lifted, its shadow stays.
    EXPECT_EQ(RectsOfColour(255, 180, 100, 1), 2);
    bool shadow = false, border = false;
    for (int i = 0; i < Commands(); i++) {
        const float* c = Command(i);
        if (c[9] != (float)CMD_RECT || c[13] != 100) continue;
        if (c[11] == TileX(5) - 50 && c[12] == 470 && c[0] == 0.7f) shadow = true;
        if (c[11] == TileX(5) - 54 && c[12] == 462 && c[1] == 100 && c[2] == 200) border = true;
    }
    EXPECT_TRUE(shadow);
    EXPECT_TRUE(border);
}

TEST(MenuWorld, TapsSelectThenStart) {
    OpenWorldPage({3, 1}, 1);
    struct Step {
        const char* what;
        int level;   // tile touched, 0 none
        std::vector<int> sounds;
        int selected, mode;
    };
    const Step steps[] = {
        {"tap the locked level 4", 4, {}, 1, 0},
        {"released", 0, {}, 1, 0},
        {"tap level 2", 2, {99}, 2, 0},
        {"held", 2, {}, 2, 0},
        {"released", 0, {}, 2, 0},
        {"a new tap starts it", 2, {98}, 2, 11},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        TouchStep(s.level > 0, s.level > 0 ? TileX(s.level) : 0, TILE_Y);
        EXPECT_EQ(MenuSounds(), s.sounds);
        EXPECT_EQ(VELK_MenuPos[6], s.selected);
        EXPECT_EQ(VELK_GameMode, s.mode);
    }
    EXPECT_EQ(TheGame->LevIDT, 2);
    EXPECT_EQ(VELK_GameType, 2);
    EXPECT_EQ(VELK_MenuPos[0], 2);   // the return from play comes back here
}

TEST(MenuWorld, RightArrowPullsTheSelectionBack) {
    OpenWorldPage({1, 1, 1, 1, 1, 1}, 3);
    ASSERT_EQ(VELK_MenuPos[9], 2);
    TouchStep(true, 800 - 64, 440 + 72);
    EXPECT_EQ(VELK_MenuPos[7], 2);
    EXPECT_EQ(VELK_MenuPos[6], 7);
    EXPECT_EQ(VELK_MenuPos[8], 800 - 64);   // sliding in from the right
    EXPECT_EQ(MenuSounds(), std::vector<int>{99});
    TouchStep(false);
    HL_Step(20);
    EXPECT_EQ(VELK_MenuPos[8], 0);
    EXPECT_NE(FindImage(90, 4), nullptr);   // the left arrow on page 2
    EXPECT_TRUE(HasRow("World2"));
    EXPECT_FALSE(HasRow("World1"));
}

TEST(MenuWorld, KeysMoveTheSelectionAcrossPages) {
    OpenWorldPage({1, 1, 1, 1, 1}, 6);
    ASSERT_EQ(VELK_MenuPos[7], 2);
    int channel = -1;
    Hold(KEY_RIGHT);   // 6 is the last unlocked level
    EXPECT_EQ(VELK_MenuPos[6], 6);
    EXPECT_TRUE(MenuSounds().empty());
    Hold(0);
    Hold(KEY_LEFT);
    EXPECT_EQ(VELK_MenuPos[6], 5);
    EXPECT_EQ(VELK_MenuPos[7], 1);
    EXPECT_EQ(VELK_MenuPos[8], -800);
    EXPECT_EQ(MenuSounds(&channel), std::vector<int>{98});
    EXPECT_NE(channel, 31);   // the library's rotating channels
    Hold(KEY_LEFT);
    EXPECT_EQ(VELK_MenuPos[6], 5);   // once per press
}

TEST(MenuWorld, BackAndFireSounds) {
    OpenWorldPage({2}, 2);
    Hold(KEY_BACK);
    std::vector<int> onChannel31;
    for (const HL_AudioCall& a : HL_AudioCalls)
        if (a.op == HLA_PLAY && a.channel == 31) onChannel31.push_back(a.sound == VELK_SFX[98] ? 98 : 99);
    EXPECT_EQ(onChannel31, (std::vector<int>{98, 99}));   // the second cuts the first: 99 is heard
    EXPECT_EQ(HL_Channels[31].sound, VELK_SFX[99]);
    EXPECT_EQ(VELK_MenuPos[0], 1);
    EXPECT_EQ(VELK_GameMode, 0);
    MenuSounds();

    OpenWorldPage({2}, 2);
    Hold(KEY_ESCAPE);   // Escape goes back as well
    EXPECT_EQ(VELK_MenuPos[0], 1);
    EXPECT_EQ(HL_Channels[31].sound, VELK_SFX[99]);
    Hold(0);

    OpenWorldPage({2}, 2);
    Hold(KEY_FIRE);
    EXPECT_EQ(MenuSounds(), (std::vector<int>{98, 99}));
    EXPECT_EQ(HL_Channels[31].sound, VELK_SFX[98]);   // 99 plays on another channel beside it
    EXPECT_EQ(VELK_GameMode, 11);
    EXPECT_EQ(TheGame->LevIDT, 2);
}

TEST(MenuWorld, ReducedMotionTogglesOncePerTouch) {
    OpenWorldPage({}, 1);
    VELK_Set[9] = 7;   // from an old saved state
    HL_Step(1);
    EXPECT_EQ(VELK_Set[9], 0);
    EXPECT_NE(FindImage(90, 11), nullptr);
    const float x = 800 - 38, y = 72;
    struct Step { bool down; int want; bool sound; } steps[] = {
        {true, 1, true}, {true, 1, false}, {false, 1, false}, {true, 0, true}, {false, 0, false},
    };
    for (const Step& s : steps) {
        TouchStep(s.down, x, y);
        EXPECT_EQ(VELK_Set[9], s.want);
        EXPECT_EQ(MenuSounds().size(), s.sound ? 1u : 0u);
    }
    TouchStep(true, x, y);
    HL_Step(1);   // drawn before the touch is read: the new face shows from the next update
    EXPECT_NE(FindImage(90, 10), nullptr);
}

TEST(MenuWorld, OnlineBoardShowsOnlyScoresAboveZero) {
    OpenWorldPage({}, 1);
    const char* names[5] = {"ANN", "CID", "BOB", "DEE", "EVE"};
    const int scores[5] = {120, 0, 80, 0, 0};
    for (int i = 0; i < 5; i++) {
        VELK_OnName[i] = names[i];
        VELK_OnScore[i] = scores[i];
    }
    HL_Step(1);
    EXPECT_FALSE(HasRow("TopOnlinePlayers"));   // no board received
    VELK_OnlineBoard = 1;
    HL_Step(1);
    std::map<std::string, float> rowY;
    for (auto& [y, row] : TextRows()) rowY[row] = y;
    ASSERT_TRUE(rowY.count("TopOnlinePlayers"));
    ASSERT_TRUE(rowY.count("ANN120"));
    ASSERT_TRUE(rowY.count("BOB80"));
    EXPECT_EQ(rowY["ANN120"] - rowY["TopOnlinePlayers"], 20);   // rows at jscrh - 250 and - 210
    EXPECT_EQ(rowY["BOB80"] - rowY["ANN120"], 40);
    EXPECT_FALSE(rowY.count("CID"));
    EXPECT_FALSE(rowY.count("CID0"));
}
