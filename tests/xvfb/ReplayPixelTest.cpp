// The replay on the real renderer (Mesa's software renderer under Xvfb): what the recorded
// commands put on screen, pixel by pixel, and how the batcher groups its draw calls.
#include "XvfbSupport.h"
#include "Velk.h"

namespace {

// A 64 x 32 sheet of two 32 x 32 frames, each in four coloured quadrants.
const Rgb Frame0[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
// Quadrants are indexed top-left, top-right, bottom-left, bottom-right, which is the order the
// formula in SetUp picks them in; Frame1 fills sheet columns 32 to 63.
const Rgb Frame1[4] = {{0, 255, 255}, {255, 0, 255}, {255, 255, 0}, {128, 128, 128}};
// Nothing in these tests clears to another colour, so a case expecting Black is a pixel that
// nothing was drawn on.
const Rgb Black = {0, 0, 0};

// Each test gets its own scratch data folder holding common/quads.png and an 800 x 600 window, and
// both are closed and removed afterwards.
class Replay : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override {
        folder = MakeScratchFolder();
        // WritePicture writes into this folder, so the test stops here if it could not be made.
        ASSERT_EQ(std::system(("mkdir -p '" + folder + "/common'").c_str()), 0);
        // For example, sheet pixel (40, 20) falls in Frame1 with index 2 + 0, which is yellow.
        WritePicture(folder + "/common/quads.png", 64, 32, [](int x, int y) {
            const Rgb* frame = x < 32 ? Frame0 : Frame1;
            return frame[(y >= 16 ? 2 : 0) + (x % 32 >= 16 ? 1 : 0)];
        });
        I_SetDataFolder(folder);
        ASSERT_TRUE(I_OpenWindow(800, 600));
        // Every pixel check assumes that device pixels equal window coordinates.
        ASSERT_EQ(DeviceWidth(), 800);
        ASSERT_EQ(DeviceHeight(), 600);
    }
    void TearDown() override {
        I_CloseWindow();
        RemoveFolder(folder);
    }
};

// A record with the current style, for the kinds that have no recording call of their own.
float* RawCommand(int kind) {
    // The record goes at slot Sprtup of VELK_Draw and takes the first 9 floats of the current
    // style; the rest are zeroed so the caller can fill its fields from 11 up.
    float* rec = &VELK_Draw[Sprtup * CMD_FLOATS];
    for (int i = 0; i < CMD_FLOATS; i++) rec[i] = i < 9 ? VELK_DrawStyle[i] : 0.0f;
    rec[9] = (float)kind;
    Sprtup++;
    return rec;
}

// The renderer reads the blend mode from field 11; the scene below uses 3 for additive and 0 to go
// back to alpha blending.
void BlendCommand(int mode) { RawCommand(CMD_BLEND)[11] = (float)mode; }

void RecordScene() {
    Sprtup = 0;
    ResetDraw();
    // Frame 1 doubled and turned 90 degrees counter-clockwise about its centre at (200, 150).
    SetSize(2, SAME_SIZE);
    SetRot(90);
    // At double size the 32-pixel frame covers x 168 to 231 about centre 200, so pixels 167 and
    // 232 stay black.
    DrawImg(70, 200, 150, 1);
    // Frame 0 as it is, centred on (600, 100).
    ResetDraw();
    DrawImg(70, 600, 100, 0);
    SetCol(255, 0, 0, 1);
    Rect(20, 20, 100, 50, 0, 0);
    SetCol(0, 255, 0, 1);
    Oval(400, 100, 120, 80, 0, 0);
    SetCol(0, 0, 255, 1);
    // Half-pixel y keeps the one-pixel line on row 300 alone.
    Line(20, 300.5f, 220, 300.5f);
    SetCol(255, 255, 0, 1);
    float* tri = RawCommand(CMD_TRIANGLE);
    const float corners[6] = {300, 300, 400, 300, 300, 400};
    // Fields 11 to 16 are the x, y pairs of the corners; (390, 390) lies past the side x + y =
    // 700.
    for (int i = 0; i < 6; i++) tri[11 + i] = corners[i];
    // Painter's order: the later square covers the earlier.
    SetCol(0, 0, 255, 1);
    Rect(20, 100, 60, 60, 0, 0);
    SetCol(255, 0, 0, 1);
    Rect(50, 130, 60, 60, 0, 0);
    // Alpha blending over white and over the black clear.
    SetCol(255, 255, 255, 1);
    Rect(600, 300, 100, 100, 0, 0);
    // Half red over white gives 255, 127.5 and 127.5, which round to (255, 128, 128); over the
    // black clear it gives (128, 0, 0).
    SetCol(255, 0, 0, 0.5f);
    Rect(600, 300, 50, 100, 0, 0);
    Rect(560, 300, 30, 30, 0, 0);
    // Additive blending, then alpha blending again.
    SetCol(100, 0, 0, 1);
    Rect(600, 420, 100, 60, 0, 0);
    // From here on colours add: dark red plus green is (100, 100, 0), and half of blue 200 adds
    // 100 more.
    BlendCommand(3);
    SetCol(0, 100, 0, 1);
    Rect(600, 420, 100, 60, 0, 0);
    SetCol(0, 0, 200, 0.5f);
    Rect(650, 420, 50, 60, 0, 0);
    // After alpha blending is restored, the opaque dark blue square replaces the sum instead of
    // adding to it.
    BlendCommand(0);
    SetCol(0, 0, 50, 1);
    Rect(680, 460, 10, 10, 0, 0);
    // Skew: x moves by half of y from here on.
    SetSkew(0.5f, 0);
    SetCol(255, 0, 255, 1);
    Rect(100, 450, 40, 40, 0, 0);
    // Without this reset the skew would stay in the style for whatever is recorded next.
    ResetDraw();
}

}  // namespace

TEST_F(Replay, RecordedSceneLandsOnTheExpectedPixels) {
    LoadImg(70, "quads", 32, 32, 2);
    ASSERT_NE(VELK_Img[70], nullptr);
    // These style fields are set before recording, and RawCommand copies only the first 9 style
    // fields.
    VELK_DrawStyle[11] = VELK_DrawStyle[12] = VELK_DrawStyle[13] = 0;
    VELK_DrawStyle[14] = 1;
    RecordScene();
    // The scene has to have recorded at least 16 commands before it is replayed.
    ASSERT_GT(Sprtup, 15);
    Buffer();
    I_BeginRender();
    // Rendered at width 800 the scale is 1, so recorded coordinates land on pixels unchanged, as
    // the next two checks confirm.
    RenderWorld(800);
    I_EndRender();
    EXPECT_EQ(jscrw, 800);
    EXPECT_EQ(VELK_Scale, 1.0f);

    Screen s;
    s.Read();
    ASSERT_EQ(s.w, 800);
    struct Case {
        int x, y;
        Rgb want;
        // The allowed difference per channel; 1 covers rounding in the blended cases.
        int tolerance;
        const char* what;
    };
    const Case cases[] = {
        // Turned counter-clockwise: the frame's top-right quadrant is now top-left, and so on.
        {184, 134, Frame1[1], 0, "rotated top-left"},
        {216, 134, Frame1[3], 0, "rotated top-right"},
        {184, 166, Frame1[0], 0, "rotated bottom-left"},
        {216, 166, Frame1[2], 0, "rotated bottom-right"},
        {169, 119, Frame1[1], 0, "scaled to 64 pixels: first pixel"},
        {231, 181, Frame1[2], 0, "scaled to 64 pixels: last pixel"},
        {167, 150, Black, 0, "left of the scaled image"},
        {232, 150, Black, 0, "right of the scaled image"},
        {590, 90, Frame0[0], 0, "frame 0 top-left"},
        {610, 90, Frame0[1], 0, "frame 0 top-right"},
        {590, 110, Frame0[2], 0, "frame 0 bottom-left"},
        {610, 110, Frame0[3], 0, "frame 0 bottom-right"},
        {616, 100, Black, 0, "frame 1 is not drawn beside frame 0"},
        {70, 45, {255, 0, 0}, 0, "rectangle inside"},
        {20, 20, {255, 0, 0}, 0, "rectangle first pixel"},
        {119, 69, {255, 0, 0}, 0, "rectangle last pixel"},
        {120, 45, Black, 0, "right of the rectangle"},
        {70, 70, Black, 0, "below the rectangle"},
        {460, 140, {0, 255, 0}, 0, "ellipse centre"},
        {460, 103, {0, 255, 0}, 0, "ellipse near its top"},
        {403, 140, {0, 255, 0}, 0, "ellipse near its left"},
        {403, 103, Black, 0, "outside the ellipse, inside its box"},
        {517, 177, Black, 0, "outside the ellipse, other corner"},
        {100, 300, {0, 0, 255}, 0, "line"},
        {100, 299, Black, 0, "above the line"},
        {100, 301, Black, 0, "below the line"},
        {320, 320, {255, 255, 0}, 0, "triangle"},
        {390, 390, Black, 0, "beyond the triangle's long side"},
        {30, 110, {0, 0, 255}, 0, "first square"},
        {60, 140, {255, 0, 0}, 0, "second square drawn over the first"},
        {620, 350, {255, 128, 128}, 1, "half red over white"},
        {680, 350, {255, 255, 255}, 0, "white"},
        {575, 315, {128, 0, 0}, 1, "half red over black"},
        {620, 440, {100, 100, 0}, 0, "green added to dark red"},
        {660, 440, {100, 100, 100}, 1, "half blue added"},
        {685, 465, {0, 0, 50}, 0, "alpha blending again after additive"},
        {350, 460, {255, 0, 255}, 0, "skewed rectangle, upper row"},
        {380, 485, {255, 0, 255}, 0, "skewed rectangle, lower row"},
        {110, 460, Black, 0, "where the rectangle would be unskewed"},
        {340, 485, Black, 0, "left of the skewed lower row"},
    };
    // Every case is checked, and each failure is labelled with its description.
    for (const Case& c : cases) EXPECT_TRUE(Near(s.At(c.x, c.y), c.want, c.tolerance)) << c.what;
}

TEST_F(Replay, ShapesShareTheImageBatchAndOnlyTextureOrBlendChangesFlush) {
    Image* image = LoadImage("common/quads.png", 32, 32, 2, 1);
    ASSERT_NE(image, nullptr);
    I_BeginRender();
    DrawRect(0, 0, 800, 600);                    // white texture
    // Four batches are expected: the white rectangle; the image together with the shapes and the
    // second image; and one each for the two blend changes.
    DrawImage(image, 50, 50, 0, 1, 1, 0);        // texture change: flush
    SetColor(10, 200, 30);
    DrawRect(100, 0, 20, 20);                    // shapes use the image's white texel
    DrawImage(image, 150, 50, 0, 1, 1, 1);
    DrawOval(200, 0, 20, 20);
    DrawLine(0, 100.5f, 50, 100.5f);
    const float tri[6] = {300, 0, 320, 0, 300, 20};
    DrawPoly(tri, 3);
    SetBlend(1);                                 // blend change: flush
    DrawRect(400, 0, 10, 10);
    SetBlend(0);                                 // and back: flush
    DrawRect(420, 0, 10, 10);
    I_EndRender();
    EXPECT_EQ(I_DrawCalls(), 4);
    Screen s;
    s.Read();
    // An exact match shows that shapes tint a white texel of the image rather than sampling its
    // pixels.
    EXPECT_TRUE(Near(s.At(110, 10), {10, 200, 30}, 0));
    // The image is centred on (50, 50), so (40, 40) lies in frame 0's top-left quadrant, drawn
    // over the white rectangle.
    EXPECT_TRUE(Near(s.At(40, 40), Frame0[0], 0));
}

TEST_F(Replay, MatrixTranslateAndSkippedImages) {
    Image* image = LoadImage("common/quads.png", 32, 32, 2, 1);
    ASSERT_NE(image, nullptr);
    I_BeginRender();
    SetColor(0, 0, 0);
    DrawRect(0, 0, 800, 600);
    SetMatrix(2, 0, 0, 2, 10, 20);
    // The translation is scaled by the matrix: 10 + 2 * 5 = 20 and 20 + 2 * 5 = 30.
    Translate(5, 5);                             // origin moves to (20, 30)
    SetColor(255, 255, 255);
    DrawRect(0, 0, 10, 10);                      // device 20..40 x 30..50
    SetMatrix(1, 0, 0, 1, 0, 0);
    // Frame 2, frame -1 and a null image all leave (400, 300) as black as the background
    // rectangle.
    DrawImage(image, 400, 300, 0, 1, 1, 2);      // frame beyond the count
    DrawImage(image, 400, 300, 0, 1, 1, -1);
    DrawImage(nullptr, 400, 300, 0, 1, 1, 0);
    I_EndRender();
    Screen s;
    s.Read();
    EXPECT_TRUE(Near(s.At(20, 30), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(s.At(39, 49), {255, 255, 255}, 0));
    EXPECT_TRUE(Near(s.At(40, 40), Black, 0));
    EXPECT_TRUE(Near(s.At(19, 40), Black, 0));
    EXPECT_TRUE(Near(s.At(400, 300), Black, 0));
}

TEST_F(Replay, EachRenderStartsFromTheResetState) {
    // This first render draws nothing; it only leaves colour, alpha, blend and matrix changed.
    I_BeginRender();
    SetColor(0, 0, 0);
    SetAlpha(0.25f);
    SetBlend(1);
    SetMatrix(3, 0, 0, 3, 100, 100);
    I_EndRender();
    I_BeginRender();
    DrawRect(0, 0, 10, 10);                      // identity, white, opaque, alpha blending
    I_EndRender();
    Screen s;
    s.Read();
    // A white, opaque rectangle at 0 to 9 shows that the second render started with white, alpha 1
    // and the identity matrix.
    EXPECT_TRUE(Near(s.At(5, 5), {255, 255, 255}, 0));
}
