// The tune state machine: every request in every state, the path and volume it passes on,
// and the focus suspension that leaves the state alone.
#include <gtest/gtest.h>
#include "Headless.h"
#include "Velk.h"

namespace {

enum Request { PLAY, PLAY_EMPTY, PAUSE, RESUME, STOP };

// Brings the tune to state 0 (stopped), 1 (forest playing) or 2 (forest paused) with music setting
// 7 and no last tune, then clears the recorded calls so a case compares only its own request's
// calls.
void Reach(int state) {
    HL_Reset();
    VELK_GameNum = 543;
    VELK_MusicPlaying = 0;
    VELK_LastTune = "";
    VELK_Set[0] = 7;
    if (state >= 1) PlayTune("forest", 1);
    if (state == 2) PauseTune();
    HL_ClearAudioCalls();
}

void Ask(Request r) {
    switch (r) {
        case PLAY: PlayTune("cave", 1); break;
        case PLAY_EMPTY: PlayTune("", 1); break;
        case PAUSE: PauseTune(); break;
        case RESUME: ResumeTune(); break;
        case STOP: StopTune(); break;
    }
}

std::vector<int> MusicOps() {
    std::vector<int> out;
    for (const HL_AudioCall& c : HL_AudioCalls) out.push_back(c.op);
    return out;
}

}  // namespace

TEST(SoundTune, StateTable) {
    const int P = HLA_MUSIC_PLAY, V = HLA_MUSIC_VOLUME, S = HLA_MUSIC_STOP;
    struct Case {
        int from;
        Request request;
        int to;
        std::vector<int> calls;
    };
    // Playing stops whatever is playing or paused before its play and volume calls; an empty name
    // does nothing in any state; pause acts only when playing, resume only when paused, and stop
    // from either.
    const Case cases[] = {
        {0, PLAY, 1, {P, V}},
        {1, PLAY, 1, {S, P, V}},
        {2, PLAY, 1, {S, P, V}},
        {0, PLAY_EMPTY, 0, {}},
        {1, PLAY_EMPTY, 1, {}},
        {2, PLAY_EMPTY, 2, {}},
        {0, PAUSE, 0, {}},
        {1, PAUSE, 2, {HLA_MUSIC_PAUSE}},
        {2, PAUSE, 2, {}},
        {0, RESUME, 0, {}},
        {1, RESUME, 1, {}},
        {2, RESUME, 1, {HLA_MUSIC_RESUME}},
        {0, STOP, 0, {}},
        {1, STOP, 0, {S}},
        {2, STOP, 0, {S}},
    };
    for (const Case& c : cases) {
        Reach(c.from);
        Ask(c.request);
        EXPECT_EQ(VELK_MusicPlaying, c.to) << "from " << c.from << " request " << c.request;
        EXPECT_EQ(MusicOps(), c.calls) << "from " << c.from << " request " << c.request;
    }
}

TEST(SoundTune, PathLoopAndVolume) {
    struct Case {
        int gameNum, loop, setting;
        float volume;
        int storedSetting;
    };
    // The volume is the setting times 0.0999, with the setting clamped to 0..10 and stored back:
    // 15 plays at 10 x 0.0999 and -4 at 0. The loop value reaches the play call as its flags.
    const Case cases[] = {
        {543, 1, 7, 7 * 0.0999f, 7},
        {543, 0, 10, 10 * 0.0999f, 10},
        {543, 1, 15, 10 * 0.0999f, 10},
        {543, 1, -4, 0, 0},
        {0, 1, 7, 7 * 0.0999f, 7},
    };
    for (const Case& c : cases) {
        Reach(0);
        VELK_GameNum = c.gameNum;
        VELK_Set[0] = c.setting;
        PlayTune("forest", c.loop);
        ASSERT_EQ(HL_AudioCalls.size(), 2u);
        EXPECT_EQ(HL_AudioCalls[0].path, std::to_string(c.gameNum) + "/sfx/forest.ogg");
        EXPECT_EQ(HL_AudioCalls[0].flags, c.loop);
        EXPECT_EQ(HL_AudioCalls[1].value, c.volume);
        EXPECT_EQ(VELK_Set[0], c.storedSetting);
        EXPECT_EQ(VELK_LastTune, String("forest"));
    }
    // The full setting gives about 0.999, just under 1.
    EXPECT_NEAR(10 * 0.0999f, 0.999f, 1e-6f);
}

TEST(SoundTune, SameTuneRestartsAndMinusOneRepeatsTheLast) {
    Reach(1);
    PlayTune("forest", 1);
    ASSERT_EQ(HL_AudioCalls.size(), 3u);
    EXPECT_EQ(HL_AudioCalls[0].op, HLA_MUSIC_STOP);
    EXPECT_EQ(HL_AudioCalls[1].path, "543/sfx/forest.ogg");

    HL_ClearAudioCalls();
    StopTune();
    // After a stop, the name -1 replays the last tune, forest, with the loop value given now
    // rather than the earlier one.
    PlayTune("-1", 0);
    EXPECT_EQ(HL_Music.path, "543/sfx/forest.ogg");
    EXPECT_EQ(HL_Music.flags, 0);
    EXPECT_EQ(VELK_MusicPlaying, 1);
}

TEST(SoundTune, MinusOneBeforeAnyTuneIsHarmless) {
    Reach(0);
    // With no tune played yet, -1 is used as a name as it stands and still counts as playing.
    PlayTune("-1", 1);
    EXPECT_EQ(HL_Music.path, "543/sfx/-1.ogg");
    EXPECT_EQ(VELK_MusicPlaying, 1);
}

TEST(SoundTune, PausedTuneReplacedByAnother) {
    Reach(2);
    PlayTune("cave", 1);
    EXPECT_EQ(VELK_MusicPlaying, 1);
    EXPECT_EQ(HL_Music.path, "543/sfx/cave.ogg");
    EXPECT_FALSE(HL_Music.paused);
}

TEST(SoundTune, FocusLossSuspendsAudioWithoutTouchingTheState) {
    for (int state : {0, 1, 2}) {
        Reach(state);
        // Each of the three states is checked: focus loss sets and focus gain clears the
        // suspension, with no recorded call and no state change.
        HL_LoseFocus();
        EXPECT_TRUE(HL_AudioSuspended);
        EXPECT_EQ(VELK_MusicPlaying, state);
        HL_GainFocus();
        EXPECT_FALSE(HL_AudioSuspended);
        EXPECT_EQ(VELK_MusicPlaying, state);
        EXPECT_TRUE(HL_AudioCalls.empty());
    }
}
