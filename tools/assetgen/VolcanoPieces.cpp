// Sky pieces of the volcano world at 256-px scale, centred on the origin: billowing smoke lit
// from below by the lava, flames and embers, ash clouds with volcanic lightning and glowing
// lava bombs. The fire is kept small, so the sky does not outshine the hazards.
#include <cmath>
#include "Gen.h"
#include "Pieces.h"

// A vertical three-stop gradient: cool grey on top, warm lava glow underneath.
static void FillLitFromBelow(cairo_t* cr, Rgb top, Rgb mid, Rgb glow, double y0, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, glow.r, glow.g, glow.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Circles drawn as one blob: the ink outline around the union, then the fill over it.
static void Blob(cairo_t* cr, const double (*c)[3], int n, double s, double line) {
    for (int i = 0; i < n; i++) Circle(cr, c[i][0] * s, c[i][1] * s, c[i][2] * s);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    for (int i = 0; i < n; i++) Circle(cr, c[i][0] * s, c[i][1] * s, c[i][2] * s);
}

// The curl of a cartoon smoke puff: an inward spiral of about one and a half turns.
static void Curl(cairo_t* cr, double x, double y, double r, double a0, int turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 40; i++) {
        double t = i / 40.0;
        double a = a0 + turn * t * 1.6 * M_PI;
        double rr = r * (1 - 0.65 * t);
        cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
}

static void Spark(cairo_t* cr, double x, double y, double r) {
    StarPath(cr, x, y, 4, r * 0.4, r, 0.3);
    FillFlat(cr, Hex(0xffc040), 3);
}

void SmokePlume(cairo_t* cr, double s, uint64_t seed) {
    Rng r(seed);
    // A column that rises from a narrow foot and billows out at the top.
    double p[8][3] = {{0, 70, 26}, {-14, 38, 36}, {18, 12, 42}, {-36, -24, 44},
                      {36, -36, 46}, {-2, -60, 46}, {-64, -58, 32}, {66, -74, 30}};
    for (auto& q : p) q[0] += r.Range(-5, 5), q[1] += r.Range(-4, 4), q[2] += r.Range(-3, 3);
    Blob(cr, p, 8, s, 10);
    FillLitFromBelow(cr, Hex(0xe4dcd8), Hex(0x9a8c88), Hex(0xe8803a), -110 * s, 96 * s);
    // Curls inside the puffs, clipped to the smoke.
    cairo_save(cr);
    for (auto& q : p) Circle(cr, q[0] * s, q[1] * s, q[2] * s);
    cairo_clip(cr);
    for (int i : {2, 3, 5}) {
        double x = (p[i][0] + 6) * s, y = (p[i][1] + 8) * s;
        Curl(cr, x, y, p[i][2] * 0.5 * s, r.Range(0, 2 * M_PI), i % 2 ? 1 : -1);
    }
    SetRgb(cr, Hex(0x4a3a38), 0.5);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    Glint(cr, -20 * s, -62 * s, 34 * s, 16 * s, 0.55);
    Glint(cr, 30 * s, -40 * s, 22 * s, 12 * s, 0.35);
    // Embers tossed up beside the column.
    Spark(cr, -62 * s, 62 * s, 16 * s);
    Spark(cr, 58 * s, 46 * s, 14 * s);
    Spark(cr, 100 * s, -30 * s, 12 * s);
}

void Flame(cairo_t* cr, double scale, int k) {
    cairo_save(cr);
    cairo_scale(cr, k % 2 ? -scale : scale, scale);
    const double lean = k * 6;
    // Outer flame: a round belly and three licking tongues.
    cairo_move_to(cr, 0, 96);
    cairo_curve_to(cr, -64, 96, -88, 34, -62, -18);
    cairo_curve_to(cr, -56, -34, -54, -50, -50 + lean, -70);
    cairo_curve_to(cr, -32, -50, -24, -40, -18, -34);
    cairo_curve_to(cr, -26, -66, -10, -90, 6 + lean, -112);
    cairo_curve_to(cr, 20, -84, 26, -58, 22, -40);
    cairo_curve_to(cr, 36, -46, 48, -52, 58 + lean, -62);
    cairo_curve_to(cr, 92, -4, 74, 96, 0, 96);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 40, 10, 0, 10, 120);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.85, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 1.0, 0.45, 0.08);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.1, 0.06);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 7 / scale);   // the same ink width at any scale
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Inner flame: a yellow tongue with a white-hot heart.
    cairo_move_to(cr, 0, 80);
    cairo_curve_to(cr, -40, 80, -52, 40, -34, 8);
    cairo_curve_to(cr, -26, -6, -18, -20, -6 + lean * 0.5, -48);
    cairo_curve_to(cr, 4, -26, 12, -14, 20, -4);
    cairo_curve_to(cr, 24, -12, 28, -16, 32, -22);
    cairo_curve_to(cr, 54, 20, 44, 80, 0, 80);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xfff2a0), Hex(0xffc020), -48, 80, 0);
    cairo_save(cr);
    cairo_scale(cr, 1, 1.4);
    Circle(cr, 2, 38, 20);
    cairo_restore(cr);
    SetRgb(cr, Hex(0xfffbe8));
    cairo_fill(cr);
    Glint(cr, -34, 10, 10, 26, 0.5);
    cairo_restore(cr);
}

void Embers(cairo_t* cr, uint64_t seed) {
    Rng r(seed);
    for (int i = 0; i < 7; i++) {
        double a = 2 * M_PI * i / 7 + r.Range(-0.3, 0.3), d = r.Range(54, 92);
        Spark(cr, d * std::cos(a), d * std::sin(a), r.Range(9, 18));
    }
    Flame(cr, 0.45, 1);
}

void AshCloud(cairo_t* cr, double s, uint64_t seed) {
    // The lightning bolt first, so the cloud covers its top.
    cairo_move_to(cr, -10 * s, 20 * s);
    cairo_line_to(cr, 26 * s, 20 * s);
    cairo_line_to(cr, 10 * s, 62 * s);
    cairo_line_to(cr, 30 * s, 62 * s);
    cairo_line_to(cr, -8 * s, 118 * s);
    cairo_line_to(cr, 2 * s, 76 * s);
    cairo_line_to(cr, -18 * s, 76 * s);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xfffbc0), Hex(0xffc020), 20 * s, 118 * s, 6);
    Rng r(seed);
    double p[7][3] = {{-78, 14, 30}, {-44, -10, 42}, {0, -26, 50}, {46, -12, 42},
                      {80, 12, 30}, {-30, 22, 36}, {34, 24, 34}};
    for (auto& q : p) q[1] += r.Range(-4, 4), q[2] += r.Range(-3, 3);
    Blob(cr, p, 7, s, 10);
    FillLitFromBelow(cr, Hex(0xb4aaa6), Hex(0x6e6260), Hex(0xc0562a), -76 * s, 60 * s);
    // A heavy underside with a red glow from the crater below.
    SetRgb(cr, Ink, 0.4);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -70 * s, 30 * s);
    cairo_curve_to(cr, -30 * s, 40 * s, 30 * s, 40 * s, 72 * s, 28 * s);
    cairo_stroke(cr);
    Glint(cr, -10 * s, -40 * s, 40 * s, 14 * s, 0.3);
    // Flakes of ash drifting down.
    const double flakes[3][2] = {{-70, 76}, {-34, 98}, {56, 84}};
    for (auto& f : flakes) {
        Circle(cr, (f[0] + r.Range(-6, 6)) * s, f[1] * s, 6 * s);
        FillFlat(cr, Hex(0x6a605e), 3);
    }
}

void LavaBomb(cairo_t* cr, int k) {
    Rng r(700 + k);
    // The fiery streak it leaves as it flies, and a puff of smoke at its end, behind the rock.
    cairo_move_to(cr, -52, -20);
    cairo_curve_to(cr, -20, -66, 36, -84, 88, -92);
    cairo_curve_to(cr, 72, -56, 62, -10, 52, 40);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 90, -90);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.85, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 1.0, 0.45, 0.08);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.75, 0.12, 0.05);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    const double puff[3][3] = {{84, -90, 16}, {68, -102, 12}, {98, -76, 11}};
    Blob(cr, puff, 3, 1, 6);
    FillShaded(cr, Hex(0xc8bcb8), Hex(0x7a6e6a), -114, -64, 0);
    // The rock: a lumpy basalt boulder.
    double pts[9][2];
    for (int i = 0; i < 9; i++) {
        double a = 2 * M_PI * i / 9 + k * 0.3;
        double rad = r.Range(56, 72);
        pts[i][0] = rad * std::cos(a), pts[i][1] = rad * std::sin(a) + 8;
    }
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (int i = 1; i < 9; i++) cairo_line_to(cr, pts[i][0], pts[i][1]);
    cairo_close_path(cr);
    cairo_path_t* rock = cairo_copy_path(cr);
    FillShaded(cr, Hex(0x6a5a58), Hex(0x241c1c), -64, 80, 9);
    // Glowing cracks, clipped to the rock.
    cairo_save(cr);
    cairo_append_path(cr, rock);
    cairo_clip(cr);
    // Cracks run from a hot heart off the centre, each bending as it goes and one forking.
    const double hx = 10, hy = 14;
    const int cracks = 3 + k;
    for (int i = 0; i < cracks; i++) {
        double a = 2 * M_PI * i / cracks + r.Range(-0.4, 0.4) + k;
        double x = hx, y = hy;
        cairo_move_to(cr, x, y);
        for (int j = 1; j <= 3; j++) {
            a += r.Range(-0.6, 0.6);
            double len = r.Range(18, 28);
            x += len * std::cos(a), y += len * std::sin(a);
            cairo_line_to(cr, x, y);
            if (j == 1 && i == 0) {
                cairo_line_to(cr, x + 24 * std::cos(a + 1.0), y + 24 * std::sin(a + 1.0));
                cairo_move_to(cr, x, y);
            }
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, Hex(0xff5a10));
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    SetRgb(cr, Hex(0xffe060));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Circle(cr, hx, hy, 14);
    FillShaded(cr, Hex(0xfff2a0), Hex(0xff8a20), hy - 14, hy + 14, 0);
    cairo_restore(cr);
    cairo_path_destroy(rock);
    Glint(cr, -26, -22, 20, 12, 0.4);
}
