// The bitmap font's glyphs fit the text layout: every glyph's ink starts at the same column
// and is narrower than its advance, so the gap between neighbours is the same for every pair
// and a line drawn left-, centre- or right-aligned lands on its anchor. Icon frames hold
// their pictures and the blank frames stay blank.
#include <gtest/gtest.h>
#include "Headless.h"
#include "Velk.h"

namespace {

struct GlyphInk { int left = 64, right = -1, top = 64, bottom = -1; bool Empty() const { return right < 0; } };

// Bounds of the pixels at least half opaque in frame f.
GlyphInk InkOf(const Image* font, int f) {
    GlyphInk k;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            size_t at = ((size_t)(font->FrameY(f) + y) * font->sheetW + font->FrameX(f) + x) * 4 + 3;
            if (font->rgba[at] < 128) continue;
            k.left = std::min(k.left, x), k.right = std::max(k.right, x);
            k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
        }
    return k;
}

const Image* Font() {
    I_SetDataFolder(DRIFTMOOR_DATA);
    return LoadImage("common/bandwidth.png", 64, 64, 128, 1);
}

// Ink extent on screen of a line drawn by the text routine at size 1: every recorded glyph's
// frame is centred on its x, so its ink spans x - 32 + left .. x - 32 + right.
struct Span { double left, right; };
Span LineInk(const Image* font, const char* text, float x, float align) {
    VELK_Font = 99;
    VELK_ImgD[99] = 128;
    Sprtup = 0;
    ResetDraw();
    Text(x, 300, text, align, 1, 0, 0);
    Span s{1e9, -1e9};
    for (int i = 0; i < Sprtup; i++) {
        const float* r = &VELK_Draw[i * CMD_FLOATS];
        GlyphInk k = InkOf(font, (int)r[13]);
        if (k.Empty()) continue;
        s.left = std::min(s.left, (double)r[11] - 32 + k.left);
        s.right = std::max(s.right, (double)r[11] - 32 + k.right + 1);
    }
    return s;
}

}  // namespace

TEST(AssetsFont, EveryGlyphFitsItsAdvanceFromOneStartColumn) {
    const Image* font = Font();
    ASSERT_NE(font, nullptr);
    for (int code = 33; code <= 126; code++) {
        SCOPED_TRACE(std::string("glyph ") + (char)code);
        GlyphInk k = InkOf(font, code - 32);
        ASSERT_FALSE(k.Empty());
        int width = k.right - k.left + 1;
        EXPECT_LT(width, VELK_FontKern[code - 32]);   // a gap to the next glyph
        EXPECT_NEAR(k.left, 11, 1);                    // every glyph starts 21 px left of the pen
        EXPECT_GE(k.top, 8);                           // inside the 44-px line box
        EXPECT_LE(k.bottom, 58);
    }
}

TEST(AssetsFont, LettersAndDigitsOfOneAdvanceAreOfOneWidth) {
    // A glyph much narrower than its advance leaves a gap after it, as a bare capital I
    // would ("I nvert Y").
    const Image* font = Font();
    ASSERT_NE(font, nullptr);
    int checked = 0;
    for (int code = 33; code <= 126; code++) {
        const bool alnum = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        if (!alnum || VELK_FontKern[code - 32] != 22) continue;
        SCOPED_TRACE(std::string("glyph ") + (char)code);
        GlyphInk k = InkOf(font, code - 32);
        EXPECT_EQ(k.left, 11);
        EXPECT_GE(k.right - k.left + 1, 15);
        EXPECT_LE(k.right - k.left + 1, 21);
        checked++;
    }
    EXPECT_EQ(checked, 62 - 3);   // every letter and digit but i, j and l
}

TEST(AssetsFont, CapitalsAndSmallLettersShareABaseline) {
    const Image* font = Font();
    ASSERT_NE(font, nullptr);
    int base = InkOf(font, 'H' - 32).bottom;
    for (char c : std::string("ABEHIKLMNTXZacehimnrsxz0123456789")) EXPECT_NEAR(InkOf(font, c - 32).bottom, base, 2) << c;
    for (char c : std::string("gjpqy")) EXPECT_GT(InkOf(font, c - 32).bottom, base + 4) << c;
    EXPECT_NEAR(base, 47, 2);
    EXPECT_NEAR(InkOf(font, 'H' - 32).top, 18, 3);
}

TEST(AssetsFont, AlignedLinesLandOnTheirAnchor) {
    const Image* font = Font();
    ASSERT_NE(font, nullptr);
    const char* lines[] = {"Tuvet in a Field", "Loading", "Play Game", "ab", "Options", "W"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        Span l = LineInk(font, line, 400, 0);
        EXPECT_NEAR(l.left, 400, 4);
        Span r = LineInk(font, line, 400, 2);
        EXPECT_NEAR(r.right, 400, 4);
        Span c = LineInk(font, line, 400, 1);
        EXPECT_NEAR((c.left + c.right) / 2, 400, 3);
    }
}

TEST(AssetsFont, BlankAndIconFrames) {
    const Image* font = Font();
    ASSERT_NE(font, nullptr);
    for (int f : {0, 95, 111, 125, 126, 127}) EXPECT_TRUE(InkOf(font, f).Empty()) << f;
    for (int f = 96; f <= 124; f++) {
        if (f == 111) continue;
        GlyphInk k = InkOf(font, f);
        ASSERT_FALSE(k.Empty()) << f;
        EXPECT_GE(k.left, 10) << f;     // icons sit in columns 12..60, rows 8..56
        EXPECT_LE(k.right, 61) << f;
        EXPECT_GE(k.top, 6) << f;
        EXPECT_LE(k.bottom, 57) << f;
    }
    // Lit and unlit pad pictures differ, and every key cap differs from the others.
    auto same = [&](int a, int b) {
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64 * 4; x++)
                if (font->rgba[(size_t)(font->FrameY(a) + y) * font->sheetW * 4 + font->FrameX(a) * 4 + x] !=
                    font->rgba[(size_t)(font->FrameY(b) + y) * font->sheetW * 4 + font->FrameX(b) * 4 + x])
                    return false;
        return true;
    };
    for (int f = 96; f <= 99; f++) EXPECT_FALSE(same(f, 109)) << f;
    for (int f = 105; f <= 108; f++) EXPECT_FALSE(same(f, 104)) << f;
    for (int f = 112; f < 124; f++) EXPECT_FALSE(same(f, f + 1)) << f;
}
