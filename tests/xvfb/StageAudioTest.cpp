// The stage's music really plays: OpenAL Soft writes its mix to a wave file while the game
// runs in real time. The world's tune starts as the curtains open and fades in, another world
// changes it, and the end screen stops it for good. Two tunes are plain tones here, so the
// mix tells them apart by pitch; the third is the game's own.
#include <gtest/gtest.h>
#include <chrono>
#include <thread>
#include "../unit/SoundFixture.h"
#include "AudioWave.h"
#include "XvfbSupport.h"
#include "MyGame.h"

namespace {

using Clock = std::chrono::steady_clock;

// The game at 60 updates and renders per second of real time. While loading, its own
// update runs; in play, the part of an update that the stage takes: the housekeeping that
// applies the live music volume, the curtains, play's faded volume and the end screen.
class RealTime {
public:
    explicit RealTime(MyGame& game) : g(game), start(Clock::now()), next(start) {}
    double Now() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
    void LoadingTick() {
        Pace();
        g.OnUpdate();
        I_RenderPass();
    }
    void Tick(int curtains) {
        Pace();
        Sprtup = 0;
        ResetDraw();
        UpdateWorld();
        if (curtains != 0) g.Curtains(curtains);
        VELK_Set[0] = (int)(g.VolumeSet * g.VolumeFade);
        if (VELK_EndofGame > 0) g.GameOver_Tuvet();
        Buffer();
        I_RenderPass();
    }
    void Wait(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until) Tick(0);
    }

private:
    void Pace() {
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    MyGame& g;
    Clock::time_point start, next;
};

// Opens the curtains from shut until the tune changes, then `after` more updates.
struct Opening {
    double started = -1;   // the update that started the tune
    double ended = -1;     // the last update
};

Opening OpenUntilTheTuneStarts(MyGame& g, RealTime& clock, int after) {
    plr[16] = 0;
    const int before = g.TrackOn;
    Opening o;
    for (int i = 0; i < 200 && o.started < 0; i++) {
        clock.Tick(-1);
        if (g.TrackOn != before) o.started = clock.Now();
    }
    for (int i = 0; i < after; i++) clock.Tick(-1);
    o.ended = clock.Now();
    return o;
}

void CloseAndBuild(MyGame& g, RealTime& clock, int level) {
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
    RealTime clock(g);

    // Loading plays its sting at step 5: the mix's first sound, which anchors the timeline.
    double sting = -1;
    while (VELK_Loader > 0) {
        clock.LoadingTick();
        if (VELK_Loader == 6 && sting < 0) sting = clock.Now();
    }
    clock.Wait(2.5);

    // World 7, "gracious"; then world 8, "abound"; then world 2, the game's "eager".
    g.LevIDT = 31;
    Goto(11, -1);
    clock.LoadingTick();   // the start of play: level 31 built
    ASSERT_EQ(VELK_GameMode, 10);
    const Opening w7 = OpenUntilTheTuneStarts(g, clock, 90);
    EXPECT_EQ(g.TrackOn, 7);
    CloseAndBuild(g, clock, 36);
    const Opening w8 = OpenUntilTheTuneStarts(g, clock, 90);
    EXPECT_EQ(g.TrackOn, 1);
    CloseAndBuild(g, clock, 6);
    const Opening w2 = OpenUntilTheTuneStarts(g, clock, 150);
    EXPECT_EQ(g.TrackOn, 2);

    // The player quits: the end screen runs over play, which goes on under it until the
    // return to the menu.
    EndGame(2);
    double stop = -1, endSound = -1;
    while (VELK_EndofGame > 0) {
        clock.Tick(-1);
        if (VELK_EndofGame == 60) stop = clock.Now();
        if (VELK_EndofGame == 70) endSound = clock.Now();
    }
    clock.Wait(3.0);
    const double end = clock.Now();
    I_StopAudio();
    I_CloseWindow();

    wave::Mix mix = wave::Read(out);
    ASSERT_EQ(mix.rate, 44100);
    std::vector<wave::Stretch> sounds = wave::Sounds(mix);
    ASSERT_FALSE(sounds.empty());
    // Seconds of the run to frames of the mix, from the sting's onset.
    auto at = [&](double t) { return (size_t)std::max(0.0, (double)sounds[0].from + (t - sting) * mix.rate); };
    auto measure = [&](double from, double to) { return wave::Measure(mix, at(from), std::min(at(to), mix.left.size())); };
    ASSERT_GT(at(end - 0.5), at(stop)) << "the mix covers the run";

    // Each tune is held down while the curtains still show and is at full volume within a
    // second; the windows end before the next closing fades it again.
    const wave::Stretch gracious = measure(w7.ended - 0.55, w7.ended - 0.05);
    const wave::Stretch abound = measure(w8.ended - 0.55, w8.ended - 0.05);
    const wave::Stretch eager = measure(w2.ended - 1.2, w2.ended - 0.05);
    const wave::Stretch fadingIn = measure(w7.started, w7.started + 0.12);
    std::printf("gracious %.1f Hz rms %.4f; abound %.1f Hz rms %.4f; eager rms %.4f; first 0.12 s %.4f\n", gracious.hz,
                gracious.rmsLeft, abound.hz, abound.rmsLeft, eager.rmsLeft, fadingIn.rmsLeft);
    EXPECT_NEAR(gracious.hz, 440, 440 * 0.03);
    EXPECT_NEAR(abound.hz, 660, 660 * 0.03);
    EXPECT_GT(gracious.rmsLeft, 0.05);
    EXPECT_GT(abound.rmsLeft, 0.05);
    EXPECT_GT(eager.rmsLeft, 0.01) << "the game's own tune is audible";
    EXPECT_LT(fadingIn.rmsLeft, 0.5 * gracious.rmsLeft) << "held down while the curtains still show";

    // The music stops at the end screen's frame 60; its end sound follows at 70; then silence.
    const wave::Stretch beforeStop = measure(stop - 0.5, stop - 0.1);
    const wave::Stretch afterStop = measure(stop + 0.06, endSound - 0.04);   // the 0.17 s between them
    const wave::Stretch last = measure(end - 1.0, end - 0.2);
    std::printf("before the stop rms %.4f, between stop and end sound %.4f, last second %.5f\n", beforeStop.rmsLeft,
                afterStop.rmsLeft, last.rmsLeft);
    EXPECT_GT(beforeStop.rmsLeft, 0.01);
    EXPECT_LT(afterStop.rmsLeft, 0.1 * beforeStop.rmsLeft);
    EXPECT_LT(last.rmsLeft, 0.001) << "no tune starts again";
    RemoveFolder(folder);
}
