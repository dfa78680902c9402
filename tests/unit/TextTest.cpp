// Where Text puts every glyph: measures, alignment, new lines, rotation, waves, icons and
// culling; and the string cuts Left, Right and rstr.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "Headless.h"
#include "Velk.h"

namespace {
// The image slot used as the font in most cases; FreshFont writes 128 into VELK_ImgD for it, and
// the last test switches to slot 65 instead.
constexpr int FontSlot = 99;

// One recorded image command, reduced to the fields the tests check: where the glyph lands and
// which frame it uses.
struct Glyph {
    float x, y;
    int frame;
};

// Selects the font slot, empties the command list by setting Sprtup to 0, and resets the draw
// state, so each case counts only its own glyphs.
void FreshFont(int slot = FontSlot) {
    VELK_Font = slot;
    VELK_ImgD[slot] = 128;
    Sprtup = 0;
    ResetDraw();
}

// Walks the first Sprtup commands, each CMD_FLOATS floats long, and keeps only those whose field 9
// is CMD_IMAGE; fields 11, 12 and 13 give x, y and the frame, and other command kinds are skipped.
std::vector<Glyph> Recorded() {
    std::vector<Glyph> out;
    for (int i = 0; i < Sprtup; i++) {
        const float* r = &VELK_Draw[i * CMD_FLOATS];
        if ((int)r[9] == CMD_IMAGE) out.push_back({r[11], r[12], (int)r[13]});
    }
    return out;
}

// Builds the two-unit sequence TEXT_ICON followed by the icon letter, then appends the tail;
// WithIcon('J', "a") is an icon followed by an ordinary a.
String WithIcon(char16_t letter, const char* tail = "") {
    char16_t units[2] = {(char16_t)TEXT_ICON, letter};
    return String(units, 2) + tail;
}
// Concatenates s n times; a count of zero or below gives the empty string.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; i++) out += s;
    return out;
}
}  // namespace

TEST(Text, TwoLettersAtSizesOneAndHalf) {
    struct Case {
        float size, fc, fcy;
        float ax, bx, y;
        int result;
    };
    // Trace of the first row: the pen starts at 100 and steps 24 for the leading space, so a lands
    // at 124 and b at 146; the result 168 is b's x plus its step of 22.
    const Case cases[] = {
        {1, 0, 1, 124, 146, 50, 168},      // leading space of 24, then a and b 22 apart
        {1, 1, 1, 101, 123, 50, 145},      // measured 24 + 22 = 46, start 100 - 23 = 77
        {1, 2, 1, 78, 100, 50, 122},       // start 100 - 46
        {1, 0, 0, 124, 146, 72, 168},      // top: glyph centres 22 below
        {1, 0, 2, 124, 146, 28, 168},      // bottom: 22 above
        {0.5f, 0, 1, 112, 123, 50, 134},
        {0.5f, 1, 1, 100.5f, 111.5f, 50, 122},   // measured 12 + 11 = 23
        {0.5f, 0, 0, 112, 123, 61, 134},
        {0.5f, 0, 2, 112, 123, 39, 134},
    };
    // FreshFont runs inside the loop so glyphs from one case never reach the next case's
    // Recorded().
    for (const Case& c : cases) {
        FreshFont();
        SetSize(c.size, SAME_SIZE);
        // The last two arguments are the wave phase and amplitude, as the wave test shows; an
        // amplitude of 0 leaves every y unchanged.
        int result = Text(100, 50, "ab", c.fc, c.fcy, 0, 0);
        SCOPED_TRACE(testing::Message() << "size " << c.size << " fc " << c.fc << " fcy " << c.fcy);
        EXPECT_EQ(result, c.result);
        auto g = Recorded();
        ASSERT_EQ(g.size(), 2u);
        EXPECT_FLOAT_EQ(g[0].x, c.ax);
        EXPECT_FLOAT_EQ(g[1].x, c.bx);
        EXPECT_FLOAT_EQ(g[0].y, c.y);
        EXPECT_FLOAT_EQ(g[1].y, c.y);
        // A glyph's frame is its character code minus 32, so 'a' draws frame 65.
        EXPECT_EQ(g[0].frame, 'a' - 32);
        EXPECT_EQ(g[1].frame, 'b' - 32);
    }
}

TEST(Text, MeasureTruncatesAfterEveryCharacter) {
    // Two exclamation marks at size 0.5 measure 12 for the space, then 12 + 4.5 cut to 16,
    // so right alignment starts 16 left of the point.
    FreshFont();
    SetSize(0.5f, SAME_SIZE);
    int result = Text(100, 50, "!!", 2, 1, 0, 0);
    auto g = Recorded();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_FLOAT_EQ(g[0].x, 96);
    EXPECT_FLOAT_EQ(g[1].x, 100.5f);
    // The result is the pen after the last glyph, truncated: 100.5 + 4.5 gives 105.
    EXPECT_EQ(result, 105);
}

TEST(Text, NewLineStartsBelowAndRightOfTheLineStart) {
    FreshFont();
    // The string holds a backslash followed by the letter n, not a newline byte, and that pair
    // breaks the line.
    int result = Text(100, 50, "a\\nb\\nc", 0, 1, 0, 0);
    auto g = Recorded();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_FLOAT_EQ(g[0].x, 124);
    EXPECT_FLOAT_EQ(g[0].y, 50);
    // Each new line is 38 lower, and its first glyph sits at 138, 14 right of the first line's
    // first glyph; the result 160 is 138 + 22.
    EXPECT_FLOAT_EQ(g[1].x, 138);
    EXPECT_FLOAT_EQ(g[1].y, 88);
    EXPECT_FLOAT_EQ(g[2].x, 138);
    EXPECT_FLOAT_EQ(g[2].y, 126);
    EXPECT_EQ(result, 160);
}

TEST(Text, RotationTurnsThePenAndKeepsTheGlyphRotation) {
    struct Case {
        float rot;
        float ax, ay, bx, by;
    };
    // At 180 the pen runs leftward with the same steps as at 0: a at 100 - 24 = 76, b at 76 - 22 =
    // 54.
    const Case cases[] = {
        {90, 100, 283, 100, 268},       // up the screen; the across step uses 21, not 28
        {180, 76, 300, 54, 300},        // leftward
        {90.7f, 100, 283, 100, 268},    // whole degrees only
    };
    for (const Case& c : cases) {
        FreshFont();
        SetRot(c.rot);
        Text(100, 300, "ab", 0, 1, 0, 0);
        SCOPED_TRACE(testing::Message() << "rotation " << c.rot);
        auto g = Recorded();
        ASSERT_EQ(g.size(), 2u);
        EXPECT_NEAR(g[0].x, c.ax, 1e-4);
        EXPECT_NEAR(g[0].y, c.ay, 1e-4);
        EXPECT_NEAR(g[1].x, c.bx, 1e-4);
        EXPECT_NEAR(g[1].y, c.by, 1e-4);
        // Field 6 of the first command holds the glyph's own rotation, which stays 90.7 even
        // though the pen path uses whole degrees.
        EXPECT_EQ(VELK_Draw[6], c.rot);   // the glyph itself turns by the full rotation
    }
}

TEST(Text, WaveMovesGlyphsBySineOfTheirX) {
    FreshFont();
    Text(100, 50, "ab", 0, 1, 90, 10);
    auto g = Recorded();
    ASSERT_EQ(g.size(), 2u);
    // The offset is amplitude times the sine of (x * 0.5 + phase) degrees, where x is the glyph's
    // drawn x; for a that is 124 * 0.5 + 90 = 152 degrees.
    EXPECT_NEAR(g[0].y, 50 + 10 * std::sin((124 * 0.5 + 90) * 3.14159265358979 / 180), 1e-4);
    EXPECT_NEAR(g[1].y, 50 + 10 * std::sin((146 * 0.5 + 90) * 3.14159265358979 / 180), 1e-4);
}

TEST(Text, IconFramesOnKeyboardPadAndPointer) {
    struct Case {
        char16_t letter;
        int method, ms;
        int frame;   // -1: nothing drawn
    };
    // The frame depends on the letter, on KeyPadMouse and, for some letters, on the time: 'J'
    // under method 1 gives 109 at 100 and 600 ms and 96 at 300 and 700 ms.
    const Case cases[] = {
        {'J', 0, 100, 112}, {'J', 1, 100, 109}, {'J', 1, 300, 96}, {'J', 1, 600, 109},
        {'J', 1, 700, 96},  {'J', 2, 100, 96},  {'K', 1, 0, 109},  {'L', 1, 450, 98},
        {'I', 0, 0, 115},   {'U', 1, 50, 110},  {'O', 1, 450, 101}, {'O', 0, 50, 117},
        {'Q', 1, 100, 102}, {'Q', 0, 100, 118}, {'E', 1, 100, 103}, {'F', 0, 100, 120},
        {'W', 1, 100, 104}, {'W', 1, 250, 105}, {'W', 0, 100, 121}, {'S', 1, 199, 104},
        {'A', 1, 200, 107}, {'D', 2, 100, 108}, {'x', 1, 100, 120}, {'x', 0, 100, -1},
    };
    // Reset once before the loop; each case then sets its own time, which fixes the frames that
    // change with time.
    HL_Reset();
    for (const Case& c : cases) {
        FreshFont();
        KeyPadMouse = c.method;
        HL_SetTime(c.ms);
        int result = Text(100, 50, WithIcon(c.letter), 0, 1, 0, 0);
        SCOPED_TRACE(testing::Message() << "letter " << (char)c.letter << " method " << c.method << " ms " << c.ms);
        // The result is 100 + 24 for the leading space + 56 for the icon, whether or not anything
        // is drawn.
        EXPECT_EQ(result, 180);   // an icon advances 56
        auto g = Recorded();
        if (c.frame < 0) {
            EXPECT_TRUE(g.empty());
        } else {
            ASSERT_EQ(g.size(), 1u);
            EXPECT_EQ(g[0].frame, c.frame);
            EXPECT_FLOAT_EQ(g[0].x, 124);
        }
    }
}

TEST(Text, IconMeasuresThirtyAndDrawsFiftySix) {
    FreshFont();
    KeyPadMouse = 0;
    // Measured: space 24 + icon 30 (the last letter is not measured), so the start is 46.
    Text(100, 50, WithIcon('J', "a"), 2, 1, 0, 0);
    auto g = Recorded();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_FLOAT_EQ(g[0].x, 70);
    EXPECT_EQ(g[0].frame, 112);
    EXPECT_FLOAT_EQ(g[1].x, 126);
}

TEST(Text, EscapeOrBackslashAtTheEndIsAnOrdinaryCharacter) {
    FreshFont();
    char16_t esc[1] = {(char16_t)TEXT_ICON};
    // The result 174 is 124 + 22 for the a + 28 for the lone escape unit.
    EXPECT_EQ(Text(100, 50, "a" + String(esc, 1), 0, 1, 0, 0), 174);   // advances 28, draws nothing
    EXPECT_EQ(Recorded().size(), 1u);
    FreshFont();
    // A trailing backslash starts no line break: it is drawn at 146, and the pen ends at 168.
    EXPECT_EQ(Text(100, 50, "a\\", 0, 1, 0, 0), 168);
    EXPECT_EQ(Recorded().size(), 2u);
}

TEST(Text, GlyphsOutsideTheMarginAreNotRecorded) {
    struct Case {
        float x, y;
        bool recorded;
    };
    // A glyph is kept only when x lies strictly between -128 and 928 and y strictly between -128
    // and 728.
    const Case cases[] = {
        {-128, 50, false}, {-127, 50, true}, {928, 50, false}, {927, 50, true},
        {100, -128, false}, {100, -127.5f, true}, {100, 728, false}, {100, 727, true},
    };
    for (const Case& c : cases) {
        FreshFont();
        // The leading space puts the single glyph 24 right of the given x.
        int result = Text(c.x - 24, c.y, "a", 0, 1, 0, 0);
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        EXPECT_EQ(Recorded().size(), c.recorded ? 1u : 0u);
        // The result follows the glyph's x, not the culling: at x = 928 it is still 950.
        EXPECT_EQ(result, (int)(c.x + 22));   // culled glyphs still advance
    }
}

TEST(Text, NoFontDrawsNothingAndFontSixtyFiveIsMonospaced) {
    VELK_Font = 0;
    Sprtup = 0;
    // With font slot 0 the result is 0 and no command is added.
    EXPECT_EQ(Text(100, 50, "ab", 0, 1, 0, 0), 0);
    EXPECT_EQ(Sprtup, 0);

    FreshFont(65);
    // Under slot 65 the leading space and each step are 60, so a lands at 160, b at 220, and the
    // result is 280.
    EXPECT_EQ(Text(100, 50, "ab", 0, 1, 0, 0), 280);   // draws 60 apart
    auto g = Recorded();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_FLOAT_EQ(g[0].x, 160);
    FreshFont(65);
    Text(300, 50, "ab", 2, 1, 0, 0);                    // measures 64 per character
    // Measuring "ab" gives 2 * 64 = 128, so the start is 172 and a lands 60 further on.
    EXPECT_FLOAT_EQ(Recorded()[0].x, 300 - 128 + 60);
}

TEST(Text, FullListDropsGlyphsButKeepsTheResult) {
    FreshFont();
    // Setting Sprtup past CMD_LASTSLOT makes the list count as full: nothing is appended, but the
    // pen still advances to the same 168 as the unfull case.
    Sprtup = CMD_LASTSLOT + 1;
    EXPECT_EQ(Text(100, 50, "ab", 0, 1, 0, 0), 168);
    EXPECT_EQ(Sprtup, CMD_LASTSLOT + 1);
}

TEST(Text, LeftRightAndRstr) {
    struct Case {
        String got, want;
    };
    // A negative count drops characters from the other end, and Right with 0 returns the whole
    // text while Left with 0 returns nothing; every rstr row equals Right of the pad repeated 24
    // times followed by the text, so "7", 4, "ab" gives "bab7".
    const Case cases[] = {
        {Right("00000000000000000123", 8), "00000123"},
        {Left("OnlineScores{Ann{40{", 12), "OnlineScores"},
        {Left("abc", 5), "abc"},
        {Right("abc", 5), "abc"},
        {Left("abc", 0), ""},
        {Right("abc", 0), "abc"},
        {Left("abc", -1), "ab"},
        {Right("abc", -1), "bc"},
        {rstr("7", 3, "0"), "007"},
        {rstr("", 3, "."), "..."},
        {rstr("", 1, "."), "."},
        {rstr("12345", 3, "0"), "345"},
        {rstr("ab", 30, "x"), "xxxxxxxxxxxxxxxxxxxxxxxxab"},
        {rstr("7", 4, "ab"), "bab7"},
        {rstr("7", 0, "0"), "0000000000000000000000007"},
        {rstr("7", 200, "abcde"), String(Repeat("abcde", 24) + "7")},   // longer than a short text
    };
    // The strings are compared as UTF-8 so a failure prints readable text.
    for (const Case& c : cases) EXPECT_EQ(c.got.ToUtf8(), c.want.ToUtf8());
}
