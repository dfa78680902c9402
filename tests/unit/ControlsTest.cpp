// The unified controls: the keyboard map, the stick ramp, dead zones, mixing into pad 0,
// players, the pointer stick in ControlX, latches and switches.
#include <gtest/gtest.h>
#include "Headless.h"
#include "Velk.h"

namespace {
// Puts the input back at rest before each case: the stick slots in VELK_Control keep their ramped
// values from one DoControls to the next, so without clearing them a case would start partway up
// or down the ramp. Pad disables, both stick inversions and the pointer flag are cleared too, and
// mixing into pad 0 is on unless a case passes 0.
void Fresh(int mix = 1) {
    HL_Reset();
    std::fill(VELK_Control, VELK_Control + 500, 0.0f);
    std::fill(Joy_Disable, Joy_Disable + 10, 0);
    VELK_Set[11] = VELK_Set[12] = 0;
    VELK_MixControls = mix;
    mdAll = 0;
}
}  // namespace

TEST(Controls, EveryKeyReachesItsSlot) {
    struct Case {
        int key, slot;
    };
    // Several keys share a slot; for example 38, 87 and 104 all reach slot 0.
    const Case cases[] = {
        {38, 0},  {87, 0},  {104, 0}, {40, 8},  {83, 8},  {98, 8},  {101, 8}, {37, 3},  {65, 3},
        {100, 3}, {39, 5},  {68, 5},  {102, 5}, {90, 10}, {74, 10}, {32, 10}, {13, 10}, {88, 11},
        {75, 11}, {17, 11}, {67, 12}, {76, 12}, {16, 12}, {86, 13}, {73, 13}, {66, 14}, {85, 14},
        {78, 15}, {79, 15}, {27, 20}, {192, 20}, {46, 20}, {8, 20},
    };
    for (const Case& c : cases) {
        Fresh();
        HL_SetKey(c.key, true);
        DoControls();
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        // Every slot from 0 to 20 is checked, so a key that also leaks into a second slot fails
        // here.
        for (int s = 0; s <= 20; s++) EXPECT_EQ(PlayKey(s, PLAYER_KEYBOARDONLY), s == c.slot ? 1.0f : 0.0f) << "slot " << s;
    }
}

TEST(Controls, PadButtonsReachTheirSlots) {
    struct Case {
        int button, slot;
    };
    // Buttons 6, 7 and 14 all reach slot 20, and buttons 8 to 11 reach the direction slots 3, 0, 5
    // and 8.
    const Case cases[] = {
        {0, 10}, {1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 20}, {7, 20}, {14, 20},
        {8, 3},  {9, 0},  {10, 5}, {11, 8},
    };
    for (const Case& c : cases) {
        Fresh();
        HL_SetPadButton(2, c.button, true);
        DoControls();
        SCOPED_TRACE(testing::Message() << "button " << c.button);
        for (int s = 0; s <= 20; s++) EXPECT_EQ(PlayKey(s, 2), s == c.slot ? 1.0f : 0.0f) << "slot " << s;
    }
}

TEST(Controls, KeyboardStickRampsUpInThreeAndDownInFour) {
    struct Step {
        bool held;
        float stick;
        float digital;
    };
    // A held key moves the stick 0.4 per update up to 1: 0.4, 0.8, then 1.2 capped to 1.0. On
    // release it falls 0.25 per update: 0.75, 0.5, 0.25, 0. The digital slot follows the key at
    // once.
    const Step steps[] = {
        {true, -0.4f, 1}, {true, -0.8f, 1}, {true, -1.0f, 1}, {true, -1.0f, 1},
        {false, -0.75f, 0}, {false, -0.5f, 0}, {false, -0.25f, 0}, {false, 0.0f, 0}, {false, 0.0f, 0},
    };
    const struct {
        int key, stickSlot, digitalSlot;
        float sign;
    } directions[] = {{37, 21, 3, 1}, {39, 21, 5, -1}, {87, 22, 0, 1}, {40, 22, 8, -1}};
    for (const auto& d : directions) {
        Fresh();
        int i = 0;
        for (const Step& s : steps) {
            HL_SetKey(d.key, s.held);
            DoControls();
            SCOPED_TRACE(testing::Message() << "key " << d.key << " update " << ++i);
            EXPECT_EQ(VELK_Control[d.stickSlot], s.stick * d.sign);
            EXPECT_EQ(VELK_Control[d.digitalSlot], s.digital);
            // Mixed into pad 0 while off rest.
            EXPECT_EQ(PlayKey(d.stickSlot, 0), s.stick * d.sign);
        }
    }
}

TEST(Controls, LeftAndRightTogetherHoldTheStickAtRest) {
    Fresh();
    HL_SetKey(37, true);
    HL_SetKey(39, true);
    for (int i = 0; i < 5; i++) {
        DoControls();
        // The two ramps cancel, so the analogue value is only checked to lie within 1e-6 of zero,
        // while both digital slots still read 1.
        EXPECT_NEAR(VELK_Control[21], 0, 1e-6);
        EXPECT_EQ(VELK_Control[3], 1);
        EXPECT_EQ(VELK_Control[5], 1);
    }
}

TEST(Controls, LeftStickDeadZoneAndInversion) {
    struct Case {
        float x, y;
        int invert;
        float s21, s22;
        int up, left, right, down;
    };
    // On the left stick, a reading of exactly 0.3 passes the analogue slot but not the digital
    // one, which needs more than 0.3. A reading counts as dead only when both axes are inside the
    // zone, and inversion flips the sign of y.
    const Case cases[] = {
        {0.3f, 0, 0, 0.3f, 0, 0, 0, 0, 0},          // on the edge: analogue yes, digital no
        {0.2f, 0.25f, 0, 0, 0, 0, 0, 0, 0},         // square dead zone
        {0.2f, 0.35f, 0, 0.2f, 0.35f, 0, 0, 0, 1},  // one axis out lets both through
        {0.29f, -0.29f, 0, 0, 0, 0, 0, 0, 0},
        {0.5f, 0, 0, 0.5f, 0, 0, 0, 1, 0},
        {-0.31f, 0, 0, -0.31f, 0, 0, 1, 0, 0},
        {0, 0.5f, 1, 0, -0.5f, 1, 0, 0, 0},          // inverted: the platform's down reads up
        {0, 0.5f, 0, 0, 0.5f, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        VELK_Set[11] = c.invert;
        HL_SetPadStick(1, 0, c.x, c.y);
        DoControls();
        SCOPED_TRACE(testing::Message() << "stick " << c.x << ", " << c.y << " invert " << c.invert);
        EXPECT_EQ(PlayKey(21, 1), c.s21);
        EXPECT_EQ(PlayKey(22, 1), c.s22);
        EXPECT_EQ(PlayKey(0, 1), c.up);
        EXPECT_EQ(PlayKey(3, 1), c.left);
        EXPECT_EQ(PlayKey(5, 1), c.right);
        EXPECT_EQ(PlayKey(8, 1), c.down);
    }
}

TEST(Controls, RightStickDeadZoneAndInversion) {
    struct Case {
        float x, y;
        int invert;
        float s31, s32;
    };
    // Unlike the left stick's edge case, 0.3 on both axes still reads zero here, while 0.31 on one
    // axis lets both axes through.
    const Case cases[] = {
        {0.2f, 0.2f, 0, 0, 0}, {0.31f, 0.1f, 0, 0.31f, 0.1f}, {0.1f, 0.5f, 1, 0.1f, -0.5f}, {0.3f, 0.3f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        VELK_Set[12] = c.invert;
        HL_SetPadStick(3, 1, c.x, c.y);
        DoControls();
        EXPECT_EQ(PlayKey(31, 3), c.s31);
        EXPECT_EQ(PlayKey(32, 3), c.s32);
        // ControlX with 1 as its second argument reads the right stick and must match slot 31.
        EXPECT_EQ(ControlX(3, 1), c.s31);
    }
}

TEST(Controls, PlayersAndAliases) {
    struct Case {
        int mix, slot, player;
        float want;
    };
    // Z held on the keyboard, button 0 held on pad 2.
    const Case cases[] = {
        {1, 10, -2, 3}, {1, 10, -1, 1}, {1, 10, 0, 1}, {1, 10, -3, 1}, {1, 10, 2, 1}, {1, 10, 1, 0},
        {0, 10, -2, 2}, {0, 10, -1, 1}, {0, 10, 0, 0}, {0, 10, -3, 1},
        {1, 10, -4, 0}, {1, 10, 7, 0}, {1, 10, 4, 0}, {1, 10, 5, 0},
        {1, 99, -2, 2}, {1, 20, -2, 2}, {1, 99, -3, 1},   // Escape held too: 99 is back
    };
    for (const Case& c : cases) {
        Fresh(c.mix);
        HL_SetKey(90, true);
        // Escape is held as well, so slot 99 can be checked against slot 20.
        HL_SetKey(27, true);
        HL_SetPadButton(2, 0, true);
        DoControls();
        SCOPED_TRACE(testing::Message() << "mix " << c.mix << " slot " << c.slot << " player " << c.player);
        EXPECT_EQ(PlayKey(c.slot, c.player), c.want);
    }
}

TEST(Controls, ControlXReadsSticksOrThePointerStick) {
    Fresh();
    HL_SetKey(37, true);
    HL_SetPadStick(1, 0, 0.6f, 0);
    DoControls();
    EXPECT_EQ(ControlX(-1, 0), -0.4f);   // pad 0 with the keyboard mixed in
    EXPECT_EQ(ControlX(1, 0), 0.6f);
    // Once the pointer flag is set, mPadx replaces the keyboard's -0.4 on pad 0 instead of being
    // added to it.
    mdAll = 1;
    mPadx = 0.25f;
    EXPECT_EQ(ControlX(-1, 0), 0.25f);
    EXPECT_EQ(ControlX(0, 1), 0.25f);
    EXPECT_EQ(ControlX(1, 0), 0.6f);     // pads 1..3 ignore the pointer
    EXPECT_EQ(ControlX(-2, 0), 0.25f);   // players without a block of their own
    mdAll = 0;
    EXPECT_EQ(ControlX(-2, 0), 0.0f);
}

TEST(Controls, DisabledPadStaysSilentUntilIdle) {
    Fresh();
    Joy_Disable[1] = 1;
    HL_SetPadButton(1, 0, true);
    HL_SetPadStick(1, 0, 0.8f, 0);
    DoControls();
    EXPECT_EQ(PlayKey(10, 1), 0);
    EXPECT_EQ(PlayKey(21, 1), 0);
    // The pad stays disabled while any of its input is still held. Only an update with every
    // button and the stick at rest clears the flag, and the next press after that is counted.
    EXPECT_EQ(Joy_Disable[1], 1);
    HL_SetPadButton(1, 0, false);
    HL_SetPadStick(1, 0, 0, 0);
    DoControls();
    EXPECT_EQ(Joy_Disable[1], 0);
    HL_SetPadButton(1, 0, true);
    DoControls();
    EXPECT_EQ(PlayKey(10, 1), 1);
}

TEST(Controls, GuessControlMethod) {
    struct Case {
        int key;
        int pointer;
        int want;
    };
    // Holding Z or V gives 0, but B gives 1, the same as no key at all. Pointer activity gives 2
    // even with Z held.
    const Case cases[] = {{0, 0, 1}, {90, 0, 0}, {86, 0, 0}, {66, 0, 1}, {90, 1, 2}, {0, 1, 2}};
    for (const Case& c : cases) {
        Fresh();
        if (c.key) HL_SetKey(c.key, true);
        DoControls();
        mdAll = c.pointer;
        GuessControlMethod();
        EXPECT_EQ(KeyPadMouse, c.want) << "key " << c.key << " pointer " << c.pointer;
    }
}

TEST(Controls, LockKeysAndSwitches) {
    LockKeys();
    for (int i = 0; i < 50; i++) {
        EXPECT_EQ(kdis[i], 1);
        EXPECT_EQ(mdis[i], 1);
    }
    ShowQuitButton(0);
    SetConsole(0);
    AllowMouseAnalogue(1);
    MixControls(0);
    EXPECT_EQ(HasQuit, 0);
    EXPECT_EQ(isConsole, 0);
    EXPECT_EQ(VELK_AllowMouseControl, 1);
    EXPECT_EQ(VELK_MixControls, 0);
    // SetConsole(1) overrides the earlier switches: it shows the quit button and turns off the
    // mouse analogue.
    SetConsole(1);
    EXPECT_EQ(isConsole, 1);
    EXPECT_EQ(HasQuit, 1);
    EXPECT_EQ(VELK_AllowMouseControl, 0);
}
