// The end-of-game screen: the words of each reason, the curtains and words frame by frame, the
// music stop, the end sound, the return to the menu and the freeze under the options screen.
#include "StageFixture.h"

using stage::Images;
using stage::Letters;

namespace {

// One call of the screen at counter value `frame` - 1, so that it runs frame `frame`.
void Frame(MyGame& g, int frame, int reason = 5) {
    VELK_EndofGame = frame - 1;
    VELK_EndReason = reason;
    stage::Fresh();
    g.GameOver_Tuvet();
}

}  // namespace

TEST(EndScreen, WordsByReason) {
    struct Case {
        int reason;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {0, "Game", "Over"},     {1, "Level", "Complete"}, {2, "Quit", "Game"}, {3, "YouGot", "Cuddled"},
        {4, "OutOf", "Time"},    {5, "!Well", "Done!"},    {6, "Game", "Over"}, {-1, "Game", "Over"},
    };
    MyGame& g = stage::Loaded();
    for (const Case& c : cases) {
        Frame(g, 50, c.reason);
        EXPECT_EQ(Letters(264), c.first) << "reason " << c.reason;
        EXPECT_EQ(Letters(336), c.second) << "reason " << c.reason;
    }
}

TEST(EndScreen, CurtainsAndWordsFrameByFrame) {
    struct Case {
        int frame;
        bool curtains;
        int x;          // the curtains' offset
        int at;         // the words' offset
    };
    const Case cases[] = {
        {2, true, -504, -1248}, {3, true, -488, -1216}, {33, true, -8, -256}, {34, true, 0, -224},
        {40, true, 0, -32},     {41, true, 0, 0},       {90, true, 0, 0},     {91, false, 0, 0},
        {120, false, 0, 0},     {121, false, 0, -32},   {160, false, 0, -1280}, {161, false, 0, -1312},
    };
    MyGame& g = stage::Loaded();
    for (const Case& c : cases) {
        Frame(g, c.frame);
        std::vector<stage::Cmd> pieces = Images(50);
        if (c.curtains) {
            ASSERT_EQ(pieces.size(), 3u) << "frame " << c.frame;
            EXPECT_EQ(pieces[0].x, 400 + 480 - c.x) << "frame " << c.frame;
            EXPECT_EQ(pieces[1].x, 400 - 480 + c.x) << "frame " << c.frame;
            EXPECT_EQ(pieces[2].x, 400);
            EXPECT_EQ(pieces[0].y, 300);
            EXPECT_EQ(pieces[1].y, 300);
            EXPECT_EQ(pieces[2].y, c.x - 420) << "frame " << c.frame;
            for (const stage::Cmd& p : pieces) EXPECT_EQ(p.sx, 1);
        } else {
            EXPECT_TRUE(pieces.empty()) << "frame " << c.frame;
        }
        // The words: the first comes up from below, the second down from above.
        const float firstY = (float)(300 - c.at - 36), secondY = (float)(300 + c.at + 36);
        const bool onScreen = firstY < 600 + 128;
        EXPECT_EQ(Letters(firstY), onScreen ? "!Well" : "") << "frame " << c.frame;
        EXPECT_EQ(Letters(secondY), onScreen ? "Done!" : "") << "frame " << c.frame;
        EXPECT_EQ(VELK_EndofGame, c.frame > 160 ? 0 : c.frame);
        EXPECT_EQ(VELK_EndReason, c.frame > 160 ? 0 : 5);
    }
}

TEST(EndScreen, WordsSitWiderAndLargerInLandscapeThanInPortrait) {
    struct Case {
        int deviceW, deviceH;
        int orientation;
        float x1, x2, size;
    };
    const Case cases[] = {
        {800, 600, 0, 800 * 0.35f, 800 * 0.65f, 2},
        {600, 800, 1, 800 * 0.4f, 800 * 0.6f, 1.5f},
    };
    for (const Case& c : cases) {
        MyGame& g = stage::Loaded();
        HL_SetDeviceSize(c.deviceW, c.deviceH);
        HL_Step(2);   // the first render sizes the screen, the second sees its shape
        ASSERT_EQ(VELK_Orientation, c.orientation);
        ASSERT_EQ(jscrw, 800);
        Frame(g, 60);
        const std::vector<stage::Cmd> drawn = Images(VELK_Font);
        // The same words drawn centred at the expected places and size.
        const float mid = (float)(jscrh / 2);
        stage::Fresh();
        SetSize(c.size, SAME_SIZE);
        Text(c.x1, mid - 36, "!Well", 1, 1, 0, 0);
        Text(c.x2, mid + 36, "Done!", 1, 1, 0, 0);
        const std::vector<stage::Cmd> want = Images(VELK_Font);
        ASSERT_EQ(want.size(), 10u);
        ASSERT_EQ(drawn.size(), want.size()) << "orientation " << c.orientation;
        for (size_t i = 0; i < want.size(); i++) {
            EXPECT_EQ(drawn[i].x, want[i].x) << "orientation " << c.orientation << " glyph " << i;
            EXPECT_EQ(drawn[i].y, want[i].y) << "orientation " << c.orientation << " glyph " << i;
            EXPECT_EQ(drawn[i].frame, want[i].frame);
            EXPECT_EQ(drawn[i].sx, c.size);
            EXPECT_EQ(drawn[i].sy, c.size);
            EXPECT_EQ(drawn[i].alpha, 1);
        }
    }
}

// The whole sequence through the game's dispatch, over the main menu, with a tune playing.
TEST(EndScreen, MusicStopsAtSixtyEndSoundAtSeventyMenuAtNinetyClearedAfter160) {
    MyGame& g = stage::Loaded();
    PlayTune("abound", 1);
    g.TrackOn = 1;
    HL_ClearAudioCalls();
    const Sound* endSound = VELK_SFX[96];
    ASSERT_NE(endSound, nullptr);
    Goto(10, -1);   // in play, which goes on under the end screen
    EndGame(5);
    EndGame(2);     // the first reason stays
    int stoppedAt = -1, soundAt = -1, sounds = 0, menuAt = -1;
    for (int frame = 2; frame <= 170; frame++) {
        const size_t before = HL_AudioCalls.size();
        HL_Step(1);
        if (frame <= 161) {
            ASSERT_EQ(VELK_EndofGame, frame > 160 ? 0 : frame);
        }
        for (size_t i = before; i < HL_AudioCalls.size(); i++) {
            const HL_AudioCall& c = HL_AudioCalls[i];
            if (c.op == HLA_MUSIC_STOP && stoppedAt < 0) stoppedAt = frame;
            if (c.op == HLA_PLAY && c.sound == endSound) {
                sounds++;
                soundAt = frame;
            }
        }
        if (menuAt < 0 && VELK_GameMode == 1) menuAt = frame;
        if (frame == 59) {
            EXPECT_EQ(g.TrackOn, 1);
        }
        if (frame == 160) {
            EXPECT_EQ(VELK_EndReason, 5);
        }
    }
    EXPECT_EQ(stoppedAt, 60);
    EXPECT_EQ(g.TrackOn, 0);
    EXPECT_EQ(VELK_MusicPlaying, 0);
    EXPECT_EQ(HL_Music.path, "");
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(soundAt, 70);
    EXPECT_EQ(menuAt, 90);
    EXPECT_EQ(VELK_EndofGame, 0);
    EXPECT_EQ(VELK_EndReason, 0);
    // A new end may begin once the last one is cleared.
    EndGame(6);
    EXPECT_EQ(VELK_EndofGame, 1);
    EXPECT_EQ(VELK_EndReason, 6);
}

TEST(EndScreen, TheOptionsScreenFreezesTheCounterAndHidesTheWords) {
    stage::Loaded();
    EndGame(5);
    while (VELK_EndofGame < 100) HL_Step(1);
    EXPECT_EQ(Letters(264, stage::UpdateAndCommands()), "!Well");
    ASSERT_EQ(VELK_EndofGame, 101);
    VELK_OptCred = 1;
    for (int i = 0; i < 30; i++) {
        EXPECT_EQ(Letters(264, stage::UpdateAndCommands()), "");
        HL_Render();
    }
    EXPECT_EQ(VELK_EndofGame, 101);
    VELK_OptCred = 0;
    EXPECT_EQ(Letters(264, stage::UpdateAndCommands()), "!Well");
    EXPECT_EQ(VELK_EndofGame, 102);
}
