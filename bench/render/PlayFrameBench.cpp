// The replay of a busy frame of play, beside the plain-way reference. The frame is the game's
// own: the game starts on the real backend, loads, and plays each of the 25 levels with the
// curtains open and the Tuvet and the camera in the middle of the course; the update with
// the most draw commands is the one whose handed-over list is measured.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "MyGame.h"
#include "Reference.h"

namespace {

std::vector<RefRun> reference;
unsigned plain[100];
int busiestLevel = 0;

// As a player would meet it, but never ending: a hit starts no level end and no rebuild, and
// the curtains it shuts open again for the next update.
void PlayStep(MyGame& game, float mid) {
    game.CurtainTrigger = 0;
    plr[17] = 0;
    plr[16] = -256;
    plr[1] = mid;
    scrx = aimx = mid - 108;
    game.OnUpdate();
}

// The level's play after a warm-up (the tune started, every hazard swinging), up to an update
// that ends with the curtains open and no hit: the commands of that update.
int PlayLevel(MyGame& game, int level) {
    game.LevIDT = level;
    Goto(11, level);
    game.OnUpdate();
    const float mid = (float)jscrw + 140 * plr[71] / 2;
    for (int u = 0; u < 120 || plr[16] > -256; u++) {
        if (u == 1000) return 0;
        PlayStep(game, mid);
    }
    return Bufferup;
}

// The reference's sheets as they are, decoded again from the files the game loaded.
bool PlainSheets(const MyGame& game) {
    char packA[16], packB[16];   // the scenery packs the level build loaded
    std::snprintf(packA, sizeof packA, "small_%03d", game.PackLoadA);
    std::snprintf(packB, sizeof packB, "large_%03d", game.PackLoadB);
    const std::pair<int, std::string> files[] = {{1, "tuvet"},      {2, "spike"},  {3, "elements"}, {5, packA},
                                                 {6, packB},        {9, "goal"},   {19, "small_002"}, {50, "curtain"},
                                                 {51, "fuzz"},      {90, "icons"}, {99, "bandwidth"}};
    for (const auto& [slot, file] : files) {
        const Image* image = VELK_Img[slot];
        const std::string folder = slot > 69 ? "common" : std::to_string(VELK_GameNum);
        Image sheet;
        if (!image || !I_DecodeImage(std::string(DRIFTMOOR_DATA) + "/" + folder + "/" + file + ".png", image->frameW,
                                     image->frameH, image->frames, 1, sheet))
            return false;
        plain[slot] = I_PlainTexture(sheet.sheetW, sheet.sheetH, sheet.rgba.data());
    }
    for (int i = 0; i < Bufferup; i++)
        if (VELK_Buffer[i * CMD_FLOATS + 9] == (float)CMD_IMAGE && !plain[(int)VELK_Buffer[i * CMD_FLOATS + 10]])
            return false;
    return true;
}

bool Ready() {
    static int ready = -1;
    if (ready >= 0) return ready == 1;
    ready = 0;
    char home[] = "/tmp/driftmoor-bench-XXXXXX";   // play saves progress: keep it here
    if (!mkdtemp(home) || !OpenBenchWindow()) return false;
    setenv("XDG_DATA_HOME", home, 1);
    I_SetDataFolder(DRIFTMOOR_DATA);
    Main();
    MyGame& game = *TheGame;
    game.OnCreate();
    while (VELK_Loader > 0) game.OnUpdate();
    int most = 0;
    for (int level = 1; level <= 25; level++) {
        int commands = PlayLevel(game, level);
        if (commands > most) {
            most = commands;
            busiestLevel = level;
        }
    }
    PlayLevel(game, busiestLevel);
    std::system((std::string("rm -rf '") + home + "'").c_str());
    if (!PlainSheets(game)) return false;
    BuildReference(plain, reference);
    ready = 1;
    return true;
}

void PlayFrameAgainstReference(benchmark::State& state) {
    if (!Ready()) {
        state.SkipWithError("no window or no game data");
        return;
    }
    ReplayAgainstReference(state, reference);
    state.counters["level"] = busiestLevel;
}

}  // namespace

BENCHMARK(PlayFrameAgainstReference)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
