// The interface sheets: the icon sheet (pause, quit, resume, arrows, skip, swap, motion
// badges, the three-part options cog, and two spares: a trophy and a house) and the options sheet's row icons and backdrop motif.
// Symbols are white with an ink outline, like the lettering.
#include <cmath>
#include "Gen.h"

// Fills the current path white (or `c`) with an ink outline of width `line`.
static void Symbol(cairo_t* cr, double line, Rgb c = {1, 1, 1}) {
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetRgb(cr, c);
    cairo_fill(cr);
}

static void GearPath(cairo_t* cr, int teeth, double r0, double r1, double hole, double phase) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; i++) {
        double a = phase + 2 * M_PI * (i + 0.5) / (teeth * 4.0);
        double r = (i % 4 == 1 || i % 4 == 2) ? r1 : r0;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    if (hole > 0) {
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, 0, hole, 2 * M_PI, 0);
        cairo_close_path(cr);
    }
}

static void Snail(cairo_t* cr) {
    cairo_move_to(cr, -36, 22);
    cairo_line_to(cr, 34, 22);
    cairo_curve_to(cr, 44, 22, 46, 4, 40, -2);
    cairo_line_to(cr, 30, 10);
    cairo_close_path(cr);
    Symbol(cr, 6, Hex(0xd8f4c8));
    Circle(cr, -4, -2, 24);
    Symbol(cr, 6, Hex(0xffd070));
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 4);
    cairo_new_sub_path(cr);
    for (int i = 0; i < 40; i++) {
        double a = i * 0.3, r = 18 - i * 0.42;
        cairo_line_to(cr, -4 + r * std::cos(a), -2 + r * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 38, -2);
    cairo_line_to(cr, 42, -18);
    cairo_move_to(cr, 40, 0);
    cairo_line_to(cr, 50, -14);
    cairo_stroke(cr);
}

static void Badge(cairo_t* cr, Rgb c) {
    // Round badge: keeps the badge's rows 0..28 empty.
    Circle(cr, 0, 0, 34);
    FillShaded(cr, Shade(c, 1.2), Shade(c, 0.7), -34, 34, 6);
}

void MakeIcons() {
    cairo_surface_t* s = NewSheet(512, 512);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // 0 pause: two bars in a ring.
    AtFrame(cr, 0, 4, 128, 128);
    Circle(cr, 0, 0, 50);
    Symbol(cr, 8, Hex(0x3a4a8a));
    RoundRect(cr, -22, -26, 16, 52, 4);
    RoundRect(cr, 6, -26, 16, 52, 4);
    Symbol(cr, 6);
    // 1 quit: a cross.
    AtFrame(cr, 1, 4, 128, 128);
    cairo_rotate(cr, M_PI / 4);
    cairo_new_sub_path(cr);
    for (int i = 0; i < 4; i++) {
        cairo_rotate(cr, M_PI / 2);
        cairo_line_to(cr, 12, -12);
        cairo_line_to(cr, 46, -12);
        cairo_line_to(cr, 46, 12);
    }
    cairo_close_path(cr);
    Symbol(cr, 10, Hex(0xff7a6a));
    // 2 (spare): a trophy cup, for a board of best scores.
    AtFrame(cr, 2, 4, 128, 128);
    for (int s = -1; s <= 1; s += 2) {
        Circle(cr, s * 34, -18, 16);
        Circle(cr, s * 34, -18, 8);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Symbol(cr, 10, Hex(0xffe07a));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(cr, -38, -42);
    cairo_line_to(cr, 38, -42);
    cairo_curve_to(cr, 38, 0, 20, 16, 0, 16);
    cairo_curve_to(cr, -20, 16, -38, 0, -38, -42);
    cairo_close_path(cr);
    cairo_rectangle(cr, -8, 12, 16, 18);
    RoundRect(cr, -28, 28, 56, 16, 4);
    Symbol(cr, 10, Hex(0xffe07a));
    StarPath(cr, 0, -16, 5, 6, 14, -M_PI / 2);
    SetRgb(cr, {1, 1, 1});
    cairo_fill(cr);
    // 3 resume: a play triangle.
    AtFrame(cr, 3, 4, 128, 128);
    cairo_move_to(cr, -26, -42);
    cairo_line_to(cr, 44, 0);
    cairo_line_to(cr, -26, 42);
    cairo_close_path(cr);
    Symbol(cr, 10, Hex(0x9aff8a));
    // 4 right arrow, 5 up arrow (mirrored, 4 reads as left).
    for (int k = 4; k <= 5; k++) {
        AtFrame(cr, k, 4, 128, 128);
        if (k == 5) cairo_rotate(cr, -M_PI / 2);
        cairo_move_to(cr, -44, -14);
        cairo_line_to(cr, 4, -14);
        cairo_line_to(cr, 4, -40);
        cairo_line_to(cr, 48, 0);
        cairo_line_to(cr, 4, 40);
        cairo_line_to(cr, 4, 14);
        cairo_line_to(cr, -44, 14);
        cairo_close_path(cr);
        Symbol(cr, 10);
    }
    // 6 cursor ring: inner radius 50, outer 60.
    AtFrame(cr, 6, 4, 128, 128);
    Circle(cr, 0, 0, 57);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Circle(cr, 0, 0, 55);
    SetRgb(cr, {1, 1, 1});
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // 7 (spare): a house, for a way home to the menu.
    AtFrame(cr, 7, 4, 128, 128);
    cairo_move_to(cr, 0, -46);
    cairo_line_to(cr, 48, -6);
    cairo_line_to(cr, 34, -6);
    cairo_line_to(cr, 34, 42);
    cairo_line_to(cr, -34, 42);
    cairo_line_to(cr, -34, -6);
    cairo_line_to(cr, -48, -6);
    cairo_close_path(cr);
    Symbol(cr, 10);
    RoundRect(cr, -11, 12, 22, 30, 6);
    FillFlat(cr, Hex(0xff7a6a), 5);
    // 8 skip: two chevrons to a bar, inside the central 100 px.
    AtFrame(cr, 8, 4, 128, 128);
    for (int i = 0; i < 2; i++) {
        double x = -38 + i * 32;
        cairo_move_to(cr, x, -30);
        cairo_line_to(cr, x + 32, 0);
        cairo_line_to(cr, x, 30);
        cairo_close_path(cr);
    }
    cairo_rectangle(cr, 28, -30, 12, 60);
    Symbol(cr, 8);
    // 9 swap sides: two opposed arrows, within rows 28..100.
    AtFrame(cr, 9, 4, 128, 128);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 0, side * 15);
        cairo_scale(cr, -side, 1);
        cairo_move_to(cr, -40, -6);
        cairo_line_to(cr, 14, -6);
        cairo_line_to(cr, 14, -18);
        cairo_line_to(cr, 40, 0);
        cairo_line_to(cr, 14, 18);
        cairo_line_to(cr, 14, 6);
        cairo_line_to(cr, -40, 6);
        cairo_close_path(cr);
        cairo_restore(cr);
        Symbol(cr, 7);
    }
    // 10 reduced motion: a snail in a badge; 11 full motion: a double chevron in the same badge.
    AtFrame(cr, 10, 4, 128, 128);
    cairo_translate(cr, 0, 14);
    Badge(cr, Hex(0x3a8a6a));
    cairo_scale(cr, 0.62, 0.62);
    Snail(cr);
    AtFrame(cr, 11, 4, 128, 128);
    cairo_translate(cr, 0, 14);
    Badge(cr, Hex(0xc8582a));
    for (int i = 0; i < 2; i++) {
        double x = -22 + i * 22;
        cairo_move_to(cr, x, -20);
        cairo_line_to(cr, x + 10, -20);
        cairo_line_to(cr, x + 30, 0);
        cairo_line_to(cr, x + 10, 20);
        cairo_line_to(cr, x, 20);
        cairo_line_to(cr, x + 20, 0);
        cairo_close_path(cr);
    }
    Symbol(cr, 5);
    // 12 cog, 13 outer gear ring, 14 hub: concentric, they turn against each other.
    AtFrame(cr, 13, 4, 128, 128);
    GearPath(cr, 14, 50, 60, 44, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Symbol(cr, 5, Hex(0xc8ccd8));
    AtFrame(cr, 12, 4, 128, 128);
    GearPath(cr, 8, 28, 40, 14, 0);
    Symbol(cr, 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    AtFrame(cr, 14, 4, 128, 128);
    GearPath(cr, 6, 9, 13, 0, 0);
    Symbol(cr, 4, Hex(0xffd84a));
    cairo_destroy(cr);
    SavePng(s, "common/icons.png");
}

// ---- options sheet: 7 x 7 frames of 68 px ------------------------------------------------------
void MakeOptions() {
    cairo_surface_t* s = NewSheet(476, 476);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // 0 back: a return arrow, a hooked shaft ending in a head that points left.
    AtFrame(cr, 0, 7, 68, 68);
    cairo_move_to(cr, -8, -10);
    cairo_line_to(cr, 8, -10);
    cairo_arc(cr, 8, 4, 14, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, -14, 18);
    for (int pass = 0; pass < 2; pass++) {
        SetRgb(cr, pass ? Rgb{1, 1, 1} : Ink);
        cairo_set_line_width(cr, pass ? 7 : 13);
        if (pass) cairo_stroke(cr);
        else cairo_stroke_preserve(cr);
    }
    cairo_move_to(cr, -26, -10);
    cairo_line_to(cr, -6, -24);
    cairo_line_to(cr, -6, 4);
    cairo_close_path(cr);
    Symbol(cr, 4);
    // 1 effects: a speaker with waves.
    AtFrame(cr, 1, 7, 68, 68);
    cairo_move_to(cr, -24, -8);
    cairo_line_to(cr, -14, -8);
    cairo_line_to(cr, 0, -20);
    cairo_line_to(cr, 0, 20);
    cairo_line_to(cr, -14, 8);
    cairo_line_to(cr, -24, 8);
    cairo_close_path(cr);
    Symbol(cr, 4);
    for (int i = 0; i < 2; i++) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 12 + i * 10, -0.8, 0.8);
        SetRgb(cr, Ink);
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        SetRgb(cr, {1, 1, 1});
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // 2 music: a pair of quavers.
    AtFrame(cr, 2, 7, 68, 68);
    cairo_move_to(cr, -12, 14);
    cairo_line_to(cr, -12, -20);
    cairo_line_to(cr, 18, -26);
    cairo_line_to(cr, 18, 8);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    SetRgb(cr, {1, 1, 1});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 2; i++) {
        cairo_save(cr);
        cairo_translate(cr, -18 + i * 30, 15 - i * 6);
        cairo_rotate(cr, -0.4);
        cairo_scale(cr, 9, 6.5);
        Circle(cr, 0, 0, 1);
        cairo_restore(cr);
        Symbol(cr, 4);
    }
    // 3 display: a monitor.
    AtFrame(cr, 3, 7, 68, 68);
    RoundRect(cr, -26, -22, 52, 36, 4);
    Symbol(cr, 4);
    cairo_rectangle(cr, -20, -16, 40, 24);
    SetRgb(cr, Hex(0x3a6ad0));
    cairo_fill(cr);
    cairo_rectangle(cr, -12, 18, 24, 6);
    Symbol(cr, 4);
    // 4, 5 invert Y of the left / right stick: a stick with an up/down arrow and L or R.
    for (int k = 4; k <= 5; k++) {
        AtFrame(cr, k, 7, 68, 68);
        Circle(cr, -6, 8, 16);
        Symbol(cr, 4, Hex(0xc8ccd8));
        Circle(cr, -6, 4, 9);
        Symbol(cr, 3);
        cairo_move_to(cr, 20, -26);
        cairo_line_to(cr, 28, -14);
        cairo_line_to(cr, 23, -14);
        cairo_line_to(cr, 23, 14);
        cairo_line_to(cr, 28, 14);
        cairo_line_to(cr, 20, 26);
        cairo_line_to(cr, 12, 14);
        cairo_line_to(cr, 17, 14);
        cairo_line_to(cr, 17, -14);
        cairo_line_to(cr, 12, -14);
        cairo_close_path(cr);
        Symbol(cr, 3);
        UseFace(cr, SansBold, 18);
        TextPathCentred(cr, k == 4 ? "L" : "R", -14, -20);
        Symbol(cr, 4, Hex(0xffd84a));
    }
    // 47 frame rate: a stopwatch.
    AtFrame(cr, 47, 7, 68, 68);
    RoundRect(cr, -6, -30, 12, 8, 2);
    Symbol(cr, 3);
    Circle(cr, 0, 4, 24);
    Symbol(cr, 4);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 0, 4);
    cairo_line_to(cr, 10, -10);
    cairo_stroke(cr);
    for (int i = 0; i < 12; i++) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, 17 * std::cos(a), 4 + 17 * std::sin(a));
        cairo_line_to(cr, 21 * std::cos(a), 4 + 21 * std::sin(a));
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // 48 backdrop motif: a soft white star, 2 px clear at every edge.
    AtFrame(cr, 48, 7, 68, 68);
    StarPath(cr, 0, 0, 5, 11, 26, -M_PI / 2);
    SetRgb(cr, {1, 1, 1});
    cairo_fill(cr);
    Circle(cr, 0, 0, 6);
    SetRgb(cr, {0.6, 0.6, 0.6});
    cairo_fill(cr);
    cairo_destroy(cr);
    SavePng(s, "common/options.png");
}
