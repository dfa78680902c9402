// The Tuvet: the player's woolly puppet, side view facing right. Its hit body is three discs
// of radius 64 px on the centre row (x 112, 256, 392), so the wool runs long and low, the
// head sits at the right and the hooves end at row 384, where the floor begins.
#include <cmath>
#include "Gen.h"

// Overlapping puffs drawn as one cloud: every outline first, then every fill over them,
// so only the cloud's outer edge keeps its ink.
static void Cloud(cairo_t* cr, const double (*p)[3], int n, Rgb fill, Rgb shadow, double line) {
    for (int i = 0; i < n; i++) Circle(cr, p[i][0], p[i][1], p[i][2]);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, line * 2);
    cairo_stroke(cr);
    for (int i = 0; i < n; i++) {
        Circle(cr, p[i][0], p[i][1], p[i][2]);
        cairo_pattern_t* g = cairo_pattern_create_radial(p[i][0] - p[i][2] * 0.3, p[i][1] - p[i][2] * 0.4,
                                                         p[i][2] * 0.1, p[i][0], p[i][1], p[i][2] * 1.05);
        cairo_pattern_add_color_stop_rgb(g, 0, fill.r, fill.g, fill.b);
        cairo_pattern_add_color_stop_rgb(g, 1, shadow.r, shadow.g, shadow.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

static void Leg(cairo_t* cr, double x, double top, double bend, double light) {
    const Rgb leg = Shade(Hex(0x3d2c44), light);
    cairo_move_to(cr, x - 15, top);
    cairo_curve_to(cr, x - 16 + bend, top + 40, x - 13 + bend, top + 60, x - 12 + bend, 366);
    cairo_line_to(cr, x + 12 + bend, 366);
    cairo_curve_to(cr, x + 13 + bend, top + 60, x + 16 + bend, top + 40, x + 15, top);
    cairo_close_path(cr);
    FillShaded(cr, Shade(leg, 1.3), leg, top, 366, 6);
    RoundRect(cr, x - 19 + bend, 356, 40, 28, 9);          // hoof, bottom at row 384
    FillShaded(cr, Shade(Hex(0x6b5a4a), light), Shade(Hex(0x2e2219), light), 356, 384, 6);
}

void DrawTuvetBody(cairo_t* cr) {
    cairo_translate(cr, -256, -256);
    // Far legs, darker, behind the wool.
    Leg(cr, 150, 280, -4, 0.7);
    Leg(cr, 318, 280, 4, 0.7);
    Leg(cr, 112, 284, 2, 1.0);
    Leg(cr, 286, 284, -2, 1.0);

    // Tail puff at the back.
    const double tail[][3] = {{62, 232, 22}, {52, 250, 16}};
    Cloud(cr, tail, 2, Cream, Hex(0xd9c6a0), 5);

    // The woolly body, roughly x 60..400, y 190..322.
    const double wool[][3] = {
        {110, 256, 58}, {170, 240, 66}, {240, 236, 70}, {310, 240, 66}, {360, 256, 52},
        {85, 226, 34},  {120, 206, 36}, {165, 196, 38}, {215, 190, 38}, {265, 190, 38},
        {315, 196, 36}, {355, 212, 32}, {85, 286, 32},  {130, 304, 34}, {185, 312, 34},
        {240, 314, 34}, {295, 310, 34}, {345, 294, 32}, {256, 256, 60},
    };
    Cloud(cr, wool, sizeof wool / sizeof wool[0], Cream, Hex(0xdcc7a2), 6);
    // Curls in the wool.
    SetRgb(cr, Hex(0xc9b48c));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double curls[][2] = {{140, 240}, {200, 270}, {250, 222}, {300, 268}, {330, 226}, {110, 280}, {190, 214}, {230, 292}};
    for (auto& c : curls) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c[0], c[1], 11, 0.3, 0.3 + 1.6 * M_PI);
        cairo_stroke(cr);
    }

    // Red scarf round the neck, its tail fluttering back over the wool.
    const Rgb scarf = Hex(0xd93a2f);
    cairo_move_to(cr, 330, 180);
    cairo_curve_to(cr, 300, 190, 268, 178, 246, 196);
    cairo_curve_to(cr, 236, 206, 244, 222, 262, 214);
    cairo_curve_to(cr, 284, 204, 310, 214, 338, 206);
    cairo_close_path(cr);
    FillShaded(cr, Shade(scarf, 1.2), Shade(scarf, 0.8), 178, 222, 5);
    RoundRect(cr, 322, 168, 40, 120, 18);
    FillShaded(cr, Shade(scarf, 1.25), Shade(scarf, 0.75), 168, 288, 6);
    SetRgb(cr, Hex(0xffd35a));
    for (int i = 0; i < 3; i++) {
        cairo_rectangle(cr, 326, 190 + i * 34, 32, 8);
        cairo_fill(cr);
    }

    // Head: a dark felt face looking ahead, with a woolly fringe and a floppy ear.
    const Rgb face = Hex(0x4a3652);
    cairo_move_to(cr, 350, 196);
    cairo_curve_to(cr, 380, 160, 440, 170, 462, 214);
    cairo_curve_to(cr, 480, 250, 472, 292, 440, 300);
    cairo_curve_to(cr, 410, 306, 372, 290, 356, 262);
    cairo_curve_to(cr, 344, 240, 340, 214, 350, 196);
    cairo_close_path(cr);
    FillShaded(cr, Shade(face, 1.35), face, 170, 304, 6);
    // Muzzle.
    cairo_save(cr);
    cairo_translate(cr, 446, 270);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 30, 22);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    FillFlat(cr, Hex(0x6e5477), 4);
    SetRgb(cr, Ink);
    Circle(cr, 462, 262, 4.5);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 428, 282);
    cairo_curve_to(cr, 438, 292, 452, 290, 458, 282);
    cairo_stroke(cr);
    // Cheek.
    SetRgb(cr, Hex(0xff7a8a), 0.55);
    Circle(cr, 408, 266, 12);
    cairo_fill(cr);
    // Eye.
    Circle(cr, 414, 222, 21);
    FillFlat(cr, {1, 1, 1}, 5);
    SetRgb(cr, Ink);
    Circle(cr, 421, 224, 11);
    cairo_fill(cr);
    SetRgb(cr, {1, 1, 1});
    Circle(cr, 425, 219, 4);
    cairo_fill(cr);
    // Ear, hinged on a fastener.
    cairo_move_to(cr, 372, 206);
    cairo_curve_to(cr, 340, 214, 322, 244, 330, 262);
    cairo_curve_to(cr, 346, 262, 372, 236, 384, 214);
    cairo_close_path(cr);
    FillShaded(cr, Shade(face, 1.2), Shade(face, 0.8), 206, 262, 5);
    // Fringe.
    const double fringe[][3] = {{372, 186, 20}, {398, 176, 20}, {424, 180, 17}, {352, 204, 16}};
    Cloud(cr, fringe, 4, Cream, Hex(0xdcc7a2), 5);
    Fastener(cr, 374, 212, 7);
    // Joints of the near legs.
    Fastener(cr, 112, 296, 8);
    Fastener(cr, 286, 296, 8);
    // The rod's socket in the belly centre.
    Fastener(cr, 256, 256, 10);
}

void MakeTuvet() {
    cairo_surface_t* s = NewSheet(512, 512);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 256, 256);
    DrawTuvetBody(cr);
    cairo_destroy(cr);
    SavePng(s, "543/tuvet.png");
}
