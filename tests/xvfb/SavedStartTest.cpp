// The saved state in the real game: a first start plays its loading sound at the default
// effects volume, a restart keeps a changed setting, and the name entry screen as it looks.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <thread>
#include "AudioWave.h"
#include "MyGame.h"
#include "XvfbSupport.h"

namespace {

void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Runs the real game with its saves under saveHome until its mix (the wave file that
// UseWaveOutput named) has held the loading sound and gone quiet again, then closes its window.
void RunGame(const std::string& saveHome, const std::string& errPath, const std::string& wavePath) {
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(errPath.c_str(), "w", stderr)) _exit(97);
        setenv("XDG_DATA_HOME", saveHome.c_str(), 1);
        execl(DRIFTMOOR_EXE, DRIFTMOOR_EXE, (char*)nullptr);
        _exit(98);
    }
    ASSERT_GT(pid, 0);
    std::remove(wavePath.c_str());   // the mix heard is this start's
    const size_t heard = wave::WaitForMix(wavePath, 0, true);
    EXPECT_NE(heard, wave::Never) << "the loading sound never played";
    if (heard != wave::Never) {
        EXPECT_NE(wave::WaitForMix(wavePath, heard, false), wave::Never);
    }
    bool asked = false;
    for (int i = 0; i < 400 && !asked; i++) {
        asked = I_RequestClose((long)pid);
        if (!asked) Wait(50);
    }
    EXPECT_TRUE(asked) << "no window appeared";
    int status = -1;
    for (int i = 0; i < 400; i++) {
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        Wait(50);
        if (i == 399) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(errPath);
}

// Loudness of the first sound in a mix over its first 0.4 s (before loading ends and
// anything else may start), both channels together.
double FirstSoundLevel(const std::string& wavePath) {
    wave::Mix mix = wave::Read(wavePath);
    std::vector<wave::Stretch> found = wave::Sounds(mix);
    if (found.empty()) return 0;
    size_t from = found[0].from, to = std::min(found[0].to, from + (size_t)(0.4 * mix.rate));
    wave::Stretch s = wave::Measure(mix, from, to);
    return std::sqrt((s.rmsLeft * s.rmsLeft + s.rmsRight * s.rmsRight) / 2);
}

}  // namespace

TEST(SavedStart, LoadingSoundAtTheDefaultVolumeAndARestartKeepsAChangedSetting) {
    std::string scratch = MakeScratchFolder();
    std::string home = scratch + "/home", out = scratch + "/mix.wav";
    ASSERT_EQ(std::system(("mkdir -p '" + home + "'").c_str()), 0);
    wave::UseWaveOutput(scratch, out);

    // First start: nothing saved, so the effects volume is its default 7 of 10.
    RunGame(home, scratch + "/err1.txt", out);
    double first = FirstSoundLevel(out);

    // The effects volume turned down to 3 and saved, as leaving the options screen does.
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    VELK_GameNum = 543;
    Load();
    ASSERT_EQ(VELK_Set[1], 7);
    VELK_Set[1] = 3;
    Save();
    std::string saved = ReadAll(home + "/driftmoor/state.txt");
    ASSERT_EQ(saved.compare(0, 14, "VELK_v2.0|7|3|"), 0) << saved.substr(0, 40);

    // Restart: the loading sound follows the saved volume.
    RunGame(home, scratch + "/err2.txt", out);
    double second = FirstSoundLevel(out);
    EXPECT_EQ(ReadAll(home + "/driftmoor/state.txt"), saved) << "a start that changes nothing saves nothing";

    // The same sound at full channel volume, as the reference.
    I_SetDataFolder(DRIFTMOOR_DATA);
    I_StartAudio();
    Sound* sound = LoadSound("common/096.wav");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(wave::WaitForFrames(out, 44100 / 20));
    PlaySound(sound, 0, 0);
    SetChannelVolume(0, 1);
    const size_t heard = wave::WaitForMix(out, 0, true);
    ASSERT_NE(heard, wave::Never);
    EXPECT_NE(wave::WaitForMix(out, heard, false), wave::Never);
    I_StopAudio();
    double full = FirstSoundLevel(out);
    std::printf("loading sound level: full %.4f, first start %.4f (%.3f), after the restart %.4f (%.3f)\n", full,
                first, first / full, second, second / full);
    ASSERT_GT(full, 0.01);
    // PlaySFX plays at volume 0.99 of the setting's tenth.
    EXPECT_NEAR(first / full, 0.7 * 0.99, 0.04) << "first start";
    EXPECT_NEAR(second / full, 0.3 * 0.99, 0.03) << "after the restart";
    RemoveFolder(scratch);
}

TEST(SavedStart, NameEntryScreen) {
    std::string scratch = MakeScratchFolder();
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    I_SetDataFolder(DRIFTMOOR_DATA);
    ASSERT_TRUE(I_OpenWindow(800, 600));
    Main();
    MyGame* game = TheGame;
    game->OnCreate();
    while (VELK_Loader > 0) game->OnUpdate();
    const char* name = "TUVET";
    for (int i = 0; i < 16; i++) VELK_Username[i] = 0;
    for (int i = 0; name[i]; i++) VELK_Username[i] = name[i] - 32;
    VELK_OptCred = 3;
    VELK_MenuPos[47] = 5;
    LockKeys();
    for (int i = 0; i < 90; i++) game->OnUpdate();   // the backdrop colour eases in
    ASSERT_EQ(VELK_OptCred, 3);
    I_RenderPass();
    Screen screen;
    screen.Read();
    std::vector<uint8_t> rgb = screen.rgb;
    I_WritePng(std::string(DRIFTMOOR_DATA) + "/../screenshot-name-entry.png", screen.w, screen.h, 3, rgb.data());
    ASSERT_EQ(screen.w, 800);
    ASSERT_EQ(screen.h, 600);
    // Box n is centred at (208 + 32n, 300), the cursor's 8 higher; a corner of each box is
    // clear of its character.
    for (int n = 0; n < 13; n++) {
        int x = 208 + 32 * n - 13, y = (n == 5 ? 292 : 300) + 11;
        Rgb p = screen.At(x, y);
        if (n == 5) {
            EXPECT_TRUE(p.g > p.r + 30 && p.g > p.b + 30) << "cursor box " << p.r << " " << p.g << " " << p.b;
        } else {
            EXPECT_TRUE(p.r > p.g + 20 && p.g > p.b) << "box " << n << ": " << p.r << " " << p.g << " " << p.b;
        }
    }
    // The title's letters are light on the dark backdrop.
    int light = 0;
    for (int x = 250; x < 550; x++) {
        for (int y = 160; y < 190; y++) {
            Rgb p = screen.At(x, y);
            light += p.r > 200 && p.g > 200 && p.b > 200;
        }
    }
    EXPECT_GT(light, 300) << "the title";
    I_CloseWindow();
    RemoveFolder(scratch);
}
