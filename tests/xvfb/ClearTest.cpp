// The real renderer's shortcut for an opaque rectangle over the whole window: it clears,
// dropping what was batched under it; any rectangle that would let something show through
// still blends.
#include "XvfbSupport.h"

namespace {

class Clear : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(I_OpenWindow(800, 600)); }
    void TearDown() override { I_CloseWindow(); }
};

// Black, red added over it, then a rectangle beyond every edge in (100, 150, 200) with the
// given alpha and blend.
Rgb CoverRed(float alpha, int blend, int& drawCalls) {
    I_BeginRender();
    SetColor(0, 0, 0);
    DrawRect(0, 0, 800, 600);
    SetBlend(1);
    SetColor(255, 0, 0);
    DrawRect(0, 0, 800, 600);
    SetBlend(0);
    SetColor(100, 150, 200);
    SetAlpha(alpha);
    SetBlend(blend);
    DrawRect(-128, -128, 1056, 856);
    I_EndRender();
    drawCalls = I_DrawCalls();
    Screen s;
    s.Read();
    EXPECT_TRUE(Near(s.At(0, 0), s.At(799, 599), 0)) << "the whole window alike";
    return s.At(400, 300);
}

}  // namespace

TEST_F(Clear, OpaqueRectangleOverTheWindowIsAClear) {
    int calls = 0;
    EXPECT_TRUE(Near(CoverRed(1, 0, calls), {100, 150, 200}, 0));
    EXPECT_EQ(calls, 2);   // two clears: the red was only batched and is never drawn
}

TEST_F(Clear, RectanglesThatLetTheWindowShowThroughStillBlend) {
    int calls = 0;
    EXPECT_TRUE(Near(CoverRed(0.5f, 0, calls), {178, 75, 100}, 1));   // half over red
    EXPECT_EQ(calls, 3);   // the clear, the red, the half-transparent rectangle
    EXPECT_TRUE(Near(CoverRed(1, 1, calls), {255, 150, 200}, 0));     // added to red
    EXPECT_EQ(calls, 2);   // the clear, then red and the added rectangle in one batch
}

TEST_F(Clear, ClearsOnlyWhatTheRectangleCovers) {
    I_BeginRender();
    SetColor(255, 0, 0);
    DrawRect(0, 0, 800, 600);
    SetColor(0, 0, 255);
    DrawRect(0, 0, 800, 599);                        // one row short
    SetMatrix(1, 0, 0.25f, 1, 0, 0);                 // sheared: the corner stays uncovered
    DrawRect(-128, 0, 1056, 600);
    SetMatrix(2, 0, 0, 2, 0, 0);                     // scaled up to cover the window
    SetColor(0, 255, 0);
    DrawRect(0, 0, 400, 300);
    I_EndRender();
    Screen s;
    s.Read();
    EXPECT_TRUE(Near(s.At(0, 599), {0, 255, 0}, 0));
    EXPECT_TRUE(Near(s.At(799, 0), {0, 255, 0}, 0));
    I_BeginRender();
    SetColor(255, 0, 0);
    DrawRect(0, 0, 800, 600);
    SetColor(0, 0, 255);
    DrawRect(0, 0, 800, 599);
    SetMatrix(1, 0, 0.25f, 1, 0, 0);
    DrawRect(-128, 0, 1056, 600);
    I_EndRender();
    s.Read();
    EXPECT_TRUE(Near(s.At(400, 599), {0, 0, 255}, 0));   // the sheared one covers the last row here
    EXPECT_TRUE(Near(s.At(0, 599), {255, 0, 0}, 0));     // but not at its left end: red shows
    EXPECT_TRUE(Near(s.At(0, 300), {0, 0, 255}, 0));
}
