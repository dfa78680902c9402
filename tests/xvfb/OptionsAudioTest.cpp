// The music volume row of the options screen is heard at once: OpenAL Soft writes its mix to
// a wave file while the screen runs in a real window and the player confirms the row, which
// jumps the volume from 10 to 0 and back.
#include <unistd.h>
#include <chrono>
#include <thread>
#include "../unit/SoundFixture.h"
#include "AudioWave.h"
#include "XvfbSupport.h"
#include "Velk.h"

namespace {

// Updates of the options screen at about 60 a second, taking in the window's events.
void RunOptions(int updates) {
    for (int i = 0; i < updates; i++) {
        I_SwapAndPoll();
        I_SampleInput();
        Sprtup = 0;
        ResetDraw();
        UpdateWorld();
        Options(0);
        Buffer();
        I_InputUpdated();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

// Holds Enter until the screen has taken it, then lets it go.
void Confirm() {
    X("keydown", "Return");
    for (int i = 0; i < 200 && KeyDown(13) == 0; i++) RunOptions(1);
    RunOptions(1);
    X("keyup", "Return");
    for (int i = 0; i < 200 && KeyDown(13) == 1; i++) RunOptions(1);
}

}  // namespace

TEST(OptionsAudio, ConfirmingTheMusicRowSilencesAndRestoresTheTune) {
    std::string folder = fixture::ScratchFolder("options-audio", {"543/sfx"});
    std::string out = folder + "/mix.wav";
    wave::UseWaveOutput(folder, out);
    I_SetDataFolder(folder);
    fixture::WriteFile(folder + "/543/sfx/tone.ogg", wave::EncodeOgg(wave::Tone(44100, 660, 0.5, 0.5), 44100));
    ASSERT_TRUE(I_OpenWindow(640, 480));
    I_MoveFocus(true);
    I_StartAudio();
    VELK_GameNum = 543;
    VELK_Set[0] = 10;
    VELK_OptCred = 1;
    VELK_MenuPos[47] = VELK_MenuPos[48] = 128;
    VELK_MenuPos[49] = 3;   // "Music"
    PlayTune("tone", 1);
    ASSERT_NE(wave::WaitForMix(out, 0, true), wave::Never) << "the tune is heard before the first confirm";
    RunOptions(40);
    Confirm();
    EXPECT_EQ(VELK_Set[0], 0);
    RunOptions(40);
    Confirm();
    EXPECT_EQ(VELK_Set[0], 10);
    RunOptions(40);
    const size_t stopped = wave::Written(out);
    StopTune();
    EXPECT_NE(wave::WaitForMix(out, stopped, false), wave::Never);
    I_StopAudio();
    I_CloseWindow();

    wave::Mix mix = wave::Read(out);
    auto found = wave::Sounds(mix, 0.2);
    for (const wave::Stretch& s : found) std::printf("music: %.3f s at rms %.4f\n", s.seconds, s.rmsLeft);
    ASSERT_EQ(found.size(), 2u) << "loud, silent, loud again";
    const double gap = (double)(found[1].from - found[0].to) / mix.rate;
    std::printf("silent for %.3f s\n", gap);
    EXPECT_GT(gap, 0.4);
    EXPECT_NEAR(found[1].rmsLeft / found[0].rmsLeft, 1.0, 0.15);
    std::system(("rm -rf '" + folder + "'").c_str());
}
