// The stage's share of an update of play on the headless backend: the backdrop with its 31
// drifting pieces under a moving camera, and the curtains with the result icons and logo.
#include <benchmark/benchmark.h>
#include "Headless.h"
#include "MyGame.h"

static MyGame* GameInLevel() {
    static bool started = false;
    if (!started) {
        I_SetDataFolder(DRIFTMOOR_DATA);
        HL_Reset();
        HL_Create();
        while (VELK_Loader > 0) HL_Step(1);
        TheGame->LevIDT = 1;
        TheGame->GetLev();
        started = true;
    }
    return TheGame;
}

static void BackdropAndCurtains(benchmark::State& state) {
    MyGame* game = GameInLevel();
    for (auto _ : state) {
        Sprtup = 0;
        ResetDraw();
        VELK_ScrollX = -6;   // the camera walking right: pieces drift and wrap
        scrx += 6;
        game->Background();
        plr[16] = -12;       // opening: curtains, three icons and the logo all drawn
        plr[26] = 0;
        game->LastGot = 3;
        game->CurtainTrigger = 1;
        game->Curtains(-1);
        benchmark::DoNotOptimize(Sprtup);
    }
    state.counters["commands"] = (double)Sprtup;
}
BENCHMARK(BackdropAndCurtains)->Unit(benchmark::kMicrosecond);

static void EndScreen(benchmark::State& state) {
    MyGame* game = GameInLevel();
    for (auto _ : state) {
        Sprtup = 0;
        VELK_EndofGame = 49;   // curtains shut, both words at rest
        VELK_EndReason = 5;
        game->GameOver_Tuvet();
        benchmark::DoNotOptimize(Sprtup);
    }
    state.counters["commands"] = (double)Sprtup;
}
BENCHMARK(EndScreen)->Unit(benchmark::kMicrosecond);
