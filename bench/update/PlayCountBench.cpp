// A fixed number of updates of play on one level (recording included), after a warm-up, with
// the Tuvet and the camera in the middle of the course: the time, draw commands and
// allocations of one update, and, under callgrind with instrumentation off at the start
// (scripts/callgrind.sh), its instructions, since client requests bracket exactly the counted
// updates. Every level runs, so the busiest one shows itself.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>
#include <cstdio>
#include <cstdlib>
#include <new>
#include "Headless.h"
#include "MyGame.h"

static bool counting = false;
static long allocations = 0;

// Not inlined, no more than the deletes: the optimiser would otherwise see a free of what
// malloc returned through operator new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (counting) allocations++;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int WARM_UP = 120;    // the opening curtains' tune started, every hazard swinging
constexpr int COUNTED = 1000;

// As a player would meet it, but never ending: a hit starts no level end and no rebuild.
void PlayStep(MyGame* game, float mid) {
    game->CurtainTrigger = 0;
    plr[17] = 0;
    plr[1] = mid;
    scrx = aimx = mid - 108;
    game->OnUpdate();
}

void PlayUpdateCounted(benchmark::State& state) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    HL_Reset();
    HL_Create();
    while (VELK_Loader > 0) HL_Step(1);
    MyGame* game = TheGame;
    const int level = (int)state.range(0);
    game->LevIDT = level;
    Goto(11, level);
    game->OnUpdate();
    plr[16] = -256;
    const float mid = (float)jscrw + 140 * plr[71] / 2;
    for (int u = 0; u < WARM_UP; u++) PlayStep(game, mid);
    HL_AudioCalls.reserve(HL_AudioCalls.size() + 64 * (size_t)COUNTED);   // the test backend's own log
    long commands = 0;
    allocations = 0;
    counting = true;
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        PlayStep(game, mid);
        commands += Bufferup;
    }
    char part[32];
    std::snprintf(part, sizeof part, "level %d", level);
    CALLGRIND_DUMP_STATS_AT(part);   // one profile part per level
    CALLGRIND_STOP_INSTRUMENTATION;
    counting = false;
    state.counters["commands"] = (double)commands / (double)state.iterations();
    state.counters["allocations"] = (double)allocations;
    int hazards = 0;
    for (int n = 0; n < (int)plr[71]; n++) hazards += grid[n * 10] != 0 ? 1 : 0;
    state.counters["hazards"] = hazards;
}

}  // namespace

BENCHMARK(PlayUpdateCounted)->DenseRange(1, 25)->Iterations(COUNTED)->Unit(benchmark::kMicrosecond);
