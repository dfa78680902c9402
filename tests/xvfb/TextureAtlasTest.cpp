// Pictures as textures on the real renderer: frames cut to their visible box and packed draw
// exactly as whole frames from the plain sheet would, take a fraction of the memory, and the
// replay of a frame allocates nothing.
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>
#include "XvfbSupport.h"
#include "Velk.h"

// Every allocation in this test program is counted while `counting` is set. The whole family
// of operators is replaced, as the OpenGL driver's compiler in this process uses them all;
// each pairs malloc with free. (The optimiser pairs the library's new with our free when it
// inlines, hence the pragma.)
static bool counting = false;
static long allocations = 0;

static void* Allocate(std::size_t size, std::size_t align) {
    if (counting) allocations++;
    if (size == 0) size = 1;
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (size + align - 1) / align * align)
                                                : std::malloc(size);
    return p;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = Allocate(size, 0)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = Allocate(size, (std::size_t)align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return Allocate(size, (std::size_t)align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return Allocate(size, (std::size_t)align);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using Texel = std::function<void(int x, int y, uint8_t* rgba)>;

// A w x h picture with alpha, written as a PNG and kept in memory for the plain texture.
std::vector<uint8_t> WriteSheet(const std::string& path, int w, int h, const Texel& texel) {
    std::vector<uint8_t> pixels((size_t)w * h * 4, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) texel(x, y, &pixels[((size_t)y * w + x) * 4]);
    EXPECT_TRUE(I_WritePng(path, w, h, 4, pixels.data()));
    return pixels;
}

void Set(uint8_t* p, int r, int g, int b, int a) {
    p[0] = (uint8_t)r;
    p[1] = (uint8_t)g;
    p[2] = (uint8_t)b;
    p[3] = (uint8_t)a;
}

// Eight 32 x 32 frames, four across: a small block off centre, a wholly clear frame, a full
// frame, one corner texel, a half-clear diagonal, soft alpha, a ring and a frame clear but
// for its edge column.
void Sprites(int x, int y, uint8_t* p) {
    int f = x / 32 + 4 * (y / 32), fx = x % 32, fy = y % 32;
    switch (f) {
    case 0:
        if (fx >= 3 && fx < 13 && fy >= 20 && fy < 26) Set(p, 200, 40, 10 * fx, 255);
        break;
    case 2: Set(p, 8 * fx, 8 * fy, 100, 255); break;
    case 3:
        if (fx == 31 && fy == 31) Set(p, 0, 255, 0, 255);
        break;
    case 4:
        if (fx >= fy) Set(p, 250, 250, 0, 128 + 4 * fx - 4 * fy);
        break;
    case 5: Set(p, 30, 200, 220, 8 * fx); break;
    case 6: {
        int d = (fx - 16) * (fx - 16) + (fy - 16) * (fy - 16);
        if (d > 64 && d < 196) Set(p, 255, 128, 64, 255);
        break;
    }
    case 7:
        if (fx == 0) Set(p, 90, 90, 255, 200);
        break;
    default: break;
    }
}

// White wherever it shows, soft edges: kept as alpha alone.
void Glow(int x, int y, uint8_t* p) {
    int dx = x % 32 - 16, dy = y % 32 - 16, d = dx * dx + dy * dy;
    if (d < 225) Set(p, 255, 255, 255, 255 - d);
    else Set(p, 40, 90, 200, 0);   // a colour under clear texels never shows
}

class Atlas : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override {
        folder = MakeScratchFolder();
        ASSERT_EQ(std::system(("mkdir -p '" + folder + "/common'").c_str()), 0);
        I_SetDataFolder(folder);
        ASSERT_TRUE(I_OpenWindow(800, 600));
    }
    void TearDown() override {
        I_CloseWindow();
        RemoveFolder(folder);
    }
};

struct Draw {
    int frame;
    float x, y, rotation, scaleX, scaleY;
    float r, g, b, a;
    int blend;
};

// Whole-frame quads from the plain sheet, as the renderer once drew every image.
void DrawPlain(unsigned texture, const Image* image, const Draw& d) {
    float tw = (float)image->sheetW, th = (float)(image->sheetH + 1);
    float u0 = (float)image->FrameX(d.frame) / tw, v0 = (float)image->FrameY(d.frame) / th;
    float u1 = u0 + (float)image->frameW / tw, v1 = v0 + (float)image->frameH / th;
    float c = 1, s = 0;
    if (d.rotation != 0) {
        float r = d.rotation * 0.017453292519943295f;
        c = std::cos(r);
        s = std::sin(r);
    }
    float ax = c * d.scaleX, ay = -s * d.scaleX, bx = s * d.scaleY, by = c * d.scaleY;
    float x0 = -image->handleX, y0 = -image->handleY;
    float x1 = x0 + (float)image->frameW, y1 = y0 + (float)image->frameH;
    const float px[4] = {x0, x1, x1, x0}, py[4] = {y0, y0, y1, y1}, pu[4] = {u0, u1, u1, u0}, pv[4] = {v0, v0, v1, v1};
    float xyuv[24];
    uint32_t rgba[6];
    const int order[6] = {0, 1, 2, 0, 2, 3};
    auto byte = [](float v) { return (uint32_t)(v + 0.5f); };
    uint32_t colour = byte(d.r) | byte(d.g) << 8 | byte(d.b) << 16 | byte(d.a * 255.0f) << 24;
    for (int k = 0; k < 6; k++) {
        int i = order[k];
        xyuv[4 * k] = d.x + ax * px[i] + bx * py[i];
        xyuv[4 * k + 1] = d.y + ay * px[i] + by * py[i];
        xyuv[4 * k + 2] = pu[i];
        xyuv[4 * k + 3] = pv[i];
        rgba[k] = colour;
    }
    I_DrawTriangles(texture, d.blend, xyuv, rgba, 6);
}

// A background with detail for blending to show on.
void Backdrop() {
    for (int i = 0; i < 20; i++) {
        SetColor((float)(i * 12), (float)(255 - i * 12), (float)(i * 5 % 256));
        DrawRect((float)(i * 40), 0, 40, 600);
    }
    SetColor(255, 255, 255);
}

// The same draws through the renderer and through the plain path give the same screen.
void ExpectSameAsPlain(const Image* image, unsigned plain, const std::vector<Draw>& draws) {
    I_BeginRender();
    Backdrop();
    for (const Draw& d : draws) {
        SetBlend(d.blend);
        SetColor(d.r, d.g, d.b);
        SetAlpha(d.a);
        DrawImage(image, d.x, d.y, d.rotation, d.scaleX, d.scaleY, d.frame);
    }
    I_EndRender();
    Screen atlas;
    atlas.Read();
    I_BeginRender();
    Backdrop();
    for (const Draw& d : draws) DrawPlain(plain, image, d);
    I_EndRender();
    Screen whole;
    whole.Read();
    ASSERT_EQ(atlas.rgb.size(), whole.rgb.size());
    long differing = 0;
    for (size_t i = 0; i < atlas.rgb.size(); i += 3)
        differing += atlas.rgb[i] != whole.rgb[i] || atlas.rgb[i + 1] != whole.rgb[i + 1] || atlas.rgb[i + 2] != whole.rgb[i + 2];
    EXPECT_EQ(differing, 0);
}

// Every frame at whole-pixel places, at 1:1 and whole scales, turned by quarter turns, tinted,
// half transparent and added: the cases where nearest sampling is exact.
std::vector<Draw> EveryFrameEveryWay(int frames) {
    std::vector<Draw> draws;
    const float scales[][2] = {{1, 1}, {2, 2}, {3, 1}, {1, 2}};
    int n = 0;
    for (int f = 0; f < frames; f++)
        for (int turn = 0; turn < 4; turn++)
            for (const auto& k : scales) {
                float x = (float)(60 + (n % 12) * 60), y = (float)(50 + (n / 12) * 45 % 520);
                draws.push_back({f, x, y, 90.0f * (float)turn, k[0], k[1], 255, n % 3 ? 255.0f : 120.0f, 255,
                                 n % 5 ? 1.0f : 0.5f, n % 7 == 3 ? 1 : 0});
                n++;
            }
    return draws;
}

}  // namespace

TEST_F(Atlas, PackedFramesDrawExactlyAsWholeFramesFromThePlainSheet) {
    std::vector<uint8_t> pixels = WriteSheet(folder + "/common/sprites.png", 128, 64, Sprites);
    for (int flags : {1, 0}) {   // handle at the centre, then at the top-left corner
        Image* image = LoadImage("common/sprites.png", 32, 32, 8, flags);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(ImageFrames(image), 8);   // sizes stay known without the pixels
        EXPECT_EQ(ImageFrameWidth(image), 32);
        EXPECT_EQ(ImageFrameHeight(image), 32);
        EXPECT_TRUE(image->rgba.empty());
        unsigned plain = I_PlainTexture(128, 64, pixels.data());
        ExpectSameAsPlain(image, plain, EveryFrameEveryWay(8));
    }
}

TEST_F(Atlas, WhitePictureKeepsOnlyItsAlphaAndDrawsTheSame) {
    std::vector<uint8_t> pixels = WriteSheet(folder + "/common/glow.png", 128, 32, Glow);
    Image* image = LoadImage("common/glow.png", 32, 32, 4, 1);
    ASSERT_NE(image, nullptr);
    unsigned plain = I_PlainTexture(128, 32, pixels.data());
    EXPECT_LT(I_TextureBytes(image->texture), I_TextureBytes(plain) / 4 + 128);
    ExpectSameAsPlain(image, plain, EveryFrameEveryWay(4));
    // Shapes batched with it still take a solid colour from its white texel.
    I_BeginRender();
    DrawImage(image, 100, 100, 0, 1, 1, 0);
    SetColor(10, 200, 30);
    DrawRect(300, 300, 20, 20);
    I_EndRender();
    EXPECT_EQ(I_DrawCalls(), 1);
    Screen s;
    s.Read();
    EXPECT_TRUE(Near(s.At(310, 310), {10, 200, 30}, 0));
}

TEST_F(Atlas, ClearBordersAreNotStored) {
    // Sixteen 64 x 64 frames, each a 10 x 10 dot: packed into a strip.
    auto dots = [](int x, int y, uint8_t* p) {
        if (x % 64 >= 20 && x % 64 < 30 && y % 64 >= 40 && y % 64 < 50) Set(p, x, y, 200, 255);
    };
    std::vector<uint8_t> sparse = WriteSheet(folder + "/common/dots.png", 256, 256, dots);
    Image* dotted = LoadImage("common/dots.png", 64, 64, 16, 1);
    ASSERT_NE(dotted, nullptr);
    long plainBytes = 256L * 257 * 4;
    EXPECT_LE(I_TextureBytes(dotted->texture), plainBytes / 8);
    unsigned plain = I_PlainTexture(256, 256, sparse.data());
    ExpectSameAsPlain(dotted, plain, EveryFrameEveryWay(16));
    // A sheet with nothing to cut away stays as it is.
    auto full = [](int x, int y, uint8_t* p) { Set(p, x, y, 7, 255); };
    WriteSheet(folder + "/common/full.png", 256, 256, full);
    Image* solid = LoadImage("common/full.png", 64, 64, 16, 1);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(I_TextureBytes(solid->texture), plainBytes);
}

TEST_F(Atlas, ReplayOfABusyListAllocatesNothing) {
    WriteSheet(folder + "/common/sprites.png", 128, 64, Sprites);
    LoadImg(70, "sprites", 32, 32, 8);
    ASSERT_NE(VELK_Img[70], nullptr);
    Sprtup = 0;
    ResetDraw();
    for (int i = 0; Sprtup < CMD_REPLAYMAX; i++) {
        SetCol((float)(i % 256), 128, 255, i % 4 ? 1.0f : 0.5f);
        SetRot((float)(i % 360));
        if (i % 5 == 0) Oval((float)(i % 800), (float)(i % 600), 30, 20, 0, 0);
        else if (i % 7 == 0) Line(0, 0, (float)(i % 800), (float)(i % 600));
        else DrawImg(70, (float)(i * 7 % 800), (float)(i * 13 % 600), i % 8);
        ResetDraw();
    }
    Buffer();
    I_BeginRender();
    RenderWorld(800);
    I_EndRender();
    allocations = 0;
    counting = true;
    for (int frame = 0; frame < 3; frame++) {
        I_BeginRender();
        RenderWorld(800);
        I_EndRender();
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
}
