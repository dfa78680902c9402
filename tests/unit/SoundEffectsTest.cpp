// Effect players: channel rotation, the random pitch rule, clamps and the order of the
// channel calls, for the library's PlaySFX and the game's PlaySFX0 and PlaySFX1 alike.
#include <gtest/gtest.h>
#include "Headless.h"
#include "MyGame.h"

namespace {

Sound aSound;

using Player = int (*)(int, float, float, float);
MyGame* Game() {
    // Made once on the first call and kept for the whole process, so every test drives the same
    // object.
    static MyGame* game = new MyGame();   // never registered: only its players are used
    return game;
}
int Library(int fs, float p, float v, float n) { return PlaySFX(fs, p, v, n); }
int Rotating(int fs, float p, float v, float n) { return Game()->PlaySFX0(fs, p, v, n); }
int Fixed(int fs, float p, float v, float n) { return Game()->PlaySFX1(fs, p, v, n); }
// The three players share one signature, so one table lets each rule be checked against all of
// them in turn.
const Player players[] = {Library, Rotating, Fixed};

// Sets the state every case starts from: no recorded calls, every slot empty, counter 0, effects
// setting 7 and seed 1234.
void Fresh() {
    HL_Reset();
    for (auto& s : VELK_SFX) s = nullptr;
    VELK_LChan = 0;
    VELK_Set[1] = 7;
    Seed = 1234;
}

std::vector<int> PlayedChannels() {
    std::vector<int> out;
    for (const HL_AudioCall& c : HL_AudioCalls) if (c.op == HLA_PLAY) out.push_back(c.channel);
    return out;
}

// The value of the last call of this kind.
float Last(int op) {
    // Scans from the newest call back, so a later call of the same kind wins; -999 is returned
    // only after the failure is recorded.
    for (auto it = HL_AudioCalls.rbegin(); it != HL_AudioCalls.rend(); ++it) if (it->op == op) return it->value;
    ADD_FAILURE() << "no call of kind " << op;
    return -999;
}

}  // namespace

TEST(SoundEffects, LibraryRotatesOverAllThirtyTwoChannels) {
    Fresh();
    VELK_SFX[12] = &aSound;
    // The counter is advanced before each play: from 0 the first play takes 1 and the thirty-first
    // takes 31, then the count wraps to 0 and 1, and the counter is left at 1.
    for (int i = 0; i < 33; i++) PlaySFX(12, 1, 1, 0);
    std::vector<int> want;
    for (int i = 1; i <= 31; i++) want.push_back(i);
    want.push_back(0);
    want.push_back(1);
    EXPECT_EQ(PlayedChannels(), want);
    EXPECT_EQ(VELK_LChan, 1);
}

TEST(SoundEffects, GamePlayersShareTheCounterButKeepTheirCycles) {
    struct Case {
        const char* what;
        int start;
        std::vector<Player> calls;
        std::vector<int> channels;
        int lchanAfter;
    };
    // The expected channels fit PlaySFX0 taking the counter plus one modulo 31 and the library
    // modulo 32: from 30 PlaySFX0 gives 0 but the library gives 31, and from 31 PlaySFX0 gives 1.
    // PlaySFX1 takes 31 in each case and leaves the counter where it was.
    const Case cases[] = {
        {"eleven PlaySFX0 from 25", 25, std::vector<Player>(11, Rotating), {26, 27, 28, 29, 30, 0, 1, 2, 3, 4, 5}, 5},
        {"PlaySFX1 twice leaves the counter", 9, {Fixed, Fixed}, {31, 31}, 9},
        {"library takes 31, PlaySFX0 goes on with 1", 30, {Library, Rotating}, {31, 1}, 1},
        {"PlaySFX0 to 30, library follows with 31", 29, {Rotating, Library, Library}, {30, 31, 0}, 0},
        {"PlaySFX1 between rotating calls", 3, {Rotating, Fixed, Library}, {4, 31, 5}, 5},
    };
    for (const Case& c : cases) {
        Fresh();
        VELK_SFX[4] = &aSound;
        VELK_LChan = c.start;
        for (Player p : c.calls) p(4, 1, 1, 0);
        EXPECT_EQ(PlayedChannels(), c.channels) << c.what;
        EXPECT_EQ(VELK_LChan, c.lchanAfter) << c.what;
    }
}

TEST(SoundEffects, PlaySFX0NeverTakesChannel31) {
    Fresh();
    VELK_SFX[8] = &aSound;
    for (int i = 0; i < 200; i++) Game()->PlaySFX0(8, 1, 1, 0);
    for (int ch : PlayedChannels()) EXPECT_LT(ch, 31);
}

TEST(SoundEffects, ChannelCallsComeInOrderOnTheChosenChannel) {
    for (Player play : players) {
        Fresh();
        VELK_SFX[14] = &aSound;
        // With setting 10 the volume passes through unchanged (10 x 0.1 x 0.5 = 0.5), so the
        // volume call can be compared exactly.
        VELK_Set[1] = 10;
        play(14, 1.5f, 0.5f, -0.25f);
        ASSERT_EQ(HL_AudioCalls.size(), 5u);
        const int ops[] = {HLA_STOP, HLA_PLAY, HLA_RATE, HLA_VOLUME, HLA_PAN};
        int channel = HL_AudioCalls[0].channel;
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(HL_AudioCalls[i].op, ops[i]);
            EXPECT_EQ(HL_AudioCalls[i].channel, channel);
        }
        EXPECT_EQ(HL_AudioCalls[1].sound, &aSound);
        EXPECT_EQ(HL_AudioCalls[1].flags, 0);
        EXPECT_EQ(HL_AudioCalls[2].value, 1.5f);
        EXPECT_EQ(HL_AudioCalls[3].value, 0.5f);
        EXPECT_EQ(HL_AudioCalls[4].value, -0.25f);
    }
}

TEST(SoundEffects, PitchRules) {
    struct Case {
        int slot;
        float pitch;
        bool random;     // a draw from Rnd(0.7, 1.3) decides the rate
        float rate;      // otherwise this rate
        bool draws;      // the shared generator advances by one draw
    };
    // Pitch -1 draws one value on every slot listed, but 91 and 98 play at 1 while 90 and 12 use
    // the draw; an explicit pitch draws nothing and is clamped to 0.4..3.0, so 5 gives 3.0 and 0.1
    // or -2 give 0.4.
    const Case cases[] = {
        {98, -1, false, 1.0f, true},     // interface sounds keep their pitch
        {91, -1, false, 1.0f, true},
        {90, -1, true, 0, true},
        {12, -1, true, 0, true},
        {99, 2.5f, false, 2.5f, false},  // an explicit pitch applies above 90 too
        {12, 5, false, 3.0f, false},
        {12, 0.1f, false, 0.4f, false},
        {12, -2, false, 0.4f, false},    // only exactly -1 asks for a random pitch
        {12, 1, false, 1.0f, false},
    };
    for (Player play : players) {
        for (const Case& c : cases) {
            Fresh();
            VELK_SFX[c.slot] = &aSound;
            Seed = 777;
            // One draw from seed 777 gives the rate a random case must play at and the seed it
            // must leave; the seed is then set back so the player's own draw repeats it.
            float drawn = Rnd(0.7f, 1.3f);
            int seedAfterDraw = Seed;
            Seed = 777;
            play(c.slot, c.pitch, 1, 0);
            float rate = Last(HLA_RATE);
            if (c.random) {
                EXPECT_EQ(rate, drawn) << "slot " << c.slot;
                EXPECT_GE(rate, 0.7f);
                EXPECT_LE(rate, 1.3f);
            } else {
                EXPECT_EQ(rate, c.rate) << "slot " << c.slot << " pitch " << c.pitch;
            }
            EXPECT_EQ(Seed, c.draws ? seedAfterDraw : 777) << "slot " << c.slot << " pitch " << c.pitch;
        }
    }
}

TEST(SoundEffects, ClampsOfVolumePanAndTheEffectsSetting) {
    struct Case {
        float vol, pan;
        int setting;
        float wantVolume, wantPan;
        int wantSetting;
    };
    // The expected values fit volume clamped to 0..0.99 and scaled by the setting times 0.1, pan
    // clamped to -1..1, and the setting clamped to 0..10 and stored back: volume 1 at setting 7
    // gives 7 x 0.1 x 0.99, about 0.693, and setting 15 is stored as 10.
    const Case cases[] = {
        {1, 0, 10, 0.99f, 0, 10},                   // full volume is 0.99 of the setting
        {1, 0, 7, 7 * 0.1f * 0.99f, 0, 7},
        {2, 3, 10, 0.99f, 1, 10},
        {-2, -7, 10, 0, -1, 10},
        {0.5f, 0.25f, 4, 4 * 0.1f * 0.5f, 0.25f, 4},
        {1, 0, 15, 0.99f, 0, 10},
        {1, 0, 12, 0.99f, 0, 10},
        {1, 0, -3, 0, 0, 0},
    };
    for (Player play : players) {
        for (const Case& c : cases) {
            Fresh();
            VELK_SFX[20] = &aSound;
            VELK_Set[1] = c.setting;
            play(20, 1, c.vol, c.pan);
            EXPECT_EQ(Last(HLA_VOLUME), c.wantVolume) << "vol " << c.vol << " setting " << c.setting;
            EXPECT_EQ(Last(HLA_PAN), c.wantPan) << "pan " << c.pan;
            EXPECT_EQ(VELK_Set[1], c.wantSetting);
        }
    }
}

TEST(SoundEffects, InterfaceSoundPlaysAtRateOneAndSettingShare) {
    Fresh();
    VELK_SFX[98] = &aSound;
    VELK_Set[1] = 7;
    PlaySFX(98, -1, 1, 0);
    EXPECT_EQ(Last(HLA_RATE), 1.0f);
    // Compared within a tolerance, since 7 x 0.099 reaches the same value as 7 x 0.1 x 0.99 by a
    // different order of float steps.
    EXPECT_NEAR(Last(HLA_VOLUME), 7 * 0.099f, 1e-6f);
}

TEST(SoundEffects, EmptySlotPlaysNothingYetCorrectsTheSettingAndDraws) {
    for (Player play : players) {
        Fresh();
        VELK_LChan = 6;
        VELK_Set[1] = 15;
        // Slot 40 is empty: nothing reaches the channels and the counter stays at 6, yet the
        // setting is still clamped from 15 to 10 and pitch -1 still draws, moving the seed.
        play(40, -1, 1, 0);
        EXPECT_TRUE(HL_AudioCalls.empty());
        EXPECT_EQ(VELK_LChan, 6);
        EXPECT_EQ(VELK_Set[1], 10);
        EXPECT_NE(Seed, 1234);
    }
}

TEST(SoundEffects, StickHangsOnAStringOnlyForDirectionMinusOne) {
    struct Case {
        int dir;
        float top, height;
    };
    // Direction -1 runs the rod from -128 down to the puppet's y (height 300 + 128); the other
    // directions run it from y to 128 below the screen's 600 height.
    const Case cases[] = {{-1, -128, 300 + 128}, {0, 300, 600 + 128}, {1, 300, 600 + 128}};
    for (const Case& c : cases) {
        Sprtup = 0;
        ResetDraw();
        jscrh = 600;
        VELK_ImgD[10] = 4;
        SetSize(2, 3);
        SetRot(45);
        SetCol(10, 20, 30, 0.3f);
        // The rod, 6 wide, is centred on x 200 and so starts at 197; it is black at alpha 1
        // whatever SetCol set, while the image keeps the style's size 2 by 3 and rotation 45.
        Game()->DrawStick(10, 200, 300, 2, 6, c.dir);
        ASSERT_EQ(Sprtup, 2);
        const float* rod = &VELK_Draw[0];
        const float* img = &VELK_Draw[CMD_FLOATS];
        EXPECT_EQ(rod[9], CMD_RECT);
        EXPECT_EQ(rod[0], 1.0f);   // alpha forced to 1
        EXPECT_EQ(rod[1], 0.0f);
        EXPECT_EQ(rod[2], 0.0f);
        EXPECT_EQ(rod[3], 0.0f);
        EXPECT_EQ(rod[4], 2.0f);   // the style's size is copied into the command
        EXPECT_EQ(rod[11], 197.0f);
        EXPECT_EQ(rod[12], c.top) << "dir " << c.dir;
        EXPECT_EQ(rod[13], 6.0f);
        EXPECT_EQ(rod[14], c.height) << "dir " << c.dir;
        EXPECT_EQ(img[9], CMD_IMAGE);
        EXPECT_EQ(img[0], 1.0f);
        EXPECT_EQ(img[1], 255.0f);
        EXPECT_EQ(img[4], 2.0f);
        EXPECT_EQ(img[5], 3.0f);
        EXPECT_EQ(img[6], 45.0f);
        EXPECT_EQ(img[10], 10.0f);
        EXPECT_EQ(img[11], 200.0f);
        EXPECT_EQ(img[12], 300.0f);
        EXPECT_EQ(img[13], 2.0f);
    }
}
