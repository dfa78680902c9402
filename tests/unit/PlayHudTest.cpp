// The heads-up display of play: the tries left, the skip icon and its pulse, the side swap
// and the control buttons, screenshot mode, and the painter's order of one update.
#include <algorithm>
#include "PlayFixture.h"

using namespace play;

namespace {

// Play of level 1 with the curtains open and no hazard in the way.
MyGame& OpenStage() {
    MyGame& g = Start(1);
    ClearCourse();
    plr[16] = -256;
    Hold(false, false);
    HL_Step(1);
    return g;
}

// The first image of slot (and frame) at or after command `from`; -1 when none.
int FirstIndex(int slot, int frame = -1, int from = 0) {
    for (int c = from < 0 ? Bufferup : from; c < Bufferup; c++) {
        const float* rec = &VELK_Buffer[c * CMD_FLOATS];
        if (rec[9] == (float)CMD_IMAGE && rec[10] == (float)slot && (frame < 0 || rec[13] == (float)frame)) return c;
    }
    return -1;
}

const float* Button(int x) {
    for (const float* rec : Images(90))
        if (rec[11] == (float)x && (rec[13] == 4 || rec[13] == 5)) return rec;
    return nullptr;
}

}  // namespace

TEST(PlayHud, TriesLeftHangAtTheTopCentre) {
    struct Case {
        int left;
        std::vector<std::pair<float, int>> puppets;   // x, frame
    } cases[] = {
        {3, {{399 - 36, 8 + 1}, {399 + 36, 8 + 3}, {399, 8 + 6}}},
        {2, {{399 - 18, 8 + 7}, {399 + 18, 8 + 4}}},
        {1, {{399, 8 + 2}}},
        {0, {}},
        {-5, {}},
    };
    MyGame& g = OpenStage();
    ASSERT_EQ(jscrw, 799);
    for (const Case& c : cases) {
        g.TuvetLeft = c.left;
        HL_Step(1);
        std::vector<std::pair<float, int>> seen;
        for (const float* rec : Images(19)) {
            seen.push_back({rec[11], (int)rec[13]});
            EXPECT_EQ(rec[12], 24.0f);
            EXPECT_EQ(rec[4], 0.3f);
        }
        EXPECT_EQ(seen, c.puppets) << c.left;
    }
}

TEST(PlayHud, SkipIconBelowOneTryPulsesBelowMinusThree) {
    struct Case {
        int left, ms;
        float size;   // 0: not shown
    } cases[] = {{1, 100, 0}, {0, 100, 0.7f}, {0, 400, 0.7f}, {-3, 100, 0.7f}, {-4, 100, 0.8f}, {-4, 400, 0.7f}, {-9, 1500, 0.8f}};
    MyGame& g = OpenStage();
    for (const Case& c : cases) {
        g.TuvetLeft = c.left;
        HL_SetTime(c.ms);   // the update sees the clock 16 ms later
        HL_Step(1);
        const std::vector<const float*> skip = Images(90, 8);
        if (c.size == 0) {
            EXPECT_TRUE(skip.empty()) << c.left;
            continue;
        }
        ASSERT_EQ(skip.size(), 1u) << c.left;
        EXPECT_EQ(skip[0][4], c.size) << c.left << " at " << c.ms;
        EXPECT_EQ(skip[0][11], 399.0f);
        EXPECT_EQ(skip[0][12], 32.0f);
    }
}

TEST(PlayHud, TheSwapTogglesOncePerTouchAndNotWhileTheButtonsSlide) {
    MyGame& g = OpenStage();
    const float x = (float)(jscrw / 2), y = (float)jscrh - 10;
    EXPECT_EQ(VELK_Set[2], 0);
    ASSERT_NE(Button(48), nullptr);
    EXPECT_EQ(Button(48)[13], 4.0f);   // walk on the left
    Pointer(x, y, true);
    HL_Step(1);
    EXPECT_EQ(VELK_Set[2], 1);
    EXPECT_EQ(g.Swoop, jscrw - 96);   // already one slide step on the swap update
    // The icons swap at once; the left button starts near the right edge.
    ASSERT_NE(Button(g.Swoop + 48), nullptr);
    EXPECT_EQ(Button(g.Swoop + 48)[13], 5.0f);
    HL_Step(3);   // held: no second toggle
    EXPECT_EQ(VELK_Set[2], 1);
    Pointer(x, y, false);
    HL_Step(1);
    Pointer(x, y, true);   // a new touch while sliding does nothing
    HL_Step(1);
    EXPECT_EQ(VELK_Set[2], 1);
    Pointer(x, y, false);
    HL_Step(20);
    EXPECT_EQ(g.Swoop, 0);
    ASSERT_NE(Button(48), nullptr);
    EXPECT_EQ(Button(48)[13], 5.0f);   // jump on the left
    Pointer(x, y, true);
    HL_Step(1);
    EXPECT_EQ(VELK_Set[2], 0);
    Pointer(x, y, false);
    HL_Step(1);
}

TEST(PlayHud, TouchZonesFollowTheSwapAndButtonsDipWhileTheirControlIsHeld) {
    struct Case {
        int swap;
        float x;
        bool walks, jumps;
    } cases[] = {{0, 100, true, false}, {0, 700, false, true}, {1, 100, false, true}, {1, 700, true, false}};
    for (const Case& c : cases) {
        OpenStage();
        VELK_Set[2] = c.swap;
        HL_Step(1);
        const float dy = (float)(jscrh - 48);
        EXPECT_EQ(Button(48)[12], dy);
        const float x0 = plr[1];
        Pointer(c.x, 300, true);
        HL_Step(1);
        EXPECT_EQ(plr[1] > x0, c.walks) << c.swap << " " << c.x;
        EXPECT_EQ(plr[4] < 0, c.jumps) << c.swap << " " << c.x;
        // The button under the finger dips by 8; its rod is drawn just before it.
        const float* under = Button(c.x < 400 ? 48 : jscrw - 48);
        const float* other = Button(c.x < 400 ? jscrw - 48 : 48);
        EXPECT_EQ(under[12], dy + 8);
        EXPECT_EQ(other[12], dy);
        EXPECT_EQ((under - CMD_FLOATS)[9], (float)CMD_RECT);
        EXPECT_EQ((under - CMD_FLOATS)[12], dy + 8);
        Pointer(c.x, 300, false);
    }
}

TEST(PlayHud, ScreenshotModeHidesTheDisplayButTheSwapStillWorks) {
    MyGame& g = Start(1);   // with its hazards, so the update draws enough to be shown
    plr[16] = -256;
    g.TuvetLeft = 0;
    VELK_ScreenshotMode = 1;
    HL_Step(1);
    EXPECT_TRUE(Images(90).empty());
    EXPECT_TRUE(Images(19).empty());
    EXPECT_TRUE(Images(VELK_Font).empty());
    EXPECT_FALSE(Images(1).empty());   // the Tuvet stays
    Pointer((float)(jscrw / 2), 32, true);   // the hidden skip icon cannot be tapped
    HL_Step(1);
    EXPECT_EQ(g.CurtainTrigger, 0);
    Pointer((float)(jscrw / 2), 32, false);
    HL_Step(1);
    Pointer((float)(jscrw / 2), (float)jscrh - 10, true);
    HL_Step(1);
    EXPECT_EQ(VELK_Set[2], 1);
    Pointer((float)(jscrw / 2), (float)jscrh - 10, false);
    VELK_ScreenshotMode = 0;
    HL_Step(1);
    EXPECT_FALSE(Images(VELK_Font).empty());
}

TEST(PlayHud, PaintersOrder) {
    Start(6);   // world 2: bobbers and flails in the course
    plr[16] = -256;
    HL_Step(1);
    // Each layer's first image after the one before (the backdrop below may share pictures).
    const std::pair<int, int> layers[] = {{2, -1}, {9, 0}, {51, 0}, {19, -1}, {90, 9}, {90, 4}, {1, 0}, {VELK_Font, -1}, {90, 0}};
    int at = 0;
    for (const auto& [slot, frame] : layers) {
        const int next = FirstIndex(slot, frame, at);
        EXPECT_GE(next, 0) << slot << " " << frame;
        at = next + 1;
    }
    // Nothing of the stage is drawn after the menu corner but the curtains' pictures.
    for (int c = at; c < Bufferup; c++) {
        const float slot = VELK_Buffer[c * CMD_FLOATS + 10];
        if (VELK_Buffer[c * CMD_FLOATS + 9] != (float)CMD_IMAGE) continue;
        EXPECT_TRUE(slot != 1 && slot != 2 && slot != 9) << c;
    }
    // The Tuvet stands on a rod 2 wide drawn just before it.
    const float* tuvet = &VELK_Buffer[FirstIndex(1) * CMD_FLOATS];
    EXPECT_EQ((tuvet - CMD_FLOATS)[9], (float)CMD_RECT);
    EXPECT_EQ((tuvet - CMD_FLOATS)[13], 2.0f);
}

TEST(PlayHud, TwoFingersWalkAndJumpAtOnce) {
    MyGame& g = OpenStage();
    const float x0 = plr[1];
    HL_SetTouch(1, true, 60 * VELK_Scale, 400 * VELK_Scale);
    HL_SetTouch(2, true, (float)(jscrw - 60) * VELK_Scale, 400 * VELK_Scale);
    HL_Step(1);
    EXPECT_EQ(plr[1], x0 + 6.25f);
    EXPECT_LT(plr[4], 0.0f);
    EXPECT_EQ(Plays(8), 1);
    // The top 128 units are no zone: the pause corner lives there.
    HL_SetTouch(1, false, 0, 0);
    HL_SetTouch(2, false, 0, 0);
    HL_Step(40);
    const float x1 = plr[1];
    HL_SetTouch(1, true, 60 * VELK_Scale, 100 * VELK_Scale);
    HL_Step(1);
    EXPECT_EQ(plr[1], x1);
    EXPECT_EQ(g.CurtainTrigger, 0);
    HL_SetTouch(1, false, 0, 0);
}
