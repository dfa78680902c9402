// Whole updates of the menus on the headless backend: the main list, and the world page at its
// busiest (two pages sliding, grade marks, locks and the online board).
#include <benchmark/benchmark.h>
#include "Headless.h"
#include "MyGame.h"

static MyGame* GameAtTheMenu() {
    static bool started = false;
    if (!started) {
        I_SetDataFolder(DRIFTMOOR_DATA);
        HL_Reset();
        HL_Create();
        while (VELK_Loader > 0) HL_Step(1);
        started = true;
    }
    return TheGame;
}

static void MainListUpdate(benchmark::State& state) {
    MyGame* game = GameAtTheMenu();
    VELK_MenuPos[0] = 1;
    for (auto _ : state) {
        game->OnUpdate();
        benchmark::DoNotOptimize(Bufferup);
    }
    state.counters["commands"] = (double)Bufferup;
}
BENCHMARK(MainListUpdate)->Unit(benchmark::kMicrosecond);

static void WorldPageUpdate(benchmark::State& state) {
    MyGame* game = GameAtTheMenu();
    for (int n = 1; n <= 7; n++) VELK_Score[n] = 1 + n % 3;
    VELK_OnlineBoard = 1;
    for (int i = 0; i < 5; i++) {
        VELK_OnName[i] = "PLAYER " + String(i);
        VELK_OnScore[i] = 100 - i;
    }
    VELK_MenuPos[0] = 2;
    VELK_MenuPos[6] = 6;
    game->OnUpdate();
    for (auto _ : state) {
        VELK_MenuPos[8] = 400;   // half way through the slide: both pages drawn
        game->OnUpdate();
        benchmark::DoNotOptimize(Bufferup);
    }
    state.counters["commands"] = (double)Bufferup;
}
BENCHMARK(WorldPageUpdate)->Unit(benchmark::kMicrosecond);
