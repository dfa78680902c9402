// The saved state text: a Save of all 10534 fields (as after every graded level) and the
// Load of such a text at start-up, on the headless backend's in-memory store.
#include <benchmark/benchmark.h>
#include "Headless.h"
#include "Velk.h"

static void Played() {
    VELK_GameNum = 543;
    for (int k = 0; k < 201; k++) VELK_Set[k] = k % 11;
    for (int n = 0; n < 10000; n++) VELK_Score[n] = n < 26 ? 1 + n % 5 : 0;
    VELK_Score[0] = 71;
    VELK_UserIDA = 20240101;
    VELK_UserIDB = 93015123;
}

static void SaveAllFields(benchmark::State& state) {
    Played();
    for (auto _ : state) {
        Save();
        benchmark::DoNotOptimize(HL_SavedState.data());
    }
    state.counters["bytes"] = (double)HL_SavedState.size();
}
BENCHMARK(SaveAllFields)->Unit(benchmark::kMicrosecond);

static void LoadAllFields(benchmark::State& state) {
    Played();
    Save();
    for (auto _ : state) {
        VELK_UserIDB = 0;
        Load();
        benchmark::DoNotOptimize(VELK_Score[0]);
    }
}
BENCHMARK(LoadAllFields)->Unit(benchmark::kMicrosecond);
