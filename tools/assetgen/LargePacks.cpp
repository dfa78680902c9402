// Large art packs (a sky body in frame 0, a piece of standing scenery in frame 3, all at
// 512-px scale) and the tiling haze and ground texture.
#include <cmath>
#include "Gen.h"
#include "Pieces.h"

// ---- large pieces at 512-px scale --------------------------------------------------------------
static void Sun(cairo_t* cr) {
    // Sixteen rays alternate between lengths 200 and 170. Their bases sit at radius 110, ±0.14
    // rad, under the 124 disc drawn next.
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
        // Without a new sub-path, the second arc would join the first with a straight line.
        cairo_new_sub_path(cr);
        // The arc from 0.2 to π − 0.2 goes through +y, which is downward in cairo, so each eye is
        // a downward curve.
        cairo_arc(cr, s * 42, -18, 20, 0.2, M_PI - 0.2);
    }
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 26, 40, 0.4, M_PI - 0.4);
    cairo_stroke(cr);
    // Both cheek circles are in one path and filled at half alpha.
    SetRgb(cr, Hex(0xff6a50), 0.5);
    Circle(cr, -74, 26, 18);
    Circle(cr, 74, 26, 18);
    cairo_fill(cr);
    Glint(cr, -50, -64, 40, 24, 0.6);
}

static void Moon(cairo_t* cr) {
    Circle(cr, 0, 0, 124);
    FillShaded(cr, Hex(0xfffbe8), Hex(0xc8c4b0), -124, 124, 10);
    // Each row is x, y and radius.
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
        // The stars sit at angles −0.6, 1.3 and 3.2 rad on radius 175, outside the 124 disc.
        double a = -0.6 + i * 1.9;
        StarPath(cr, 175 * std::cos(a), 175 * std::sin(a), 4, 8, 28, 0);
        FillFlat(cr, Hex(0xfff4a0), 5);
    }
}

// The winged sun disc of the desert worlds: a red disc in a gold ring, two rearing cobras and
// a wing to each side banded in gold, turquoise and lapis.
static void WingedSun(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // Scaling x by side mirrors the left wing, so one wing shape in +x serves both sides.
        cairo_scale(cr, side, 1);
        // The wing path is rebuilt each time because fill, clip and stroke each use up the current
        // path.
        auto wing = [cr] {
            cairo_move_to(cr, 40, -40);
            cairo_curve_to(cr, 110, -62, 190, -88, 238, -100);
            cairo_curve_to(cr, 234, -60, 204, -8, 150, 28);
            cairo_curve_to(cr, 110, 50, 70, 44, 40, 32);
            cairo_close_path(cr);
        };
        wing();
        FillFlat(cr, Hex(0x2a4ab0), 0);
        // Saved before the clip so the restore below removes it.
        cairo_save(cr);
        wing();
        cairo_clip(cr);
        // Bands: lapis below, turquoise, then gold along the leading edge.
        const struct { double y0, y1; uint32_t c; } bands[2] = {{8, -32, 0x2ab0a8}, {-18, -60, 0xf0c040}};
        for (auto& b : bands) {
            cairo_move_to(cr, 30, b.y0);
            cairo_curve_to(cr, 110, b.y0 - 16, 180, b.y1 - 10, 250, b.y1 - 30);
            cairo_line_to(cr, 250, -140);
            cairo_line_to(cr, 30, -140);
            cairo_close_path(cr);
            FillFlat(cr, Hex(b.c), 5);
        }
        SetRgb(cr, Ink, 0.55);
        cairo_set_line_width(cr, 3);
        // Feather lines every 17 px from x 58, slanted 10 px over their length; the clip keeps
        // them inside the wing.
        for (double x = 58; x < 240; x += 17) {
            cairo_move_to(cr, x, -120);
            cairo_line_to(cr, x - 10, 60);
        }
        cairo_stroke(cr);
        Glint(cr, 120, -50, 80, 12, 0.35);
        cairo_restore(cr);
        // The outline is stroked after the clip is gone, so its full width shows on both sides of
        // the edge.
        wing();
        SetRgb(cr, Ink);
        cairo_set_line_width(cr, 8);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Two cobras coil from under the disc and rear up at its sides.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        // The body is stroked twice: 24 px ink under 14 px colour, leaving a 5 px outline on each
        // side.
        cairo_move_to(cr, 24, 70);
        cairo_curve_to(cr, 40, 120, 100, 118, 98, 54);
        SetRgb(cr, Ink);
        cairo_set_line_width(cr, 24);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        SetRgb(cr, Hex(0x3aa060));
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 98, 42);
        // The ellipse is built inside save and restore, so only the path is squeezed to 0.72
        // width. The gradient below uses the unscaled frame coordinates.
        cairo_scale(cr, 0.72, 1);
        Circle(cr, 0, 0, 26);
        cairo_restore(cr);
        FillShaded(cr, Hex(0x8ae8a0), Hex(0x1a7040), 16, 68, 6);
        cairo_move_to(cr, 98, 30);
        cairo_line_to(cr, 98, 60);
        SetRgb(cr, Hex(0xf0c040));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        SetRgb(cr, Ink);
        Circle(cr, 104, 30, 4);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The disc is drawn last, over the cobra tails and wing roots. The gold ring is the band
    // between radius 60 and 76.
    Circle(cr, 0, 0, 76);
    FillShaded(cr, Hex(0xffe07a), Hex(0xb8861c), -76, 76, 8);
    Circle(cr, 0, 0, 60);
    cairo_pattern_t* g = cairo_pattern_create_radial(-18, -20, 6, 0, 0, 62);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.62, 0.36);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.12, 0.05);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Glint(cr, -22, -26, 24, 14, 0.6);
}

void MakeLargePack(int pack) {
    cairo_surface_t* s = NewSheet(1024, 1024);
    cairo_t* cr = cairo_create(s);
    // On a 1024 sheet of 512 frames, frames 0 and 3 are opposite quadrants; frames 1 and 2 are not
    // drawn here.
    AtFrame(cr, 0, 2, 512, 512);
    // Pack 1 gives the sun and a tree, pack 2 the moon and a castle, and pack 3 the winged sun and
    // a pyramid. Any other value gives the winged sun and a castle.
    if (pack == 1) Sun(cr);
    else if (pack == 2) Moon(cr);
    else WingedSun(cr);
    AtFrame(cr, 3, 2, 512, 512);
    if (pack == 1) Tree(cr);
    else if (pack == 3) Pyramid(cr);
    else Castle(cr);
    cairo_destroy(cr);
    char name[40];
    // For example, pack 3 gives "543/large_003.png". snprintf cuts the name off at 39 characters
    // rather than overflowing.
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
        // 220 pebbles with radius 1.5 to 4.5 and alpha 0.25 to 0.7, in rows 6 to 44.
        double x = r.Range(0, 1024), y = r.Range(6, 44), rad = r.Range(1.5, 4.5), a = r.Range(0.25, 0.7);
        // Copies at ±1024 make a pebble that crosses one side edge show again on the other.
        for (int w = -1; w <= 1; w++) {
            Circle(cr, x + w * 1024, y, rad);
            cairo_set_source_rgba(cr, 1, 1, 1, a);
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 70; i++) {
        // 70 tufts of three blades. Each blade's tip is at y − h·(0.7 for the side blades, 1 for
        // the middle) + 12. For y = 10, h = 16, the middle tip is at 6 and the side tips at 10.8.
        double x = r.Range(0, 1024), y = r.Range(8, 14), h = r.Range(8, 16), lean = r.Range(-4, 4);
        for (int w = -1; w <= 1; w++) {
            double bx = x + w * 1024;
            cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
            cairo_set_line_width(cr, 2.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int j = -1; j <= 1; j++) {
                cairo_move_to(cr, bx + j * 3, y);
                // Side blades spread 6 px per step at the tip against 3 px at the base, and all
                // three lean by the same amount.
                cairo_line_to(cr, bx + j * 6 + lean, y - h * (j ? 0.7 : 1.0) + 12);
            }
            cairo_stroke(cr);
        }
    }
    // Haze, rows 380..940: soft wisps.
    for (int i = 0; i < 26; i++) {
        double x = r.Range(0, 1024), y = r.Range(440, 880), w = r.Range(120, 320), h = r.Range(22, 60);
        // Wisps up to 320 wide are also drawn 1024 px to each side, so those crossing an edge
        // continue on the other.
        for (int k = -1; k <= 1; k++) Glint(cr, x + k * 1024, y, w, h, 0.55);   // wraps at the edges
    }
    cairo_destroy(cr);
    SavePng(s, "543/fuzz.png");
}
