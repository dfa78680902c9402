// Sound really comes out: OpenAL Soft writes its mix to a wave file, and the tests find the
// played effects and tunes in it at the asked rate, volume and pan. Every wait is on the mix
// written so far (a sound heard, a silence, so much more sound written), never on the clock,
// so a late mixer or music thread only moves where things land in the file.
#include <gtest/gtest.h>
#include "../unit/SoundFixture.h"
#include "AudioWave.h"
#include "Internal.h"

namespace {

class AudioWave : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fixture::ScratchFolder("wave", {"sfx"});
        out = folder + "/mix.wav";
        wave::UseWaveOutput(folder, out);
        I_SetDataFolder(folder);
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }
    size_t Written() const { return wave::Written(out); }
    // Waits until the mix written from `from` on holds sound (or silence); where it starts.
    size_t Heard(size_t from) {
        size_t at = wave::WaitForMix(out, from, true);
        EXPECT_NE(at, wave::Never) << "no sound came";
        return at;
    }
    size_t Silent(size_t from) {
        size_t at = wave::WaitForMix(out, from, false);
        EXPECT_NE(at, wave::Never) << "the sound did not stop";
        return at;
    }
    void MixFor(size_t from, double seconds) { EXPECT_TRUE(wave::WaitForFrames(out, from + (size_t)(seconds * 44100))); }
    // Stops the device, which finishes the file, and returns its sounds.
    std::vector<wave::Stretch> Finish(double minGap = 0.05) {
        I_StopAudio();
        wave::Mix mix = wave::Read(out);
        EXPECT_EQ(mix.rate, 44100);
        return wave::Sounds(mix, minGap);
    }
    void WriteTune(const std::string& name, double seconds) {
        fixture::WriteFile(folder + "/sfx/" + name + ".ogg", wave::EncodeOgg(wave::Tone(44100, 660, seconds, 0.5), 44100));
    }
    std::string folder, out;
};

}  // namespace

TEST_F(AudioWave, EffectsPlayAtTheirRateVolumeAndPan) {
    // 441 Hz is 100 samples a period at 44.1 kHz; each sample lasts 0.2 s at rate 1.
    const int rate = 44100;
    fixture::WriteFile(folder + "/mono16.wav", fixture::Wav(1, 1, rate, 16, fixture::Sine16(rate, 441, 0.2f, 0.5f)));
    std::string stereo;   // the same tone in both channels
    {
        std::string mono = fixture::Sine16(rate, 441, 0.2f, 0.5f);
        for (size_t i = 0; i < mono.size(); i += 2) stereo += mono.substr(i, 2) + mono.substr(i, 2);
    }
    fixture::WriteFile(folder + "/stereo16.wav", fixture::Wav(1, 2, rate, 16, stereo));
    std::string eight;
    {
        std::string mono = fixture::Sine16(rate, 441, 0.2f, 0.5f);
        for (size_t i = 0; i < mono.size(); i += 2) eight += (char)(((int)(signed char)mono[i + 1]) + 128);
    }
    fixture::WriteFile(folder + "/mono8.wav", fixture::Wav(1, 1, rate, 8, eight));

    struct Case {
        const char* file;
        float rate, volume, pan;
    };
    const Case cases[] = {
        {"mono16.wav", 1, 1, 0},   {"mono16.wav", 2, 1, 0},    {"mono16.wav", 0.5f, 1, 0},
        {"mono16.wav", 1, 0.5f, 0}, {"mono16.wav", 1, 1, -1},  {"mono16.wav", 1, 1, 1},
        {"stereo16.wav", 1, 1, 1}, {"stereo16.wav", 1, 1, -1}, {"mono8.wav", 1.5f, 0.25f, 0},
    };
    Sound* sounds[3] = {LoadSound("mono16.wav"), LoadSound("stereo16.wav"), LoadSound("mono8.wav")};
    for (Sound* s : sounds) ASSERT_NE(s, nullptr);
    double centreRms = 0;
    for (const Case& c : cases) {
        I_StartAudio();
        Sound* s = std::string(c.file) == "mono16.wav" ? sounds[0] : std::string(c.file) == "stereo16.wav" ? sounds[1] : sounds[2];
        MixFor(0, 0.05);
        const size_t before = Written();
        StopChannel(5);
        PlaySound(s, 5, 0);
        SetChannelRate(5, c.rate);
        SetChannelVolume(5, c.volume);
        SetChannelPan(5, c.pan);
        MixFor(Silent(Heard(before)), 0.1);
        auto found = Finish();
        ASSERT_EQ(found.size(), 1u) << c.file << " rate " << c.rate;
        const wave::Stretch& t = found[0];
        std::printf("%s rate %.2f vol %.2f pan %+.0f: %.3f s, %.1f Hz, rms L %.4f R %.4f\n", c.file, c.rate, c.volume,
                    c.pan, t.seconds, t.hz, t.rmsLeft, t.rmsRight);
        EXPECT_NEAR(t.hz, 441 * c.rate, 441 * c.rate * 0.03) << c.file;
        EXPECT_NEAR(t.seconds, 0.2 / c.rate, 0.02) << c.file;
        if (c.rate == 1 && c.volume == 1 && c.pan == 0 && centreRms == 0) centreRms = t.rmsLeft;
        if (c.pan == 0) {
            EXPECT_NEAR(t.rmsLeft / t.rmsRight, 1.0, 0.05) << c.file;
            // Loudness follows the volume (the first case, at full volume, is the reference).
            EXPECT_NEAR(t.rmsLeft / centreRms, c.volume, 0.05 * c.volume) << c.file << " volume " << c.volume;
        } else {
            // Hard left or right: the far side is silent, the near side louder than at centre.
            double nearSide = c.pan < 0 ? t.rmsLeft : t.rmsRight, farSide = c.pan < 0 ? t.rmsRight : t.rmsLeft;
            EXPECT_GT(nearSide, centreRms) << c.file << " pan " << c.pan;
            EXPECT_LT(farSide, 0.05 * nearSide) << c.file << " pan " << c.pan;
        }
    }
}

TEST_F(AudioWave, LoopingTuneKeepsPlayingPastItsEnd) {
    WriteTune("loop", 0.25);
    I_StartAudio();
    PlayMusic("sfx/missing.ogg", 1);   // plays nothing, and the next tune replaces it
    PlayMusic("sfx/loop.ogg", 1);
    SetMusicVolume(1);
    MixFor(Heard(0), 1.3);
    StopMusic();
    MixFor(Silent(Written()), 0.1);
    auto found = Finish(0.03);
    ASSERT_EQ(found.size(), 1u) << "one unbroken sound, loop after loop";
    std::printf("looping tune: %.3f s at %.1f Hz\n", found[0].seconds, found[0].hz);
    EXPECT_GT(found[0].seconds, 4 * 0.25);
    EXPECT_NEAR(found[0].hz, 660, 10);
}

TEST_F(AudioWave, TunePlayedOnceEndsAndAPausedTuneGoesOnWhereItStopped) {
    WriteTune("once", 0.6);
    I_StartAudio();
    PlayMusic("sfx/once.ogg", 0);
    MixFor(Heard(0), 0.3);
    PauseMusic();
    MixFor(Silent(Written()), 0.5);
    ResumeMusic();
    MixFor(Silent(Heard(Written())), 0.1);
    auto found = Finish();
    ASSERT_EQ(found.size(), 2u) << "the pause splits the tune in two";
    double total = found[0].seconds + found[1].seconds;
    double gap = (double)(found[1].from - found[0].to) / 44100;
    std::printf("tune once: %.3f s + %.3f s, gap %.3f s\n", found[0].seconds, found[1].seconds, gap);
    EXPECT_NEAR(total, 0.6, 0.06) << "resumed where it paused, not from the start";
    EXPECT_GT(gap, 0.35);
}

TEST_F(AudioWave, FocusLossPausesEffectsAndMusicUntilItReturns) {
    WriteTune("loop", 0.25);
    fixture::WriteFile(folder + "/hum.wav", fixture::Wav(1, 1, 44100, 16, fixture::Sine16(44100, 441, 0.1f, 0.3f)));
    I_StartAudio();
    Sound* hum = LoadSound("hum.wav");
    ASSERT_NE(hum, nullptr);
    PlaySound(hum, 3, 1);     // loops
    PlayMusic("sfx/loop.ogg", 1);
    MixFor(Heard(0), 0.4);
    I_SuspendAudio(true);
    MixFor(Silent(Written()), 0.5);
    I_SuspendAudio(false);
    MixFor(Heard(Written()), 0.4);
    auto found = Finish();
    ASSERT_EQ(found.size(), 2u);
    double gap = (double)(found[1].from - found[0].to) / 44100;
    std::printf("suspended: %.3f s, gap %.3f s, %.3f s\n", found[0].seconds, gap, found[1].seconds);
    EXPECT_GT(gap, 0.35);
    EXPECT_GT(found[1].seconds, 0.25) << "both came back";
}

TEST(AudioWithoutDevice, RunsSilentlyAndSaysSoOnce) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    std::string folder = fixture::ScratchFolder("nodevice");
    fixture::WriteFile(folder + "/a.wav", fixture::Wav(1, 1, 22050, 16, fixture::Samples16({1, 2, 3})));
    I_SetDataFolder(folder);
    testing::internal::CaptureStderr();
    I_StartAudio();
    Sound* s = LoadSound("a.wav");
    PlaySound(s, 0, 1);
    SetChannelRate(0, 2);
    SetChannelVolume(0, 0.5f);
    SetChannelPan(0, -1);
    StopChannel(0);
    PlayMusic("missing.ogg", 1);
    SetMusicVolume(0.5f);
    PauseMusic();
    ResumeMusic();
    StopMusic();
    I_SuspendAudio(true);
    I_SuspendAudio(false);
    I_StopAudio();
    std::string said = testing::internal::GetCapturedStderr();
    std::string line = "No audio device: the game runs without sound.\n";
    size_t at = said.find(line);
    EXPECT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "said once";
    ASSERT_NE(s, nullptr) << "sound slots still fill";
    EXPECT_EQ(s->samples.size(), 3u);
    std::system(("rm -rf '" + folder + "'").c_str());
}
