// The update side of the deferred drawing on the headless backend: recording a full list of
// 5001 mixed commands and handing it over with Buffer.
#include <benchmark/benchmark.h>
#include "Velk.h"

static void RecordAndHandOver(benchmark::State& state) {
    for (int slot = 1; slot <= 4; slot++) VELK_ImgD[slot] = 64;
    for (auto _ : state) {
        Sprtup = 0;
        ResetDraw();
        for (int i = 0; i <= CMD_LASTSLOT; i++) {
            float x = (float)(i * 37 % 800), y = (float)(i * 53 % 600);
            switch (i % 10) {
            case 0: SetCol(255, 128, 0, 0.5f); Rect(x, y, 20, 12, 1, 1); break;
            case 1: SetCol(0, 200, 255, 1); Oval(x, y, 24, 24, 1, 1); break;
            case 2: SetCol(255, 255, 255, 1); Line(x, y, x + 40, y + 10); break;
            case 3: SetRot((float)(i % 360)); DrawImg(1 + i % 4, x, y, i); SetRot(0); break;
            default: DrawImg(1 + i % 4, x, y, i); break;
            }
        }
        Buffer();
        benchmark::DoNotOptimize(Bufferup);
    }
    state.counters["commands"] = (double)Bufferup;
}
BENCHMARK(RecordAndHandOver)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
