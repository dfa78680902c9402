// The bitmap font "bandwidth": 128 frames of 64 x 64 in 16 columns. Frame f holds the glyph of
// code f + 32. Text draws each glyph centred on the pen and then advances by the glyph's
// width from the advance table, so every glyph's ink starts at the same column (11, that is
// 21 px left of the pen) and is narrower than its advance: the gap between neighbours is the
// same for every pair, and left-, centre- and right-aligned lines land on their anchors.
// Frames 96..110 are pad and pointer icons, 112..124 keyboard key caps.
#include <cmath>
#include "Gen.h"

// The advance of each code 32..126, as the text layout uses it.
static int Advance(int c) {
    switch (c) {
    case ' ': return 24;
    case '!': case '\'': case ',': case '.': case ':': case ';': case '`': case 'l': case '|': return 9;
    case 'i': return 11;
    case '(': case ')': case '[': case ']': return 15;
    case '"': return 17;
    case 'j': case '{': case '}': return 18;
    case '*': return 23;
    default: return 22;
    }
}

constexpr double InkLeft = 11;       // cell column where every glyph's ink starts
constexpr double Baseline = 46;      // cell row of the baseline
constexpr double EmPx = 40;          // face size: capitals rows 17..46, descenders to about 55
constexpr double Outline = 3.0;      // ink outline width (half of it lies outside the letter)

// The face's capital I is a bare stem, far narrower than its advance, so a gap opens after
// it in a line ("I nvert"). It is drawn instead with slab serifs as wide as the other
// letters, as a monospaced face draws it: one outline, so the stroke runs round it once.
static void SlabSerifI(cairo_t* cr, const cairo_text_extents_t& stem, double width) {
    const double top = stem.y_bearing, bottom = stem.y_bearing + stem.height;
    const double slab = stem.width * 0.75;
    const double l = (width - stem.width) / 2, r = l + stem.width;
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, width, top);
    cairo_line_to(cr, width, top + slab);
    cairo_line_to(cr, r, top + slab);
    cairo_line_to(cr, r, bottom - slab);
    cairo_line_to(cr, width, bottom - slab);
    cairo_line_to(cr, width, bottom);
    cairo_line_to(cr, 0, bottom);
    cairo_line_to(cr, 0, bottom - slab);
    cairo_line_to(cr, l, bottom - slab);
    cairo_line_to(cr, l, top + slab);
    cairo_line_to(cr, 0, top + slab);
    cairo_close_path(cr);
}

static void Glyph(cairo_t* cr, int code) {
    char text[2] = {(char)code, 0};
    UseFace(cr, SansBold, EmPx);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    int adv = Advance(code);
    // Ink (letter plus outline) at most advance - 2 wide, or advance - 1 for the narrowest.
    double room = (adv <= 11 ? adv - 1 : adv - 2) - Outline;
    double sx = std::min(1.0, room / std::max(1.0, e.width));
    cairo_save(cr);
    cairo_translate(cr, InkLeft + Outline / 2, Baseline);
    if (code == 'I') {
        SlabSerifI(cr, e, room);
    } else {
        cairo_scale(cr, sx, 1);
        cairo_move_to(cr, -e.x_bearing, 0);
        cairo_text_path(cr, text);
    }
    cairo_restore(cr);
    // A soft shadow straight below keeps the white letters legible on bright backgrounds
    // without widening them.
    cairo_path_t* letter = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 2.5);
    cairo_append_path(cr, letter);
    SetRgb(cr, Hex(0x101018), 0.55);
    cairo_set_line_width(cr, Outline);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, letter);
    cairo_path_destroy(letter);
    SetRgb(cr, Hex(0x101018));
    cairo_set_line_width(cr, Outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetRgb(cr, {1, 1, 1});
    cairo_fill(cr);
}

// ---- icons: ink within columns 12..60 and rows 8..56, centre (36, 32) ---------------------------
static const Rgb Lit[4] = {Hex(0x4ad04a), Hex(0xe8403a), Hex(0x3a8ae8), Hex(0xf0c020)};  // bottom, right, left, top
static const Rgb Unlit = Hex(0x8a8a98);

static void Button(cairo_t* cr, double x, double y, double r, bool lit, Rgb c) {
    Circle(cr, x, y, r);
    FillShaded(cr, lit ? Shade(c, 1.35) : Shade(Unlit, 1.2), lit ? c : Shade(Unlit, 0.8), y - r, y + r, 2.5);
    if (lit) Glint(cr, x - r * 0.3, y - r * 0.35, r * 0.45, r * 0.3, 0.8);
}

// Face buttons in a diamond; `lit` is 0 bottom, 1 right, 2 left, 3 top, or -1 for none.
static void FaceButtons(cairo_t* cr, int lit) {
    const double pos[4][2] = {{36, 47}, {51, 32}, {21, 32}, {36, 17}};
    for (int i = 0; i < 4; i++) Button(cr, pos[i][0], pos[i][1], 8.5, i == lit, Lit[i]);
}

static void DPad(cairo_t* cr, int lit) {  // lit: 0 up, 1 down, 2 left, 3 right, -1 none
    cairo_new_path(cr);
    const double c = 36, m = 32, w = 8, l = 22;
    cairo_move_to(cr, c - w, m - l);
    cairo_line_to(cr, c + w, m - l);
    cairo_line_to(cr, c + w, m - w);
    cairo_line_to(cr, c + l, m - w);
    cairo_line_to(cr, c + l, m + w);
    cairo_line_to(cr, c + w, m + w);
    cairo_line_to(cr, c + w, m + l);
    cairo_line_to(cr, c - w, m + l);
    cairo_line_to(cr, c - w, m + w);
    cairo_line_to(cr, c - l, m + w);
    cairo_line_to(cr, c - l, m - w);
    cairo_line_to(cr, c - w, m - w);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x6a6a78), Hex(0x34343e), m - l, m + l, 2.5);
    if (lit >= 0) {
        const double dir[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        double x = c + dir[lit][0] * 14, y = m + dir[lit][1] * 14;
        cairo_move_to(cr, x + dir[lit][0] * 6, y + dir[lit][1] * 6);
        cairo_line_to(cr, x - dir[lit][1] * 6 - dir[lit][0] * 4, y + dir[lit][0] * 6 - dir[lit][1] * 4);
        cairo_line_to(cr, x + dir[lit][1] * 6 - dir[lit][0] * 4, y - dir[lit][0] * 6 - dir[lit][1] * 4);
        cairo_close_path(cr);
        SetRgb(cr, Hex(0xffe040));
        cairo_fill(cr);
    }
    Circle(cr, c, m, 4);
    SetRgb(cr, Hex(0x24242c));
    cairo_fill(cr);
}

// Shoulder buttons (`trigger` false) or triggers over the pad's top edge.
static void Shoulders(cairo_t* cr, bool trigger, bool left, bool right) {
    RoundRect(cr, 14, 36, 44, 18, 9);
    FillShaded(cr, Hex(0x6a6a78), Hex(0x34343e), 36, 54, 2.5);
    for (int side = 0; side < 2; side++) {
        bool lit = side ? right : left;
        double x = side ? 40 : 13;
        Rgb c = lit ? Hex(0xffa020) : Unlit;
        if (trigger) {
            cairo_move_to(cr, x + 3, 34);
            cairo_line_to(cr, x + 3, 16);
            cairo_curve_to(cr, x + 3, 8, x + 16, 8, x + 16, 16);
            cairo_line_to(cr, x + 16, 34);
            cairo_close_path(cr);
        } else {
            RoundRect(cr, x, 22, 19, 12, 5);
        }
        FillShaded(cr, Shade(c, 1.3), Shade(c, 0.8), 8, 34, 2.5);
    }
    UseFace(cr, SansBold, 11);
    for (int side = 0; side < 2; side++) {
        TextPathCentred(cr, side ? (trigger ? "RT" : "RB") : (trigger ? "LT" : "LB"), side ? 49 : 23, 45);
        SetRgb(cr, {1, 1, 1});
        cairo_fill(cr);
    }
}

static void KeyCap(cairo_t* cr, char letter) {
    RoundRect(cr, 13, 10, 46, 45, 8);
    FillShaded(cr, Hex(0xb8b4c0), Hex(0x6a6674), 10, 55, 2.5);
    RoundRect(cr, 17, 12, 38, 34, 6);
    FillShaded(cr, Hex(0xffffff), Hex(0xd8d4e0), 12, 46, 0);
    char text[2] = {letter, 0};
    UseFace(cr, SansBold, 27);
    TextPathCentred(cr, text, 36, 29);
    SetRgb(cr, Hex(0x202030));
    cairo_fill(cr);
}

void MakeFont() {
    cairo_surface_t* s = NewSheet(1024, 512);
    cairo_t* cr = cairo_create(s);
    auto cell = [&](int f) {
        cairo_identity_matrix(cr);
        cairo_translate(cr, 64 * (f % 16), 64 * (f / 16));
    };
    for (int code = 33; code <= 126; code++) {
        cell(code - 32);
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, 64, 64);
        cairo_clip(cr);
        Glyph(cr, code);
        cairo_restore(cr);
    }
    // Pad and pointer icons.
    const int faceLit[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; i++) {
        cell(96 + i);
        FaceButtons(cr, faceLit[i]);
    }
    cell(100), Shoulders(cr, false, true, false);
    cell(101), Shoulders(cr, false, false, true);
    cell(102), Shoulders(cr, true, true, false);
    cell(103), Shoulders(cr, true, false, true);
    cell(104), DPad(cr, -1);
    cell(105), DPad(cr, 0);
    cell(106), DPad(cr, 1);
    cell(107), DPad(cr, 2);
    cell(108), DPad(cr, 3);
    cell(109), FaceButtons(cr, -1);
    cell(110), Shoulders(cr, false, false, false);
    // Keyboard key caps.
    const char keys[] = "JKLIUOQEFWSAD";
    for (int i = 0; i < 13; i++) {
        cell(112 + i);
        KeyCap(cr, keys[i]);
    }
    cairo_destroy(cr);
    SavePng(s, "common/bandwidth.png");
}
