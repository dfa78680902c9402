// The benchmarks' reference path and timing, shared by the replay benchmarks of the real
// renderer (800 x 600 under Xvfb, scale 1).
#pragma once
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>
#include "glfw/Glfw.h"

// One draw call of the reference: vertices (x, y, u, v each, colour per vertex) with a texture.
struct RefRun {
    unsigned texture;
    int blend;
    std::vector<float> xyuv;
    std::vector<uint32_t> rgba;
};

bool OpenBenchWindow();   // the one 800 x 600 window, opened on first use
// The handed-over list (VELK_Buffer) as reference runs: images from the plain texture of their
// slot, shapes with the white texel of the run they fall in, the clear in black.
void BuildReference(const unsigned plainBySlot[100], std::vector<RefRun>& reference);
void DrawReplay();        // RenderWorld(800) of the handed-over list, to the end of drawing
void DrawReference(const std::vector<RefRun>& reference);
// Both paths in turn within each iteration, so a busy machine slows both alike, and in
// alternating order, as the first draw after a finish pays more: the time shown is the
// replay's, the counters give the reference's and the ratio.
void ReplayAgainstReference(benchmark::State& state, const std::vector<RefRun>& reference);
