// Sound really comes out: OpenAL Soft writes its mix to a wave file, and the tests find the
// played effects and tunes in it at the asked rate, volume and pan.
#include <gtest/gtest.h>
#include <chrono>
#include <thread>
#include "../unit/SoundFixture.h"
#include "AudioWave.h"
#include "Internal.h"

namespace {

void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class AudioWave : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fixture::ScratchFolder("wave", {"sfx"});
        out = folder + "/mix.wav";
        wave::UseWaveOutput(folder, out);
        I_SetDataFolder(folder);
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }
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
        Wait(50);
        StopChannel(5);
        PlaySound(s, 5, 0);
        SetChannelRate(5, c.rate);
        SetChannelVolume(5, c.volume);
        SetChannelPan(5, c.pan);
        Wait(600);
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
