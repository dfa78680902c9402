// The stage curtain: one picture serves as the left drape, the right drape and the top
// border, never mirrored. Design A: framing drapes between transparent outer bands, with
// a full-width valance in the bottom rows; left-right symmetric.
#include <cmath>
#include "Gen.h"

static const Rgb Velvet = Hex(0xa8182a);

// The drape's inner edge (picture column) at row y: hanging straight, gathered in towards
// a tie-back at row 610, then flaring out again below it.
static double DrapeEdge(double y) {
    const double tie = 610;
    if (y < 120) return 270;
    if (y < tie) {
        double t = (y - 120) / (tie - 120);
        return 270 + 96 * t * t * (3 - 2 * t);
    }
    double t = std::min(1.0, (y - tie) / 240);
    return 366 - 110 * std::sin(t * M_PI / 2);
}

// Vertical folds across x: bright ridges and dark valleys.
static cairo_pattern_t* Folds(double x0, double x1, double period, Rgb c) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    int n = (int)((x1 - x0) / period * 8);
    for (int i = 0; i <= n; i++) {
        double u = (double)i / n;
        double ph = (x1 - x0) * u / period * 2 * M_PI;
        double f = 0.62 + 0.38 * (0.5 + 0.5 * std::sin(ph));
        Rgb k = Shade(c, f + 0.18 * std::pow(0.5 + 0.5 * std::sin(ph), 6));
        cairo_pattern_add_color_stop_rgb(p, u, k.r, k.g, k.b);
    }
    return p;
}

void MakeCurtain() {
    cairo_surface_t* s = NewSheet(1024, 1024);
    cairo_t* cr = cairo_create(s);
    // Side drapes: opaque velvet between the two inner edges, transparent outside them.
    auto drape = [&] {
        cairo_new_path(cr);
        for (int y = 0; y <= 940; y += 4) cairo_line_to(cr, DrapeEdge(y), y);
        for (int y = 940; y >= 0; y -= 4) cairo_line_to(cr, 1024 - DrapeEdge(y), y);
        cairo_close_path(cr);
    };
    drape();
    cairo_pattern_t* folds = Folds(256, 768, 64, Velvet);
    cairo_set_source(cr, folds);
    cairo_fill(cr);
    cairo_pattern_destroy(folds);
    // Darker at the top, where the valance shades it.
    drape();
    cairo_pattern_t* dim = cairo_pattern_create_linear(0, 0, 0, 940);
    cairo_pattern_add_color_stop_rgba(dim, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(dim, 0.35, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(dim, 1, 0, 0, 0, 0.25);
    cairo_set_source(cr, dim);
    cairo_fill(cr);
    cairo_pattern_destroy(dim);
    // Gold trim along both inner edges, with an ink line outside it.
    for (int side = 0; side < 2; side++) {
        cairo_new_path(cr);
        for (int y = 0; y <= 940; y += 4) {
            double e = DrapeEdge(y);
            cairo_line_to(cr, side ? 1024 - e : e, y);
        }
        SetRgb(cr, Ink);
        cairo_set_line_width(cr, 26);
        cairo_stroke_preserve(cr);
        SetRgb(cr, Hex(0xe8b440));
        cairo_set_line_width(cr, 16);
        cairo_stroke_preserve(cr);
        SetRgb(cr, Hex(0xfff0a0));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Tie-back rope with a tassel at the gathering.
        double e = DrapeEdge(610);
        double x = side ? 1024 - e : e;
        double dir = side ? -1 : 1;
        cairo_move_to(cr, x - dir * 10, 600);
        cairo_curve_to(cr, x + dir * 50, 620, x + dir * 110, 630, x + dir * 160, 612);
        SetRgb(cr, Ink);
        cairo_set_line_width(cr, 22);
        cairo_stroke_preserve(cr);
        SetRgb(cr, Hex(0xf0c04a));
        cairo_set_line_width(cr, 13);
        cairo_stroke(cr);
        double tx = x + dir * 4, ty = 626;
        Circle(cr, tx, ty, 16);
        FillShaded(cr, Hex(0xffe27a), Hex(0xb07a18), ty - 16, ty + 16, 5);
        cairo_move_to(cr, tx - 14, ty + 10);
        cairo_line_to(cr, tx + 14, ty + 10);
        cairo_line_to(cr, tx + 22, ty + 80);
        cairo_line_to(cr, tx - 22, ty + 80);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xffe27a), Hex(0xb07a18), ty + 10, ty + 80, 5);
        SetRgb(cr, Hex(0x8a5a10));
        cairo_set_line_width(cr, 3);
        for (int i = -2; i <= 2; i++) {
            cairo_move_to(cr, tx + i * 5, ty + 26);
            cairo_line_to(cr, tx + i * 8, ty + 76);
        }
        cairo_stroke(cr);
    }
    // The valance: a full-width band from row 870, swagged, with a scalloped, fringed edge
    // ending near row 1016.
    const int swags = 6;
    const double sw = 1024.0 / swags;
    auto valance = [&](double drop) {
        cairo_new_path(cr);
        cairo_move_to(cr, -4, 870);
        cairo_line_to(cr, 1028, 870);
        for (int i = swags - 1; i >= 0; i--) {
            double x0 = (i + 1) * sw, x1 = i * sw;
            cairo_line_to(cr, x0, 960 + drop);
            cairo_curve_to(cr, x0 - sw * 0.25, 1000 + drop, x1 + sw * 0.25, 1000 + drop, x1, 960 + drop);
        }
        cairo_close_path(cr);
    };
    valance(12);  // the fringe, peeking below the scallops
    SetRgb(cr, Hex(0xe8b440));
    cairo_fill_preserve(cr);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    SetRgb(cr, Hex(0x9a6a18));
    cairo_set_line_width(cr, 3);
    for (double d = 4.5; d < 512; d += 9)
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 512 + side * d, 960);
            cairo_line_to(cr, 512 + side * d, 1016);
        }
    cairo_stroke(cr);
    valance(0);
    cairo_pattern_t* vf = Folds(0, 1024, sw, Shade(Velvet, 1.05));
    cairo_set_source(cr, vf);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(vf);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Braid along the valance and a brass star at each swag's top.
    cairo_rectangle(cr, -4, 878, 1032, 20);
    FillShaded(cr, Hex(0xffe27a), Hex(0xb07a18), 878, 898, 5);
    for (int i = 0; i <= swags; i++) {
        double x = i * sw;
        StarPath(cr, x, 942, 5, 9, 20, -M_PI / 2);
        FillFlat(cr, Hex(0xffd84a), 4);
    }
    cairo_destroy(cr);
    SavePng(s, "543/curtain.png");
}
