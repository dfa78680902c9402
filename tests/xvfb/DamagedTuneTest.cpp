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
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    PlayMusic("sfx/good.ogg", 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    I_StopAudio();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Driftmoor: cannot load " + folder + "/sfx/bad.ogg: damaged Ogg Vorbis header: the music is silent\n");
    std::vector<wave::Stretch> found = wave::Sounds(wave::Read(out));
    ASSERT_EQ(found.size(), 1u);   // the good tune only, after 0.9 s of silence
    EXPECT_NEAR(found[0].from / 44100.0, 0.9, 0.2);
    EXPECT_NEAR(found[0].seconds, 0.5, 0.05);
    std::system(("rm -rf '" + folder + "'").c_str());
}
