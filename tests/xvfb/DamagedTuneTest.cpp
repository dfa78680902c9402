// Damaged tunes on the real audio path. One that cannot be read leaves the music silent, one
// line names the file, and the next tune plays as usual (a bad comment length once freed a bad
// pointer and aborted; a later link that cannot be read once leaked). A tune cut short is
// named once and plays, or loops, the part before the cut; one cut before any of its sound is
// refused like an unreadable one.
#include <gtest/gtest.h>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include "../unit/SoundFixture.h"
#include "AudioWave.h"
#include "Internal.h"

namespace {

std::string CorpusFile(const std::string& name) {
    std::ifstream in(std::string(DRIFTMOOR_SOURCE) + "/fuzz/corpus/" + name, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

TEST(DamagedTune, PlaysSilenceSaysSoOnceAndTheNextTunePlays) {
    std::string folder = fixture::ScratchFolder("damaged", {"sfx"});
    std::string out = folder + "/mix.wav";
    wave::UseWaveOutput(folder, out);
    I_SetDataFolder(folder);
    fixture::WriteFile(folder + "/sfx/bad.ogg", CorpusFile("tune/bad-comment-length.ogg"));
    fixture::WriteFile(folder + "/sfx/unread.ogg", CorpusFile("tune/open-leak.ogg"));
    fixture::WriteFile(folder + "/sfx/good.ogg", wave::EncodeOgg(wave::Tone(44100, 660, 0.5, 0.5), 44100));
    ::testing::internal::CaptureStderr();
    I_StartAudio();
    for (int i = 0; i < 3; i++) {
        PlayMusic(i == 1 ? "sfx/unread.ogg" : "sfx/bad.ogg", 1);
        EXPECT_TRUE(wave::WaitForFrames(out, wave::Written(out) + 44100 * 3 / 10));
    }
    const size_t good = wave::Written(out);   // the good tune cannot be heard before this frame
    PlayMusic("sfx/good.ogg", 0);
    const size_t heard = wave::WaitForMix(out, good, true);
    ASSERT_NE(heard, wave::Never) << "the good tune never played";
    EXPECT_NE(wave::WaitForMix(out, heard, false), wave::Never) << "the tune played once never ended";
    I_StopAudio();
    std::string err = ::testing::internal::GetCapturedStderr();
    const std::string sfx = "Driftmoor: cannot load " + folder + "/sfx/";
    EXPECT_EQ(err, sfx + "bad.ogg: damaged Ogg Vorbis header: the music is silent\n" + sfx +
                       "unread.ogg: the tune cannot be read: the music is silent\n");
    std::vector<wave::Stretch> found = wave::Sounds(wave::Read(out));
    ASSERT_EQ(found.size(), 1u);   // the good tune only, after the silence of the bad ones
    EXPECT_GE(found[0].from + 220, good);   // within a 5 ms window of where it was asked for
    EXPECT_GE(found[0].from, (size_t)(44100 * 0.9 - 220));
    EXPECT_NEAR(found[0].seconds, 0.5, 0.05);
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(DamagedTune, ACutLoopingTuneSaysSoOnceAndLoopsThePartBeforeTheCut) {
    std::string folder = fixture::ScratchFolder("cuttune", {"sfx"});
    std::string out = folder + "/mix.wav";
    wave::UseWaveOutput(folder, out);
    I_SetDataFolder(folder);
    // A fifth of a second of silence, then a second of noise (which fills pages fast), cut in
    // the middle of the file: each pass is a burst of noise after a silence.
    std::vector<float> tune(44100 / 5, 0.0f);
    uint32_t seed = 1;
    for (int i = 0; i < 44100; i++) {
        seed = seed * 1664525u + 1013904223u;
        tune.push_back(0.3f * ((float)(seed >> 16) / 32768 - 1));
    }
    const std::string whole = wave::EncodeOgg(tune, 44100);
    const std::string cut = whole.substr(0, whole.size() / 2);
    std::string why;
    Tune* part = I_OpenTune(cut, why);   // the part before the cut, as the decoder gives it
    ASSERT_NE(part, nullptr) << why;
    EXPECT_EQ(why, "cut off before its end");
    size_t frames = 0;
    static int16_t pcm[4096];
    for (int n = 0; (n = I_ReadTune(part, pcm, 4096, why)) > 0;) frames += (size_t)n;
    I_CloseTune(part);
    const double noise = (double)frames / 44100 - 0.2;
    ASSERT_GT(noise, 0.1);
    ASSERT_LT(noise, 0.9);   // the cut took some of it away
    fixture::WriteFile(folder + "/sfx/cut.ogg", cut);

    ::testing::internal::CaptureStderr();
    I_StartAudio();
    PlayMusic("sfx/cut.ogg", 1);
    const size_t heard = wave::WaitForMix(out, 0, true);
    // Three passes of the part, up to the silence that opens the fourth.
    EXPECT_TRUE(heard != wave::Never && wave::WaitForFrames(out, heard + 3 * frames)) << "the cut tune never played";
    I_StopAudio();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Driftmoor: tune " + folder + "/sfx/cut.ogg is cut off before its end; it plays only its first part\n");
    std::vector<wave::Stretch> found = wave::Sounds(wave::Read(out));
    ASSERT_GE(found.size(), 3u) << "the part before the cut did not play again";
    for (size_t i = 0; i < 3; i++) {
        EXPECT_NEAR(found[i].seconds, noise, 0.03) << "pass " << i;
        if (i > 0) {
            EXPECT_NEAR((double)(found[i].from - found[i - 1].from), (double)frames, 441) << "pass " << i;
        }
    }
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(DamagedTune, ALoopingTuneCutBeforeItsSoundIsRefusedOnceAndTheNextTunePlays) {
    std::string folder = fixture::ScratchFolder("soundless", {"sfx"});
    std::string out = folder + "/mix.wav";
    wave::UseWaveOutput(folder, out);
    I_SetDataFolder(folder);
    const std::string good = wave::EncodeOgg(wave::Tone(44100, 660, 0.5, 0.5), 44100);
    const fixture::OggPages read = fixture::ReadOggPages(good);
    ASSERT_LT(read.firstSound, read.pages.size());
    const size_t sound = read.pages[read.firstSound];
    fixture::WriteFile(folder + "/sfx/header.ogg", good.substr(0, sound / 2));
    fixture::WriteFile(folder + "/sfx/soundless.ogg", good.substr(0, sound));
    fixture::WriteFile(folder + "/sfx/good.ogg", good);
    ::testing::internal::CaptureStderr();
    I_StartAudio();
    for (int i = 0; i < 4; i++) {
        PlayMusic(i % 2 ? "sfx/soundless.ogg" : "sfx/header.ogg", 1);
        EXPECT_TRUE(wave::WaitForFrames(out, wave::Written(out) + 44100 * 3 / 10));
    }
    const size_t asked = wave::Written(out);
    PlayMusic("sfx/good.ogg", 0);
    const size_t heard = wave::WaitForMix(out, asked, true);
    ASSERT_NE(heard, wave::Never) << "the good tune never played";
    EXPECT_NE(wave::WaitForMix(out, heard, false), wave::Never) << "the tune played once never ended";
    I_StopAudio();
    const std::string sfx = "Driftmoor: cannot load " + folder + "/sfx/";
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              sfx + "header.ogg: cut off before its sound: the music is silent\n" + sfx +
                  "soundless.ogg: cut off before any of its sound: the music is silent\n");
    std::vector<wave::Stretch> found = wave::Sounds(wave::Read(out));
    ASSERT_EQ(found.size(), 1u);   // the good tune only, after the silence of the cut ones
    EXPECT_GE(found[0].from + 220, asked);
    EXPECT_NEAR(found[0].seconds, 0.5, 0.05);
    std::system(("rm -rf '" + folder + "'").c_str());
}
