// Large art packs (a sky body and a piece of standing scenery, all at 512-px scale) and the
// tiling haze and ground texture.
#include <cmath>
#include "Gen.h"

// ---- large pieces at 512-px scale --------------------------------------------------------------
static void Sun(cairo_t* cr) {
    for (int i = 0; i < 16; i++) {
        double a = i * M_PI / 8;
        double r1 = i % 2 ? 170 : 200;
        cairo_move_to(cr, 110 * std::cos(a - 0.14), 110 * std::sin(a - 0.14));
        cairo_line_to(cr, r1 * std::cos(a), r1 * std::sin(a));
        cairo_line_to(cr, 110 * std::cos(a + 0.14), 110 * std::sin(a + 0.14));
        cairo_close_path(cr);
        FillFlat(cr, i % 2 ? Hex(0xffb020) : Hex(0xffd84a), 8);
    }
    Circle(cr, 0, 0, 124);
    FillShaded(cr, Hex(0xfff0a0), Hex(0xffa418), -124, 124, 10);
    // A sleepy, friendly face.
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, s * 42, -18, 20, 0.2, M_PI - 0.2);
    }
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 26, 40, 0.4, M_PI - 0.4);
    cairo_stroke(cr);
    SetRgb(cr, Hex(0xff6a50), 0.5);
    Circle(cr, -74, 26, 18);
    Circle(cr, 74, 26, 18);
    cairo_fill(cr);
    Glint(cr, -50, -64, 40, 24, 0.6);
}

static void Moon(cairo_t* cr) {
    Circle(cr, 0, 0, 124);
    FillShaded(cr, Hex(0xfffbe8), Hex(0xc8c4b0), -124, 124, 10);
    const double craters[][3] = {{-46, -40, 22}, {30, 40, 30}, {56, -52, 14}, {-30, 70, 12}, {70, 6, 10}};
    for (auto& c : craters) {
        Circle(cr, c[0], c[1], c[2]);
        SetRgb(cr, Hex(0xb4ae98));
        cairo_fill_preserve(cr);
        SetRgb(cr, Ink, 0.35);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    Glint(cr, -50, -60, 40, 24, 0.5);
    for (int i = 0; i < 3; i++) {
        double a = -0.6 + i * 1.9;
        StarPath(cr, 175 * std::cos(a), 175 * std::sin(a), 4, 8, 28, 0);
        FillFlat(cr, Hex(0xfff4a0), 5);
    }
}

static void Tree(cairo_t* cr) {
    // Base at row 470 (y = 214 from the centre); the floor hides rows from 456.
    cairo_move_to(cr, -30, 214);
    cairo_curve_to(cr, -20, 120, -24, 40, -20, -10);
    cairo_line_to(cr, 20, -10);
    cairo_curve_to(cr, 24, 40, 20, 120, 30, 214);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x9a6a3a), Hex(0x5a3a1a), -10, 214, 9);
    const double crown[][3] = {{0, -120, 110}, {-100, -60, 80}, {100, -60, 80}, {-60, -180, 70}, {70, -170, 74}, {0, -30, 80}};
    for (auto& c : crown) Circle(cr, c[0], c[1], c[2]);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    for (auto& c : crown) Circle(cr, c[0], c[1], c[2]);
    FillShaded(cr, Hex(0x7ad84a), Hex(0x2a7a2a), -250, 50, 0);
    const double apples[][2] = {{-60, -110}, {50, -60}, {90, -140}, {-110, -40}, {10, -190}, {-20, -40}};
    for (auto& a : apples) {
        Circle(cr, a[0], a[1], 14);
        FillShaded(cr, Hex(0xff6a50), Hex(0xb01a10), a[1] - 14, a[1] + 14, 5);
    }
    Glint(cr, -40, -170, 60, 30, 0.35);
    Fastener(cr, 0, 0, 12);
}

static void Pyramid(cairo_t* cr) {
    // Base at row 430 (y = 174); the floor hides rows from 416.
    cairo_move_to(cr, 0, -230);
    cairo_line_to(cr, 246, 174);
    cairo_line_to(cr, -246, 174);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xf4d890), Hex(0xc89a48), -230, 174, 10);
    cairo_move_to(cr, 0, -230);
    cairo_line_to(cr, 246, 174);
    cairo_line_to(cr, 60, 174);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0x8a5a20), 0.4);
    cairo_fill(cr);
    SetRgb(cr, Hex(0x8a6a30), 0.6);
    cairo_set_line_width(cr, 4);
    for (int i = 1; i < 8; i++) {
        double y = -230 + i * 404 / 8.0;
        double hw = 246 * (y + 230) / 404;
        cairo_move_to(cr, -hw, y);
        cairo_line_to(cr, hw, y);
    }
    cairo_stroke(cr);
    RoundRect(cr, -26, 110, 52, 64, 20);
    FillFlat(cr, Hex(0x3a2a18), 6);
    Fastener(cr, 0, 0, 12);
}

static void Castle(cairo_t* cr) {
    cairo_rectangle(cr, -160, -60, 320, 274);
    FillShaded(cr, Hex(0xb8b0c8), Hex(0x6a6480), -60, 214, 9);
    for (int i = 0; i < 5; i++) {
        cairo_rectangle(cr, -160 + i * 72, -96, 40, 40);
        FillFlat(cr, Hex(0xa8a0b8), 7);
    }
    RoundRect(cr, -40, 110, 80, 104, 36);
    FillFlat(cr, Hex(0x3a2a30), 7);
    Fastener(cr, 0, 0, 12);
}

void MakeLargePack(int pack) {
    cairo_surface_t* s = NewSheet(1024, 1024);
    cairo_t* cr = cairo_create(s);
    AtFrame(cr, 0, 2, 512, 512);
    if (pack == 2) Moon(cr);
    else Sun(cr);
    AtFrame(cr, 3, 2, 512, 512);
    if (pack == 1) Tree(cr);
    else if (pack == 3) Pyramid(cr);
    else Castle(cr);
    cairo_destroy(cr);
    char name[40];
    std::snprintf(name, sizeof name, "543/large_%03d.png", pack);
    SavePng(s, name);
}

// ---- haze and ground texture -----------------------------------------------------------------
// White at varying alpha (drawn at 25 %), tiling left to right: every mark is also drawn one
// picture width to each side.
void MakeFuzz() {
    cairo_surface_t* s = NewSheet(1024, 1024);
    cairo_t* cr = cairo_create(s);
    Rng r(51);
    // Ground band, rows 0..47: a top highlight, tufts and pebbles.
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, 48);
    cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(band, 0.12, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, band);
    cairo_rectangle(cr, 0, 0, 1024, 48);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    for (int i = 0; i < 220; i++) {
        double x = r.Range(0, 1024), y = r.Range(6, 44), rad = r.Range(1.5, 4.5), a = r.Range(0.25, 0.7);
        for (int w = -1; w <= 1; w++) {
            Circle(cr, x + w * 1024, y, rad);
            cairo_set_source_rgba(cr, 1, 1, 1, a);
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 70; i++) {
        double x = r.Range(0, 1024), y = r.Range(8, 14), h = r.Range(8, 16), lean = r.Range(-4, 4);
        for (int w = -1; w <= 1; w++) {
            double bx = x + w * 1024;
            cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
            cairo_set_line_width(cr, 2.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int j = -1; j <= 1; j++) {
                cairo_move_to(cr, bx + j * 3, y);
                cairo_line_to(cr, bx + j * 6 + lean, y - h * (j ? 0.7 : 1.0) + 12);
            }
            cairo_stroke(cr);
        }
    }
    // Haze, rows 380..940: soft wisps.
    for (int i = 0; i < 26; i++) {
        double x = r.Range(0, 1024), y = r.Range(440, 880), w = r.Range(120, 320), h = r.Range(22, 60);
        for (int k = -1; k <= 1; k++) Glint(cr, x + k * 1024, y, w, h, 0.55);   // wraps at the edges
    }
    cairo_destroy(cr);
    SavePng(s, "543/fuzz.png");
}
