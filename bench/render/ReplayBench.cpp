// The replay on the real renderer at 800 x 600 under Xvfb: 4999 mixed commands (mostly
// 32-pixel images from four sheets, some rectangles, ellipses and lines) through RenderWorld,
// and beside it the reference: the same list drawn the plain way, whole frames from the sheets
// as they are and 6 vertices a quad, as one draw call per texture run with every vertex
// computed beforehand. Below 1, the ratio of the two is what the renderer gains over
// perfect batching of plain geometry.
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "Velk.h"
#include "glfw/Glfw.h"

namespace {

constexpr int Sheets = 4;
constexpr int FirstSlot = 70;   // slots from 70 read "common/"

struct Run {
    unsigned texture;
    int blend;
    std::vector<float> xyuv;
    std::vector<uint32_t> rgba;
};
std::vector<Run> reference;
unsigned plain[Sheets];   // the sheets as they are, for the reference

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
        plain[s] = I_PlainTexture(256, 256, pixels.data());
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

uint32_t Pack(const float* f) {
    auto b = [](float v) { return (uint32_t)(v < 0 ? 0 : v > 255 ? 255 : (int)(v + 0.5f)); };
    return b(f[1]) | b(f[2]) << 8 | b(f[3]) << 16 | b(f[0] * 255.0f) << 24;
}

Run& RunFor(unsigned texture) {
    if (reference.empty() || (texture && reference.back().texture != texture)) reference.push_back(Run{texture, 0, {}, {}});
    return reference.back();
}

void Vertex(Run& run, float x, float y, float u, float v, uint32_t colour) {
    run.xyuv.insert(run.xyuv.end(), {x, y, u, v});
    run.rgba.push_back(colour);
}

// The same list as vertices grouped by texture, computed once (scale 1 at 800 x 600).
void BuildReference() {
    reference.clear();
    Run& clear = RunFor(0);
    const uint32_t black = 0xff000000u;
    const float box[6][2] = {{-128, -128}, {928, -128}, {928, 728}, {-128, -128}, {928, 728}, {-128, 728}};
    for (auto& p : box) Vertex(clear, p[0], p[1], 0.5f, 0.5f, black);
    for (int i = 0; i < Bufferup; i++) {
        const float* f = &VELK_Buffer[i * CMD_FLOATS];
        uint32_t colour = Pack(f);
        int kind = (int)f[9];
        const I_Atlas& current = I_AtlasOf(reference.back().texture);
        float wu = current.whiteU, wv = current.whiteV;
        if (kind == CMD_IMAGE) {
            int slot = (int)f[10];
            const Image* image = VELK_Img[slot];
            Run& run = RunFor(plain[slot - FirstSlot]);
            // The frame's corners in the sheet, which has one white row below it.
            float tw = (float)image->sheetW, th = (float)(image->sheetH + 1);
            float u0 = (float)image->FrameX((int)f[13]) / tw, v0 = (float)image->FrameY((int)f[13]) / th;
            float u1 = u0 + (float)image->frameW / tw, v1 = v0 + (float)image->frameH / th;
            float r = f[6] * 0.017453292f, c = std::cos(r), s = std::sin(r);
            float hx = image->handleX, hy = image->handleY, w = (float)image->frameW, h = (float)image->frameH;
            float lx[4] = {-hx, w - hx, w - hx, -hx}, ly[4] = {-hy, -hy, h - hy, h - hy};
            float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int k : order)
                Vertex(run, f[11] + lx[k] * f[4] * c + ly[k] * f[5] * s, f[12] - lx[k] * f[4] * s + ly[k] * f[5] * c,
                       us[k], vs[k], colour);
        } else if (kind == CMD_RECT) {
            Run& run = reference.back();
            float x0 = f[11], y0 = f[12], x1 = f[11] + f[13], y1 = f[12] + f[14];
            const float pts[6][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
            for (auto& p : pts) Vertex(run, p[0], p[1], wu, wv, colour);
        } else if (kind == CMD_OVAL) {
            Run& run = reference.back();
            float a = f[13] * 0.5f, b = f[14] * 0.5f, cx = f[11] + a, cy = f[12] + b;
            int n = (int)(4.5f * std::sqrt(std::fmax(std::fabs(a), std::fabs(b)))) + 4;
            if (n < 8) n = 8;
            for (int k = 0; k < n; k++) {
                float t0 = 6.2831853f * k / n, t1 = 6.2831853f * (k + 1) / n;
                Vertex(run, cx, cy, wu, wv, colour);
                Vertex(run, cx + a * std::cos(t0), cy + b * std::sin(t0), wu, wv, colour);
                Vertex(run, cx + a * std::cos(t1), cy + b * std::sin(t1), wu, wv, colour);
            }
        } else if (kind == CMD_LINE) {
            Run& run = reference.back();
            float dx = f[13] - f[11], dy = f[14] - f[12], len = std::hypot(dx, dy);
            float nx = len > 0 ? -dy / len * 0.5f : 0, ny = len > 0 ? dx / len * 0.5f : 0.5f;
            const float pts[6][2] = {{f[11] + nx, f[12] + ny}, {f[13] + nx, f[14] + ny}, {f[13] - nx, f[14] - ny},
                                     {f[11] + nx, f[12] + ny}, {f[13] - nx, f[14] - ny}, {f[11] - nx, f[12] - ny}};
            for (auto& p : pts) Vertex(run, p[0], p[1], wu, wv, colour);
        }
    }
}

bool Ready() {
    static int ready = -1;
    if (ready >= 0) return ready == 1;
    ready = 0;
    char name[] = "/tmp/driftmoor-bench-XXXXXX";
    if (!mkdtemp(name) || !I_OpenWindow(800, 600)) return false;
    MakeSheets(name);
    I_SetDataFolder(name);
    for (int s = 0; s < Sheets; s++) LoadImg(FirstSlot + s, "sheet" + String(s), 32, 32, 64);
    std::system((std::string("rm -rf '") + name + "'").c_str());
    for (int s = 0; s < Sheets; s++)
        if (!VELK_Img[FirstSlot + s]) return false;
    VELK_DrawStyle[14] = 1;   // opaque black clear
    RecordList();
    BuildReference();
    ready = 1;
    return true;
}

void DrawReplay() {
    I_BeginRender();
    RenderWorld(800);
    I_EndRender();
    I_FinishRender();
}

void DrawReference() {
    I_BeginRender();
    for (const Run& run : reference)
        I_DrawTriangles(run.texture, run.blend, run.xyuv.data(), run.rgba.data(), (int)run.rgba.size());
    I_EndRender();
    I_FinishRender();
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
    for (auto _ : state) DrawReference();
    state.counters["drawCalls"] = (double)reference.size();
}

// Both paths in turn within each iteration, so a busy machine slows both alike, and in
// alternating order, as the first draw after a finish pays more: the time shown is the
// replay's, the counters give the reference's and the ratio.
void ReplayAgainstReference(benchmark::State& state) {
    if (!Ready()) {
        state.SkipWithError("no window");
        return;
    }
    double replay = 0, ref = 0;
    bool replayFirst = true;
    for (auto _ : state) {
        double t0 = I_Seconds();
        if (replayFirst) DrawReplay();
        else DrawReference();
        double t1 = I_Seconds();
        if (replayFirst) DrawReference();
        else DrawReplay();
        double t2 = I_Seconds();
        double replayTime = replayFirst ? t1 - t0 : t2 - t1;
        replay += replayTime;
        ref += replayFirst ? t2 - t1 : t1 - t0;
        state.SetIterationTime(replayTime);
        replayFirst = !replayFirst;
    }
    state.counters["reference_ms"] = ref * 1000.0 / (double)state.iterations();
    state.counters["ratio"] = ref > 0 ? replay / ref : 0;
}

}  // namespace

BENCHMARK(Replay4999)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(ReferenceOneCallPerTextureRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(ReplayAgainstReference)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

BENCHMARK_MAIN();
