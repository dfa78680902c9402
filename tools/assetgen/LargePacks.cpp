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

// The winged sun disc of the desert worlds: a red disc in a gold ring, two rearing cobras and
// a wing to each side banded in gold, turquoise and lapis.
static void WingedSun(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        auto wing = [cr] {
            cairo_move_to(cr, 40, -40);
            cairo_curve_to(cr, 110, -62, 190, -88, 238, -100);
            cairo_curve_to(cr, 234, -60, 204, -8, 150, 28);
            cairo_curve_to(cr, 110, 50, 70, 44, 40, 32);
            cairo_close_path(cr);
        };
        wing();
        FillFlat(cr, Hex(0x2a4ab0), 0);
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
        for (double x = 58; x < 240; x += 17) {
            cairo_move_to(cr, x, -120);
            cairo_line_to(cr, x - 10, 60);
        }
        cairo_stroke(cr);
        Glint(cr, 120, -50, 80, 12, 0.35);
        cairo_restore(cr);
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

// A palm for the desert scenery, its foot at y = foot.
static void Palm(cairo_t* cr, double x, double foot, double h, double lean) {
    cairo_move_to(cr, x - 12, foot);
    cairo_curve_to(cr, x - 10, foot - h * 0.4, x + lean - 12, foot - h * 0.8, x + lean - 6, foot - h);
    cairo_line_to(cr, x + lean + 6, foot - h);
    cairo_curve_to(cr, x + lean, foot - h * 0.8, x + 10, foot - h * 0.4, x + 12, foot);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xb08048), Hex(0x6a4420), foot - h, foot, 6);
    SetRgb(cr, Ink, 0.5);
    cairo_set_line_width(cr, 3);
    for (int i = 1; i < 9; i++) {
        double t = i / 9.0, cx = x + lean * t * t;
        cairo_move_to(cr, cx - 9, foot - h * t + 4);
        cairo_line_to(cr, cx + 9, foot - h * t - 2);
    }
    cairo_stroke(cr);
    const double tx = x + lean, ty = foot - h;
    for (int i = 0; i < 6; i++) {
        double a = -M_PI + i * M_PI / 5 + (i % 2 ? 0.1 : -0.1);
        double ex = tx + 86 * std::cos(a), ey = ty + 50 * std::sin(a) + 46;
        double mx = tx + 50 * std::cos(a), my = ty + 40 * std::sin(a) - 14;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, mx, my - 16, mx, my - 16, ex, ey);
        cairo_curve_to(cr, mx, my + 14, mx, my + 14, tx, ty + 8);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0x8ad84a), Hex(0x2a7a2a), ty - 50, ty + 50, 5);
    }
    for (int s = -1; s <= 1; s += 2) {
        Circle(cr, tx + s * 9, ty + 10, 9);
        FillFlat(cr, Hex(0x7a4a20), 4);
    }
}

static void Pyramid(cairo_t* cr) {
    // Base at row 430 (y = 174); the floor hides rows from 416.
    auto half = [](double y) { return 246 * (y + 230) / 404; };
    cairo_move_to(cr, 0, -230);
    cairo_line_to(cr, 246, 174);
    cairo_line_to(cr, -246, 174);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xf8e0a0), Hex(0xd0a050), -230, 174, 10);
    cairo_move_to(cr, 0, -230);
    cairo_line_to(cr, 246, 174);
    cairo_line_to(cr, 60, 174);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0x8a5a20), 0.35);
    cairo_fill(cr);
    // Courses of stone with staggered joints.
    SetRgb(cr, Hex(0x8a6a30), 0.6);
    cairo_set_line_width(cr, 4);
    const int courses = 9;
    for (int i = 1; i < courses; i++) {
        double y = -230 + i * 404.0 / courses, hw = half(y);
        cairo_move_to(cr, -hw, y);
        cairo_line_to(cr, hw, y);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    for (int i = 2; i < courses; i++) {
        double y0 = -230 + (i - 1) * 404.0 / courses, y1 = y0 + 404.0 / courses, hw = half(y0) - 10;
        for (double x = (i % 2) * 22 - 220; x < 220; x += 44) {
            if (x < -hw || x > hw) continue;
            cairo_move_to(cr, x, y0);
            cairo_line_to(cr, x, y1);
        }
    }
    cairo_stroke(cr);
    // A gold capstone catching the light.
    cairo_move_to(cr, 0, -230);
    cairo_line_to(cr, half(-184), -184);
    cairo_line_to(cr, -half(-184), -184);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xfff0a0), Hex(0xd89a20), -230, -184, 6);
    Glint(cr, -6, -200, 8, 14, 0.8);
    // The doorway with its lintel and a band of glyphs.
    RoundRect(cr, -30, 96, 60, 78, 24);
    FillFlat(cr, Hex(0x3a2a18), 6);
    cairo_rectangle(cr, -44, 84, 88, 16);
    FillShaded(cr, Hex(0xe8c880), Hex(0xb08a40), 84, 100, 5);
    RoundRect(cr, -60, 20, 120, 40, 8);
    FillShaded(cr, Hex(0xe8c070), Hex(0xc09a50), 20, 60, 4);
    SetRgb(cr, Hex(0x6a3a18));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 5; i++) {
        double x = -44 + i * 22;
        switch (i % 3) {
        case 0:
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, 34, 6, 0, 2 * M_PI);
            cairo_move_to(cr, x, 40);
            cairo_line_to(cr, x, 52);
            break;
        case 1:
            cairo_move_to(cr, x - 6, 30);
            cairo_curve_to(cr, x + 8, 32, x - 8, 44, x + 6, 50);
            break;
        default:
            cairo_move_to(cr, x - 7, 48);
            cairo_line_to(cr, x, 30);
            cairo_line_to(cr, x + 7, 48);
            break;
        }
    }
    cairo_stroke(cr);
    Fastener(cr, 0, 0, 12);
    Palm(cr, -196, 174, 190, 26);
    // Drifted sand round the foot.
    cairo_move_to(cr, -256, 176);
    cairo_line_to(cr, -256, 150);
    cairo_curve_to(cr, -200, 122, -140, 130, -96, 158);
    cairo_curve_to(cr, -60, 150, -20, 152, 20, 160);
    cairo_curve_to(cr, 90, 140, 170, 126, 256, 146);
    cairo_line_to(cr, 256, 176);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xffe8a8), Hex(0xd8b060), 124, 176, 6);
}

// A moonlit castle for the night worlds: a keep between two round towers, lit windows.
static void Castle(cairo_t* cr) {
    const Rgb stone = Hex(0xa8a0c0);
    auto window = [cr](double x, double y, double w, double h) {
        RoundRect(cr, x - w / 2, y, w, h, w / 2);
        FillShaded(cr, Hex(0xfff0a0), Hex(0xffb030), y, y + h, 5);
    };
    // Keep with battlements.
    for (int i = 0; i < 5; i++) {
        cairo_rectangle(cr, -120 + i * 52, -104, 32, 40);
        FillShaded(cr, Shade(stone, 1.15), stone, -104, -64, 7);
    }
    cairo_rectangle(cr, -124, -70, 248, 284);
    FillShaded(cr, Shade(stone, 1.15), Shade(stone, 0.55), -70, 214, 9);
    // Round towers with pointed roofs and pennants.
    for (int s = -1; s <= 1; s += 2) {
        double x = s * 160;
        cairo_rectangle(cr, x - 46, -80, 92, 294);
        FillShaded(cr, Shade(stone, 1.1), Shade(stone, 0.5), -80, 214, 9);
        SetRgb(cr, Ink);
        cairo_set_line_width(cr, 6);
        cairo_move_to(cr, x, -196);
        cairo_line_to(cr, x, -232);
        cairo_stroke(cr);
        cairo_move_to(cr, x, -232);
        cairo_line_to(cr, x + 44, -222);
        cairo_line_to(cr, x, -210);
        cairo_close_path(cr);
        FillFlat(cr, s < 0 ? Hex(0xd83a3a) : Hex(0x3a7ad8), 5);
        cairo_move_to(cr, x - 58, -76);
        cairo_line_to(cr, x, -200);
        cairo_line_to(cr, x + 58, -76);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0x7a5ac0), Hex(0x3a2a70), -200, -76, 8);
        window(x, -30, 26, 44);
        window(x, 60, 26, 44);
    }
    // Stone courses on the keep.
    SetRgb(cr, Ink, 0.3);
    cairo_set_line_width(cr, 3);
    for (int i = 1; i < 9; i++) {
        double y = -70 + i * 30;
        cairo_move_to(cr, -114, y);
        cairo_line_to(cr, 114, y);
        for (double x = (i % 2) * 20 - 100; x < 110; x += 40) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y - 30);
        }
    }
    cairo_stroke(cr);
    window(-56, -40, 30, 50);
    window(56, -40, 30, 50);
    // The gate with its portcullis.
    RoundRect(cr, -44, 96, 88, 118, 44);
    FillFlat(cr, Hex(0x2a2030), 7);
    SetRgb(cr, Hex(0x8a8090));
    cairo_set_line_width(cr, 5);
    for (int i = -2; i <= 2; i++) {
        cairo_move_to(cr, i * 16, 104);
        cairo_line_to(cr, i * 16, 214);
    }
    for (int j = 0; j < 3; j++) {
        cairo_move_to(cr, -40, 130 + j * 28);
        cairo_line_to(cr, 40, 130 + j * 28);
    }
    cairo_stroke(cr);
    Glint(cr, -80, -30, 30, 80, 0.2);
    Fastener(cr, 0, 0, 12);
}

void MakeLargePack(int pack) {
    cairo_surface_t* s = NewSheet(1024, 1024);
    cairo_t* cr = cairo_create(s);
    AtFrame(cr, 0, 2, 512, 512);
    if (pack == 1) Sun(cr);
    else if (pack == 2) Moon(cr);
    else WingedSun(cr);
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
