// One update of play, recording included, on the busiest level of the game (level 23, the most
// draw commands of the 25) with the Tuvet and the camera in the middle of the course.
#include <benchmark/benchmark.h>
#include "Headless.h"
#include "MyGame.h"

static void PlayUpdate(benchmark::State& state) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Reset();
    HL_Create();
    while (VELK_Loader > 0) HL_Step(1);
    MyGame* game = TheGame;
    game->LevIDT = 23;
    Goto(11, 23);
    game->OnUpdate();
    plr[16] = -256;
    const float mid = (float)jscrw + 140 * plr[71] / 2;
    for (auto _ : state) {
        game->CurtainTrigger = 0;   // a hit must not start a level end and a rebuild
        plr[17] = 0;
        plr[1] = mid;
        scrx = aimx = mid - 108;
        game->OnUpdate();
        benchmark::DoNotOptimize(Bufferup);
    }
    state.counters["commands"] = (double)Bufferup;
}
BENCHMARK(PlayUpdate)->Unit(benchmark::kMicrosecond);
