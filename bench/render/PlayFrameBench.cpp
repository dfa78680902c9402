// The replay of a busy frame of play with the game's own pictures, beside the plain-way
// reference. Until the play loop draws its frames, the frame is recorded here the way play
// paints it, back to front, with the game's own stick, floor and ink calls: the sky, the haze,
// the large and the 31 small scenery pieces, every level object within the screen drawn by its
// kind (balls on strings, chains of links, pop-up puppets, crushers' 16 balls, the wheel, the
// windmill's 12 balls), the goal post, the floor and the Tuvet. Of the 25 levels and every
// camera place along each, the frame with the most commands is the one measured.
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <string>
#include "MyGame.h"
#include "Reference.h"

namespace {

std::vector<RefRun> reference;
unsigned plain[100];
int busiestLevel = 0;

struct Picture {
    int slot;
    const char* file;
    int size, frames;
};
// The pictures of play, as the loading screen loads them (art packs 1 and 2).
const Picture Pictures[] = {{51, "fuzz", 1024, 1},  {1, "tuvet", 512, 1},     {2, "spike", 512, 4},
                            {3, "elements", 256, 16}, {9, "goal", 512, 1},    {5, "small_001", 256, 16},
                            {6, "large_001", 512, 4}, {19, "small_002", 256, 16}};

float Sin(float degrees) { return std::sin(degrees * 0.017453292f); }
float Cos(float degrees) { return std::cos(degrees * 0.017453292f); }

// The backdrop: sky, three haze tiles, the large piece hanging and on its rod, the scenery.
void Backdrop(MyGame& game) {
    game.LevInk((int)plr[19], 1);
    SetCLSCol((int)VELK_DrawStyle[1], (int)VELK_DrawStyle[2], (int)VELK_DrawStyle[3], 1.0f);
    SetCol(255, 255, 255, 0.25f);
    SetSize(2, SAME_SIZE);
    for (int k = -1; k <= 1; k++) DrawImg(51, std::fmod(plr[11] + 2048.0f * (float)k - scrx * 0.3f, 6144.0f), plr[12], 0);
    ResetDraw();
    SetSize(0.5f, SAME_SIZE);
    game.DrawStick(6, (int)((float)jscrw * 0.75f), 64, 0, 1, -1);
    game.DrawStick(6, (int)(plr[18] - scrx * 0.5f), jscrh - 196, 3, 1, 1);
    ResetDraw();
    SetSize(0.75f, SAME_SIZE);
    for (int n = 0; n <= 30; n++) {
        const float* rec = &astar[n * 10];
        if (rec[0] > 0 && rec[0] < 16) game.DrawStick(5, (int)rec[1], (int)rec[2], (int)rec[0] - 1, 0.5f, -1);
    }
    ResetDraw();
}

// One level object as its kind draws it, at its starting phase.
void Object(MyGame& game, int n) {
    const float* row = &grid[n * 10];
    int kind = (int)row[0], size = (int)row[2];
    float sx = (float)(jscrw + 140 * n) - scrx, cy = row[2] * 16, phase = row[1], G = (float)(jscrh - 108);
    if (sx < -300 || sx > (float)jscrw + 300) return;
    ResetDraw();
    switch (kind) {
    case 1:
    case 2: {
        SetSize(0.25f, SAME_SIZE);
        SetRot(row[5]);
        float h = kind == 1 ? Cos(phase) * cy + cy : std::fabs(2 * Cos(phase) * cy);
        game.DrawStick(2, (int)sx, (int)(G - h), n % 4, 1, -1);
        break;
    }
    case 3:
    case 5: {
        SetSize(0.25f, SAME_SIZE);
        game.DrawStick(3, (int)sx, (int)(G - cy), 0, 1, -1);
        float swing = kind == 3 ? phase : Sin(phase) * 90;
        for (int m = 1; m <= size; m++) {
            float t = swing - row[3] * (float)(size - m);
            SetRot(t + 90);
            DrawImg(3, sx + Sin(t) * 16 * (float)m, G - cy + Cos(t) * 16 * (float)m, 1);
        }
        SetRot(row[5]);
        game.DrawStick(2, (int)(sx + Sin(swing) * cy), (int)(G - cy + cy * Cos(swing)), n % 4, 1, -1);
        break;
    }
    case 4: {
        SetSize(1, SAME_SIZE);
        game.DrawStick(3, (int)sx, (int)((float)jscrh - 16 - Sin(90) * 160), 4 + n % 3, 1, 1);
        break;
    }
    case 6: {
        float d = 320 - (Cos(phase) * 700 + 8);
        d = (d < -60 ? -60 : d) + 60;
        for (int k = 0; k < 16; k++) {
            SetSize(0.125f, SAME_SIZE);
            float y = G - d - 32 * (float)k;
            if (k == 0) game.DrawStick(2, (int)sx, (int)y, (n + k) % 4, 1, -1);
            else DrawImg(2, sx, y, (n + k) % 4);
        }
        break;
    }
    case 7: {
        SetSize(0.75f, SAME_SIZE);
        SetRot(row[5]);
        game.DrawStick(3, (int)sx, (int)(G - 86), 2, 1, -1);
        break;
    }
    case 8: {
        for (int a = 0; a <= 3; a++) {
            for (int r = 1; r <= 3; r++) {
                SetSize(0.15f, SAME_SIZE);
                SetRot(phase + 10 * (float)(a * r));
                float t = 90 * (float)a - phase;
                game.DrawStick(2, (int)(sx + Sin(t) * 64 * (float)r), (int)(G - 192 - Cos(t) * 64 * (float)r),
                               (n + a + r) % 4, 1, -1);
            }
        }
        break;
    }
    default: break;
    }
    ResetDraw();
}

// The frame of play at camera place x, handed over for the replay.
void RecordFrame(MyGame& game, float x) {
    Sprtup = 0;
    ResetDraw();
    scrx = x;
    Backdrop(game);
    for (int n = 0; n <= (int)plr[71]; n++) Object(game, n);
    SetSize(0.5f, SAME_SIZE);
    game.DrawStick(9, (int)((float)(jscrw + 140 * ((int)plr[71] + 1)) - scrx), jscrh - 230, 0, 1, -1);
    ResetDraw();
    game.DrawFloor();
    ResetDraw();
    SetSize(0.25f, SAME_SIZE);
    game.DrawStick(1, 200, jscrh - 160, 0, 1, -1);
    ResetDraw();
    Buffer();
}

bool Ready() {
    static int ready = -1;
    if (ready >= 0) return ready == 1;
    ready = 0;
    char home[] = "/tmp/driftmoor-bench-XXXXXX";   // the level build saves progress: keep it here
    if (!mkdtemp(home) || !OpenBenchWindow()) return false;
    setenv("XDG_DATA_HOME", home, 1);
    I_SetDataFolder(DRIFTMOOR_DATA);
    Main();
    MyGame& game = *TheGame;
    SetGameNumber(543);
    game.PackLoadA = game.PackLoadB = 1;
    for (const Picture& p : Pictures) {
        LoadImg(p.slot, p.file, p.size, p.size, p.frames);
        Image sheet;
        if (!VELK_Img[p.slot] ||
            !I_DecodeImage(DRIFTMOOR_DATA "/543/" + std::string(p.file) + ".png", p.size, p.size, p.frames, 1, sheet))
            return false;
        plain[p.slot] = I_PlainTexture(sheet.sheetW, sheet.sheetH, sheet.rgba.data());
    }
    jscrw = 800;
    jscrh = 600;
    int most = 0;
    float busiestX = 0;
    for (int level = 1; level <= 25; level++) {
        game.LevIDT = level;
        game.GetLev();
        for (float x = 0; x <= plr[71] * 140 + (float)jscrw; x += 70) {
            RecordFrame(game, x);
            if (Bufferup > most) {
                most = Bufferup;
                busiestLevel = level;
                busiestX = x;
            }
        }
    }
    game.LevIDT = busiestLevel;
    game.GetLev();
    RecordFrame(game, busiestX);
    std::system((std::string("rm -rf '") + home + "'").c_str());
    BuildReference(plain, reference);
    ready = 1;
    return true;
}

void PlayFrameAgainstReference(benchmark::State& state) {
    if (!Ready()) {
        state.SkipWithError("no window or no game data");
        return;
    }
    ReplayAgainstReference(state, reference);
    state.counters["level"] = busiestLevel;
}

}  // namespace

BENCHMARK(PlayFrameAgainstReference)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
