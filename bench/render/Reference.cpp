// The benchmarks' reference path and timing, shared by the replay benchmarks: a handed-over
// command list drawn the plain way, whole frames from plain sheets and 6 vertices a quad, as
// one draw call per texture run with every vertex computed beforehand, and a timer that runs
// the replay and the reference in turn.
#include "Reference.h"
#include <cmath>
#include "Velk.h"

namespace {

// Packs a command's colour as four bytes, red lowest and alpha highest: f[1] to f[3] are red,
// green and blue on 0 to 255, f[0] is alpha on 0 to 1, each clamped and rounded. For f = {0.5,
// 255, 128, 0}, alpha 127.5 rounds to 128, giving 0x800080ff.
uint32_t Pack(const float* f) {
    auto b = [](float v) { return (uint32_t)(v < 0 ? 0 : v > 255 ? 255 : (int)(v + 0.5f)); };
    return b(f[1]) | b(f[2]) << 8 | b(f[3]) << 16 | b(f[0] * 255.0f) << 24;
}

// A new run starts only on an empty list or on a nonzero texture that differs from the last run's,
// so texture 0 and repeats of the same sheet extend the last run.
RefRun& RunFor(std::vector<RefRun>& reference, unsigned texture) {
    if (reference.empty() || (texture && reference.back().texture != texture)) reference.push_back(RefRun{texture, 0, {}, {}});
    return reference.back();
}

// Four floats per vertex go into xyuv and one colour into rgba, so rgba.size() is the vertex count
// that DrawReference passes.
void Vertex(RefRun& run, float x, float y, float u, float v, uint32_t colour) {
    run.xyuv.insert(run.xyuv.end(), {x, y, u, v});
    run.rgba.push_back(colour);
}

}  // namespace

void BuildReference(const unsigned plainBySlot[100], std::vector<RefRun>& reference) {
    reference.clear();
    // The first run is untextured and holds the black clear, a quad from -128 to 928 by -128 to
    // 728 that overhangs the 800 x 600 window on every side.
    RefRun& clear = RunFor(reference, 0);
    const uint32_t black = 0xff000000u;
    const float box[6][2] = {{-128, -128}, {928, -128}, {928, 728}, {-128, -128}, {928, 728}, {-128, 728}};
    for (auto& p : box) Vertex(clear, p[0], p[1], 0.5f, 0.5f, black);
    for (int i = 0; i < Bufferup; i++) {
        const float* f = &VELK_Buffer[i * CMD_FLOATS];
        uint32_t colour = Pack(f);
        int kind = (int)f[9];
        // Read before an image can open a new run, so a shape takes the white texel of the run it
        // is appended to.
        const I_Atlas& current = I_AtlasOf(reference.back().texture);
        float wu = current.whiteU, wv = current.whiteV;
        if (kind == CMD_IMAGE) {
            int slot = (int)f[10];
            const Image* image = VELK_Img[slot];
            RefRun& run = RunFor(reference, plainBySlot[slot]);
            // The frame's corners in the sheet, which has one white row below it.
            float tw = (float)image->sheetW, th = (float)(image->sheetH + 1);
            float u0 = (float)image->FrameX((int)f[13]) / tw, v0 = (float)image->FrameY((int)f[13]) / th;
            float u1 = u0 + (float)image->frameW / tw, v1 = v0 + (float)image->frameH / th;
            // Degrees to radians.
            float r = f[6] * 0.017453292f, c = std::cos(r), s = std::sin(r);
            float hx = image->handleX, hy = image->handleY, w = (float)image->frameW, h = (float)image->frameH;
            // Corners relative to the handle, then scaled by f[4] and f[5], rotated, and moved to
            // the position in f[11] and f[12].
            float lx[4] = {-hx, w - hx, w - hx, -hx}, ly[4] = {-hy, -hy, h - hy, h - hy};
            float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
            // Two triangles, 0-1-2 and 0-2-3, share the diagonal from corner 0 to corner 2.
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int k : order)
                Vertex(run, f[11] + lx[k] * f[4] * c + ly[k] * f[5] * s, f[12] - lx[k] * f[4] * s + ly[k] * f[5] * c,
                       us[k], vs[k], colour);
        } else if (kind == CMD_RECT) {
            RefRun& run = reference.back();
            float x0 = f[11], y0 = f[12], x1 = f[11] + f[13], y1 = f[12] + f[14];
            const float pts[6][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
            for (auto& p : pts) Vertex(run, p[0], p[1], wu, wv, colour);
        } else if (kind == CMD_OVAL) {
            RefRun& run = reference.back();
            float a = f[13] * 0.5f, b = f[14] * 0.5f, cx = f[11] + a, cy = f[12] + b;
            // The segment count grows with the square root of the larger radius: a 48-pixel oval
            // has a = 24, and 4.5 × 4.9 + 4 gives 26 triangles, or 78 vertices.
            int n = (int)(4.5f * std::sqrt(std::fmax(std::fabs(a), std::fabs(b)))) + 4;
            if (n < 8) n = 8;
            for (int k = 0; k < n; k++) {
                float t0 = 6.2831853f * k / n, t1 = 6.2831853f * (k + 1) / n;
                Vertex(run, cx, cy, wu, wv, colour);
                Vertex(run, cx + a * std::cos(t0), cy + b * std::sin(t0), wu, wv, colour);
                Vertex(run, cx + a * std::cos(t1), cy + b * std::sin(t1), wu, wv, colour);
            }
        } else if (kind == CMD_LINE) {
            RefRun& run = reference.back();
            float dx = f[13] - f[11], dy = f[14] - f[12], len = std::hypot(dx, dy);
            // A normal of half a pixel on each side makes the line one pixel wide; a zero-length
            // line avoids the division and offsets by 0.5 in y.
            float nx = len > 0 ? -dy / len * 0.5f : 0, ny = len > 0 ? dx / len * 0.5f : 0.5f;
            const float pts[6][2] = {{f[11] + nx, f[12] + ny}, {f[13] + nx, f[14] + ny}, {f[13] - nx, f[14] - ny},
                                     {f[11] + nx, f[12] + ny}, {f[13] - nx, f[14] - ny}, {f[11] - nx, f[12] - ny}};
            for (auto& p : pts) Vertex(run, p[0], p[1], wu, wv, colour);
        }
    }
}

bool OpenBenchWindow() {
    static int open = -1;
    // The result is kept, so a window that failed to open is not tried again.
    if (open < 0) open = I_OpenWindow(800, 600) ? 1 : 0;
    return open == 1;
}

void DrawReplay() {
    I_BeginRender();
    // The 800 passed to RenderWorld matches the width of the window.
    RenderWorld(800);
    I_EndRender();
    I_FinishRender();
}

void DrawReference(const std::vector<RefRun>& reference) {
    I_BeginRender();
    for (const RefRun& run : reference)
        I_DrawTriangles(run.texture, run.blend, run.xyuv.data(), run.rgba.data(), (int)run.rgba.size());
    I_EndRender();
    I_FinishRender();
}

// Replay time goes to the benchmark by SetIterationTime, and the reference time is kept only for
// the counters.
void ReplayAgainstReference(benchmark::State& state, const std::vector<RefRun>& reference) {
    double replay = 0, ref = 0;
    bool replayFirst = true;
    for (auto _ : state) {
        double t0 = I_Seconds();
        if (replayFirst) DrawReplay();
        else DrawReference(reference);
        double t1 = I_Seconds();
        if (replayFirst) DrawReference(reference);
        else DrawReplay();
        double t2 = I_Seconds();
        // Whichever path went first owns t1 - t0: with replayFirst set, the replay's time is t1 -
        // t0 and the reference's is t2 - t1.
        double replayTime = replayFirst ? t1 - t0 : t2 - t1;
        replay += replayTime;
        ref += replayFirst ? t2 - t1 : t1 - t0;
        state.SetIterationTime(replayTime);
        replayFirst = !replayFirst;
    }
    state.counters["reference_ms"] = ref * 1000.0 / (double)state.iterations();
    // The ratio is replay time over reference time, so below 1 the replay is faster; it is 0 when
    // no reference time was recorded.
    state.counters["ratio"] = ref > 0 ? replay / ref : 0;
    state.counters["commands"] = (double)Bufferup;
    state.counters["drawCalls"] = (double)I_DrawCalls();
}
