// Whole updates of the real game on the headless backend: the loading screen's busiest frame
// (1024 falling logo tiles and the caption) and the build of a level.
#include <benchmark/benchmark.h>
#include "Headless.h"
#include "MyGame.h"

static MyGame* StartedGame() {
    static bool started = false;
    if (!started) {
        I_SetDataFolder(DRIFTMOOR_DATA);
        HL_Reset();
        HL_Create();
        started = true;
    }
    return TheGame;
}

static void LoadingScreenUpdate(benchmark::State& state) {
    MyGame* game = StartedGame();
    while (VELK_Loader > 0 && VELK_Loader < 30) game->OnUpdate();   // every asset the logo needs
    for (auto _ : state) {
        VELK_Loader = 29;   // a step that loads nothing and draws every tile
        game->OnUpdate();
        benchmark::DoNotOptimize(Bufferup);
    }
    state.counters["commands"] = (double)Bufferup;
}
BENCHMARK(LoadingScreenUpdate)->Unit(benchmark::kMicrosecond);

static void LevelBuild(benchmark::State& state) {
    MyGame* game = StartedGame();
    int level = 0;
    for (auto _ : state) {
        game->LevIDT = 1 + level++ % 25;
        game->GetLev();
        benchmark::DoNotOptimize(plr[71]);
    }
}
BENCHMARK(LevelBuild)->Unit(benchmark::kMicrosecond);
