// The title pictures: the three-layer main-menu scene, the game's sign-board logo and the
// library's logo that assembles from 32 x 32 tiles on the loading screen.
#include <cmath>
#include "Gen.h"

// ---- menu picture -------------------------------------------------------------------------------
static void Backdrop(cairo_t* cr) {
    // A painted theatre backdrop: an evening sky with stars, cut-out hills and a cottage.
    cairo_rectangle(cr, 0, 0, 1024, 1024);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 700);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.3, 0.62);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.42, 0.62, 0.9);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.98, 0.8, 0.55);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    Rng r(68);
    for (int i = 0; i < 40; i++) {
        StarPath(cr, r.Range(60, 960), r.Range(120, 330), 4, 2, 7, 0);
        cairo_set_source_rgba(cr, 1, 1, 0.85, 0.7);
        cairo_fill(cr);
    }
    const Rgb hill[3] = {Hex(0x6a9ad0), Hex(0x4a9a5a), Hex(0x2f7a3e)};
    for (int layer = 0; layer < 3; layer++) {
        double base = 420 + layer * 45;
        cairo_move_to(cr, -10, 1030);
        for (int x = -10; x <= 1034; x += 8) {
            double y = base - 60 * std::sin(x / (140.0 + 40 * layer) + layer * 1.7) - 30 * std::sin(x / 53.0 + layer);
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, 1034, 1030);
        cairo_close_path(cr);
        FillShaded(cr, Shade(hill[layer], 1.15), Shade(hill[layer], 0.6), base - 90, base + 300, 7);
    }
    // A painted cottage on the far hill.
    cairo_rectangle(cr, 240, 396, 56, 40);
    FillFlat(cr, Hex(0xf4e2c0), 4);
    cairo_move_to(cr, 232, 400);
    cairo_line_to(cr, 268, 368);
    cairo_line_to(cr, 304, 400);
    cairo_close_path(cr);
    FillFlat(cr, Hex(0xc8402a), 4);
    cairo_rectangle(cr, 261, 412, 14, 24);
    FillFlat(cr, Hex(0x5a3a20), 3);
}

static void StringTo(cairo_t* cr, double x, double y) {
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x, -10);
    cairo_line_to(cr, x, y);
    cairo_stroke(cr);
}

static void Players(cairo_t* cr) {
    // The cast between the hanging sign and the menu's text: the Tuvet on its rod at the left
    // standing on the boards (row 575), a spiked ball at the right and a star hanging between.
    StringTo(cr, 740, 470);
    cairo_save(cr);
    cairo_translate(cr, 740, 470);
    cairo_scale(cr, 0.26, 0.26);
    cairo_rotate(cr, 0.3);
    DrawSpikeBall(cr, 0);
    cairo_restore(cr);
    StringTo(cr, 596, 480);
    cairo_save(cr);
    cairo_translate(cr, 596, 480);
    cairo_scale(cr, 0.3, 0.3);
    DrawStarToken(cr, 0);
    cairo_restore(cr);
    SetRgb(cr, Ink);
    cairo_rectangle(cr, 340, 500, 5, 540);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 342, 500);
    cairo_scale(cr, 0.58, 0.58);
    cairo_rotate(cr, 0.05);
    DrawTuvetBody(cr);
    cairo_restore(cr);
}

static void StageFront(cairo_t* cr) {
    // Stage boards from row 575 down, dark and calm for the menu's text; footlights at the lip.
    cairo_rectangle(cr, 0, 575, 1024, 449);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, 575, 0, 1024);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.45, 0.28, 0.16);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.16, 0.09, 0.06);
    cairo_set_source(cr, wood);
    cairo_fill(cr);
    cairo_pattern_destroy(wood);
    SetRgb(cr, Ink, 0.5);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 7; i++) {
        double y = 575 + 16 * i + 3.2 * i * i;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 1024, y);
    }
    for (int i = -12; i <= 12; i++) {
        cairo_move_to(cr, 512 + i * 60, 575);
        cairo_line_to(cr, 512 + i * 150, 1024);
    }
    cairo_stroke(cr);
    SetRgb(cr, Ink);
    cairo_rectangle(cr, 0, 569, 1024, 10);
    cairo_fill(cr);
    // Footlights: brass shells with a warm glow, along row 800.
    for (int i = 0; i < 9; i++) {
        double x = 112 + i * 100;
        Glint(cr, x, 790, 70, 40, 0.35);
        cairo_move_to(cr, x - 34, 804);
        cairo_curve_to(cr, x - 30, 770, x + 30, 770, x + 34, 804);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xffe27a), Hex(0x8a5a10), 770, 804, 5);
    }
    cairo_rectangle(cr, -4, 804, 1032, 224);
    FillShaded(cr, Hex(0x6a1420), Hex(0x2a0810), 804, 1024, 6);
}

void MakeMenu() {
    cairo_surface_t* s = NewSheet(2048, 2048);
    cairo_t* cr = cairo_create(s);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 1024, 1024);
    cairo_clip(cr);
    Backdrop(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 1024, 0);
    cairo_rectangle(cr, 0, 0, 1024, 1024);
    cairo_clip(cr);
    StageFront(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 1024);
    cairo_rectangle(cr, 0, 0, 1024, 1024);
    cairo_clip(cr);
    Players(cr);
    cairo_restore(cr);
    // Frame 3 is never drawn; a small star marks it as the spare.
    cairo_translate(cr, 1536, 1536);
    DrawStarToken(cr, 6);
    cairo_destroy(cr);
    SavePng(s, "543/menu.png");
}

// ---- the game's sign board ---------------------------------------------------------------------
void MakeLogo() {
    cairo_surface_t* s = NewSheet(1024, 512);
    cairo_t* cr = cairo_create(s);
    // Hanging rings at the top corners of the board.
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, 512 + side * 380, 92, 22);
        SetRgb(cr, Ink);
        cairo_set_line_width(cr, 14);
        cairo_stroke_preserve(cr);
        SetRgb(cr, Brass);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    // The board: painted wood with a darker border.
    RoundRect(cr, 40, 104, 944, 304, 60);
    FillShaded(cr, Hex(0x8a4a24), Hex(0x4a2410), 104, 408, 12);
    RoundRect(cr, 66, 128, 892, 256, 42);
    FillShaded(cr, Hex(0x3a5ac8), Hex(0x1a2a70), 128, 384, 6);
    SetRgb(cr, Hex(0xffd84a), 0.85);
    cairo_set_line_width(cr, 4);
    double dash[] = {14, 10};
    cairo_set_dash(cr, dash, 2, 0);
    RoundRect(cr, 82, 144, 860, 224, 30);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 4; i++) Fastener(cr, i % 2 ? 910 : 114, i / 2 ? 356 : 156, 11);
    // The title: cream letters with an ink outline and a drop shadow.
    UseFace(cr, SerifBold, 146);
    cairo_save(cr);
    cairo_translate(cr, 8, 10);
    TextPathCentred(cr, "Driftmoor", 512, 262);
    SetRgb(cr, Hex(0x0a0a30), 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    TextPathCentred(cr, "Driftmoor", 512, 262);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 180, 0, 340);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.8);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1.0, 0.85, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.55, 0.15);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int side = -1; side <= 1; side += 2) {
        StarPath(cr, 512 + side * 418, 256, 5, 11, 26, -M_PI / 2);
        FillFlat(cr, Hex(0xffd84a), 5);
    }
    Glint(cr, 300, 170, 200, 26, 0.25);
    cairo_destroy(cr);
    SavePng(s, "543/logo.png");
}

// ---- the library's logo, shown assembling from 32 x 32 tiles --------------------------------------
void MakeVelkLogo() {
    cairo_surface_t* s = NewSheet(1024, 1024);
    cairo_t* cr = cairo_create(s);
    // Emblem: a kite-shaped V in a ring, rows 70..530.
    const double cx = 512, cy = 300;
    Circle(cr, cx, cy, 226);
    FillShaded(cr, Hex(0x2a4aa8), Hex(0x101c50), cy - 226, cy + 226, 18);
    Circle(cr, cx, cy, 180);
    FillShaded(cr, Hex(0xfff4dc), Hex(0xe8c890), cy - 180, cy + 180, 10);
    cairo_move_to(cr, cx - 150, cy - 110);
    cairo_line_to(cr, cx - 60, cy - 110);
    cairo_line_to(cr, cx, cy + 40);
    cairo_line_to(cr, cx + 60, cy - 110);
    cairo_line_to(cr, cx + 150, cy - 110);
    cairo_line_to(cr, cx + 30, cy + 150);
    cairo_line_to(cr, cx - 30, cy + 150);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xff7a3a), Hex(0xc0281a), cy - 110, cy + 150, 12);
    for (int i = 0; i < 8; i++) {
        double a = i * M_PI / 4 + M_PI / 8;
        StarPath(cr, cx + 203 * std::cos(a), cy + 203 * std::sin(a), 4, 5, 13, a);
        FillFlat(cr, Hex(0xffd84a), 0);
    }
    // Wordmark, rows about 560..710.
    UseFace(cr, SansBold, 190);
    TextPathCentred(cr, "VELK", 512, 636);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 22);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    FillShaded(cr, Hex(0xffffff), Hex(0xffd070), 560, 712, 0);
    cairo_destroy(cr);
    SavePng(s, "common/VELKLogo.png");
}
