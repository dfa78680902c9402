// The replay on the real renderer at 800 x 600 under Xvfb: 4999 mixed commands (mostly
// 32-pixel images from four sheets, some rectangles, ellipses and lines) through RenderWorld,
// and beside it the reference: the same list drawn the plain way, whole frames from the sheets
// as they are and 6 vertices a quad, as one draw call per texture run with every vertex
// computed beforehand. Below 1, the ratio of the two is what the renderer gains over
// perfect batching of plain geometry. Last, what a render of a still picture costs instead.
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "Reference.h"
#include "Velk.h"

namespace {

constexpr int Sheets = 4;
constexpr int FirstSlot = 70;   // slots from 70 read "common/"

std::vector<RefRun> reference;
unsigned plain[100];   // by slot: the sheets as they are, for the reference

unsigned lcg = 12345;
int Next(int n) {
    lcg = lcg * 1103515245u + 12345u;
    return (int)((lcg >> 8) % (unsigned)n);
}

// Each sheet as a PNG for LoadImg and as a plain texture for the reference.
void MakeSheets(const std::string& folder) {
    std::system(("mkdir -p '" + folder + "/common'").c_str());
    std::vector<uint8_t> pixels(256 * 256 * 4);
    for (int s = 0; s < Sheets; s++) {
        for (int y = 0; y < 256; y++) {
            for (int x = 0; x < 256; x++) {
                uint8_t* p = &pixels[((size_t)y * 256 + x) * 4];
                int dx = x % 32 - 16, dy = y % 32 - 16;
                bool inside = dx * dx + dy * dy < 196;   // round sprites with transparent corners
                p[0] = (uint8_t)(x * (s + 1));
                p[1] = (uint8_t)(y * 3);
                p[2] = (uint8_t)(64 * s + 32);
                p[3] = inside ? 255 : 0;
            }
        }
        I_WritePng(folder + "/common/sheet" + std::to_string(s) + ".png", 256, 256, 4, pixels.data());
        plain[FirstSlot + s] = I_PlainTexture(256, 256, pixels.data());
    }
}

// 4999 commands: runs of images from one sheet, with shapes between them.
void RecordList() {
    Sprtup = 0;
    ResetDraw();
    int sheet = 0, runLeft = 0;
    while (Sprtup < CMD_REPLAYMAX) {
        if (runLeft == 0) {
            sheet = Next(Sheets);
            runLeft = 20 + Next(80);
        }
        runLeft--;
        float x = (float)Next(800), y = (float)Next(600);
        int kind = Next(100);
        if (kind < 85) {
            SetCol(255, 255, 255, kind < 10 ? 0.5f : 1.0f);
            SetRot(kind < 20 ? (float)Next(360) : 0);
            DrawImg(FirstSlot + sheet, x, y, Next(64));
        } else if (kind < 92) {
            SetCol((float)Next(256), (float)Next(256), (float)Next(256), 1);
            Rect(x, y, 8 + (float)Next(40), 8 + (float)Next(40), 0, 0);
        } else if (kind < 96) {
            SetCol((float)Next(256), (float)Next(256), (float)Next(256), 0.75f);
            Oval(x, y, 8 + (float)Next(40), 8 + (float)Next(40), 0, 0);
        } else {
            SetCol((float)Next(256), (float)Next(256), (float)Next(256), 1);
            Line(x, y, x + (float)Next(100) - 50, y + (float)Next(100) - 50);
        }
        ResetDraw();
    }
    Buffer();
}

bool Ready() {
    static int ready = -1;
    if (ready >= 0) return ready == 1;
    ready = 0;
    char name[] = "/tmp/driftmoor-bench-XXXXXX";
    if (!mkdtemp(name) || !OpenBenchWindow()) return false;
    MakeSheets(name);
    I_SetDataFolder(name);
    for (int s = 0; s < Sheets; s++) LoadImg(FirstSlot + s, "sheet" + String(s), 32, 32, 64);
    std::system((std::string("rm -rf '") + name + "'").c_str());
    for (int s = 0; s < Sheets; s++)
        if (!VELK_Img[FirstSlot + s]) return false;
    VELK_DrawStyle[14] = 1;   // opaque black clear
    RecordList();
    BuildReference(plain, reference);
    ready = 1;
    return true;
}

void Replay4999(benchmark::State& state) {
    if (!Ready()) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) DrawReplay();
    state.counters["commands"] = (double)Bufferup;
    state.counters["drawCalls"] = (double)I_DrawCalls();
}

void ReferenceOneCallPerTextureRun(benchmark::State& state) {
    if (!Ready()) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) DrawReference(reference);
    state.counters["drawCalls"] = (double)reference.size();
}

void Replay4999AgainstReference(benchmark::State& state) {
    if (!Ready()) {
        state.SkipWithError("no window");
        return;
    }
    ReplayAgainstReference(state, reference);
}

// The loop's cost of a render whose picture is on screen already, against Replay4999: the full
// list replayed into the frame record and compared with the record on screen, nothing drawn.
void StillCheck4999(benchmark::State& state) {
    if (!Ready()) {
        state.SkipWithError("no window");
        return;
    }
    for (int i = 0; i < 2; i++) {   // as the loop's swaps leave it: this list on screen
        DrawReplay();
        I_FrameSwapped();
    }
    bool same = true;
    for (auto _ : state) {
        I_BeginRender();
        RenderWorld(800);
        same = I_FrameOnScreen() && same;
    }
    if (!same) state.SkipWithError("the list on screen did not compare equal");
    state.counters["commands"] = (double)Bufferup;
}

// The comparison alone, of a full list's record with the record on screen.
void StillCompare4999(benchmark::State& state) {
    if (!Ready()) {
        state.SkipWithError("no window");
        return;
    }
    for (int i = 0; i < 2; i++) {
        DrawReplay();
        I_FrameSwapped();
    }
    I_BeginRender();
    RenderWorld(800);
    for (auto _ : state) benchmark::DoNotOptimize(I_FrameOnScreen());
}

}  // namespace

BENCHMARK(Replay4999)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(ReferenceOneCallPerTextureRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(Replay4999AgainstReference)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(StillCheck4999)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(StillCompare4999)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

BENCHMARK_MAIN();
