// The stage's music really plays: OpenAL Soft writes its mix to a wave file while the game
// runs. The world's tune starts as the curtains open and fades in, another world changes it,
// and the end screen stops it for good. Two tunes are plain tones here, so the mix tells
// them apart by pitch; the third is the game's own. The game's updates are paced by the mix
// itself, one update per 1/60 s of sound written, and every stretch measured is bounded by
// the frames written when the game did what starts or ends it: on a loaded machine the mixer
// and the music thread may run late, but never move what the game did to an earlier frame.
#include <gtest/gtest.h>
#include <chrono>
#include <thread>
#include "../unit/SoundFixture.h"
#include "AudioWave.h"
#include "XvfbSupport.h"
#include "MyGame.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t FramesPerUpdate = 44100 / 60;

// The game at one update and render per 1/60 s of written mix. While loading, its own update
// runs; in play, the part of an update that the stage takes: the housekeeping that applies the
// live music volume, the curtains, play's faded volume and the end screen. Each update returns
// the frames written before it did anything: whatever it starts is heard from there on.
class MixTime {
public:
    MixTime(MyGame& game, std::string wav) : g(game), path(std::move(wav)) {}
    size_t LoadingTick() {
        const size_t at = Pace();
        g.OnUpdate();
        I_RenderPass();
        return at;
    }
    size_t Tick(int curtains) {
        const size_t at = Pace();
        Sprtup = 0;
        ResetDraw();
        UpdateWorld();
        if (curtains != 0) g.Curtains(curtains);
        VELK_Set[0] = (int)(g.VolumeSet * g.VolumeFade);
        if (VELK_EndofGame > 0) g.GameOver_Tuvet();
        Buffer();
        I_RenderPass();
        return at;
    }
    size_t Run(int updates) {
        size_t at = 0;
        for (int i = 0; i < updates; i++) at = Tick(0);
        return at;
    }
    // Frames written now, and from now on the next update waits for a further 1/60 s.
    size_t Restart() { return last = wave::Written(path); }
    bool late = false;   // the mix stopped growing: the safety net gave up waiting

private:
    size_t Pace() {
        const auto until = Clock::now() + std::chrono::seconds(10);
        size_t now = wave::Written(path);
        while (now < last + FramesPerUpdate && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            now = wave::Written(path);
        }
        late = late || now < last + FramesPerUpdate;
        return last = now;
    }
    MyGame& g;
    std::string path;
    size_t last = 0;
};

// Opens the curtains from shut until the tune changes, then `after` more updates; the frames
// written before each update.
std::vector<size_t> OpenUntilTheTuneStarts(MyGame& g, MixTime& clock, int after, int& started) {
    plr[16] = 0;
    const int before = g.TrackOn;
    std::vector<size_t> at;
    started = -1;
    for (int i = 0; i < 200 && started < 0; i++) {
        at.push_back(clock.Tick(-1));
        if (g.TrackOn != before) started = (int)at.size() - 1;
    }
    for (int i = 0; i < after; i++) at.push_back(clock.Tick(-1));
    return at;
}

void CloseAndBuild(MyGame& g, MixTime& clock, int level) {
    plr[16] = -64;
    for (int i = 0; i < 64; i++) clock.Tick(1);
    g.LevIDT = level;
    g.GetLev();
}

}  // namespace

TEST(StageAudio, WorldTunesChangeAsTheCurtainsOpenAndTheEndScreenStopsThem) {
    const std::string folder = fixture::ScratchFolder("stage-audio");
    const std::string data = folder + "/data", out = folder + "/mix.wav";
    ASSERT_EQ(std::system(("cp -r '" + std::string(DRIFTMOOR_DATA) + "' '" + data + "'").c_str()), 0);
    fixture::WriteFile(data + "/543/sfx/gracious.ogg", wave::EncodeOgg(wave::Tone(44100, 440, 2.0, 0.5), 44100));
    fixture::WriteFile(data + "/543/sfx/abound.ogg", wave::EncodeOgg(wave::Tone(44100, 660, 2.0, 0.5), 44100));
    wave::UseWaveOutput(folder, out);
    I_SetDataFolder(data);
    ASSERT_TRUE(I_OpenWindow(800, 600));
    I_StartAudio();
    Main();
    MyGame& g = *TheGame;
    g.OnCreate();
    VELK_Set[0] = VELK_Set[1] = 7;   // the player's volumes, as a saved state holds them
    g.VolumeSet = 7;
    MixTime clock(g, out);
    clock.Restart();

    while (VELK_Loader > 0) clock.LoadingTick();
    clock.Run(150);

    // World 2, the game's "eager"; then world 7, "gracious"; then world 8, "abound".
    g.LevIDT = 6;
    Goto(11, -1);
    clock.LoadingTick();   // the start of play: level 6 built
    ASSERT_EQ(VELK_GameMode, 10);
    int started2 = 0, started7 = 0, started8 = 0;
    const std::vector<size_t> w2 = OpenUntilTheTuneStarts(g, clock, 150, started2);
    EXPECT_EQ(g.TrackOn, 2);
    CloseAndBuild(g, clock, 31);
    const std::vector<size_t> w7 = OpenUntilTheTuneStarts(g, clock, 90, started7);
    EXPECT_EQ(g.TrackOn, 7);
    CloseAndBuild(g, clock, 36);
    const std::vector<size_t> w8 = OpenUntilTheTuneStarts(g, clock, 90, started8);
    EXPECT_EQ(g.TrackOn, 1);
    ASSERT_GE(started2, 0);
    ASSERT_GE(started7, 0);
    ASSERT_GE(started8, 0);

    // The player quits: the end screen runs over play, which goes on under it until the
    // return to the menu. The update that stops the music (frame 60) is followed by nothing
    // until the stop is heard; ten updates later (frame 70) comes the end sound.
    EndGame(2);
    std::vector<size_t> end;   // frames written before each update of the end screen, by frame
    size_t quiet = 0;
    while (VELK_EndofGame > 0) {
        const int frame = VELK_EndofGame + 1;
        end.resize(frame + 1, 0);
        end[frame] = clock.Tick(-1);
        if (frame == 60) {
            quiet = wave::WaitForMix(out, end[60], false);
            ASSERT_NE(quiet, wave::Never) << "the music went on after the end screen stopped it";
            clock.Restart();
        }
    }
    ASSERT_GT(end.size(), 71u);
    const size_t last = clock.Run(180);
    I_StopAudio();
    I_CloseWindow();
    EXPECT_FALSE(clock.late) << "the mix kept pace with the game";

    wave::Mix mix = wave::Read(out);
    ASSERT_EQ(mix.rate, 44100);
    ASSERT_GE(mix.left.size(), last) << "the mix covers the run";
    auto measure = [&](size_t from, size_t to) { return wave::Measure(mix, from, to); };

    // Each tune is held down while the curtains still show and is at full volume within a
    // second; the windows end before the next closing fades it again.
    const size_t n7 = w7.size(), n8 = w8.size(), n2 = w2.size();
    const wave::Stretch gracious = measure(w7[n7 - 33], w7[n7 - 3]);
    const wave::Stretch abound = measure(w8[n8 - 33], w8[n8 - 3]);
    const wave::Stretch eager = measure(w2[n2 - 72], w2[n2 - 3]);
    const wave::Stretch fadingIn = measure(w7[started7], w7[started7 + 7]);
    std::printf("gracious %.1f Hz rms %.4f; abound %.1f Hz rms %.4f; eager rms %.4f; first 7 updates %.4f\n", gracious.hz,
                gracious.rmsLeft, abound.hz, abound.rmsLeft, eager.rmsLeft, fadingIn.rmsLeft);
    EXPECT_NEAR(gracious.hz, 440, 440 * 0.03);
    EXPECT_NEAR(abound.hz, 660, 660 * 0.03);
    EXPECT_GT(gracious.rmsLeft, 0.05);
    EXPECT_GT(abound.rmsLeft, 0.05);
    EXPECT_GT(eager.rmsLeft, 0.01) << "the game's own tune is audible";
    EXPECT_LT(fadingIn.rmsLeft, 0.5 * gracious.rmsLeft) << "held down while the curtains still show";

    // The music plays up to the end screen's frame 60 and is silent from where its stop is
    // heard until the end sound of frame 70; then silence.
    const wave::Stretch beforeStop = measure(end[30], end[60]);
    const wave::Stretch justBefore = measure(end[55], end[60]);
    const wave::Stretch afterStop = measure(quiet, end[70]);
    const wave::Stretch tail = measure(last - 60 * FramesPerUpdate, last - 12 * FramesPerUpdate);
    std::printf("before the stop rms %.4f, between the stop and the end sound %.4f (%.3f s), last second %.5f\n",
                beforeStop.rmsLeft, afterStop.rmsLeft, afterStop.seconds, tail.rmsLeft);
    EXPECT_GT(beforeStop.rmsLeft, 0.05);
    EXPECT_GT(justBefore.rmsLeft, 0.5 * beforeStop.rmsLeft) << "the music still plays at frame 59";
    EXPECT_GT(afterStop.seconds, 9.0 / 60) << "nine updates at least between the stop and the end sound";
    EXPECT_LT(afterStop.rmsLeft, 0.1 * beforeStop.rmsLeft);
    EXPECT_LT(tail.rmsLeft, 0.001) << "no tune starts again";
    RemoveFolder(folder);
}
