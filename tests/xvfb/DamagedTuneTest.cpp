// A damaged tune on the real audio path: the music stays silent, one line names the file, and
// the next tune plays as usual (a bad comment length once freed a bad pointer and aborted).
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
    fixture::WriteFile(folder + "/sfx/good.ogg", wave::EncodeOgg(wave::Tone(44100, 660, 0.5, 0.5), 44100));
    ::testing::internal::CaptureStderr();
    I_StartAudio();
    for (int i = 0; i < 3; i++) {
        PlayMusic("sfx/bad.ogg", 1);
        EXPECT_TRUE(wave::WaitForFrames(out, wave::Written(out) + 44100 * 3 / 10));
    }
    const size_t good = wave::Written(out);   // the good tune cannot be heard before this frame
    PlayMusic("sfx/good.ogg", 0);
    const size_t heard = wave::WaitForMix(out, good, true);
    ASSERT_NE(heard, wave::Never) << "the good tune never played";
    EXPECT_NE(wave::WaitForMix(out, heard, false), wave::Never) << "the tune played once never ended";
    I_StopAudio();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Driftmoor: cannot load " + folder + "/sfx/bad.ogg: damaged Ogg Vorbis header: the music is silent\n");
    std::vector<wave::Stretch> found = wave::Sounds(wave::Read(out));
    ASSERT_EQ(found.size(), 1u);   // the good tune only, after the silence of the bad ones
    EXPECT_GE(found[0].from + 220, good);   // within a 5 ms window of where it was asked for
    EXPECT_GE(found[0].from, (size_t)(44100 * 0.9 - 220));
    EXPECT_NEAR(found[0].seconds, 0.5, 0.05);
    std::system(("rm -rf '" + folder + "'").c_str());
}
