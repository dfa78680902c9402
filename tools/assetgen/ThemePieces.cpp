// Sky pieces of the themed worlds at 256-px scale, centred on the origin: ice flakes and
// crystals, desert scarabs, ankhs and eye glyphs, woodland leaves and acorns.
#include <cmath>
#include "Gen.h"
#include "Pieces.h"

void Snowflake(cairo_t* cr, int k) {
    const Rgb ice = Hex(0xdff4ff);
    // Both passes draw the same strokes: a 22-wide ink pass, then a 12-wide ice pass on top, which
    // leaves a 5-px outline on each side.
    for (int pass = 0; pass < 2; pass++) {
        SetRgb(cr, pass ? ice : Ink);
        cairo_set_line_width(cr, pass ? 12 : 22);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 6; i++) {
            // Each step of k turns the flake by 0.2 rad and pulls each branch pair 4 px inward
            // while lengthening it by 3. For k = 0 the branches sit at 56 and 78 with lengths 20
            // and 14; for k = 3 they sit at 44 and 66 with lengths 29 and 23.
            double a = i * M_PI / 3 + k * 0.2;
            double ca = std::cos(a), sa = std::sin(a);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 96 * ca, 96 * sa);
            for (int j = 1; j <= 2; j++) {
                double d = 34 + j * 22 - k * 4;
                double bl = 26 - j * 6 + k * 3;
                for (int s = -1; s <= 1; s += 2) {
                    // The branches leave the arm at ±0.9 rad, about 52 degrees.
                    double b = a + s * 0.9;
                    cairo_move_to(cr, d * ca, d * sa);
                    cairo_line_to(cr, d * ca + bl * std::cos(b), d * sa + bl * std::sin(b));
                }
            }
        }
        cairo_stroke(cr);
    }
    Circle(cr, 0, 0, 22);
    FillShaded(cr, {1, 1, 1}, Hex(0x9ad4f4), -22, 22, 6);
}

void Crystal(cairo_t* cr, int k) {
    // Each step of k makes the crystal 20 px shorter and 12 px wider, so k = 0 is 200 tall and 72
    // wide and k = 3 is 140 tall and 108 wide.
    const double h = 100 - 10 * k, w = 36 + 6 * k;
    cairo_move_to(cr, 0, -h);
    cairo_line_to(cr, w, -h * 0.4);
    cairo_line_to(cr, w * 0.8, h * 0.6);
    cairo_line_to(cr, 0, h);
    cairo_line_to(cr, -w * 0.8, h * 0.6);
    cairo_line_to(cr, -w, -h * 0.4);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xeaffff), Hex(0x4ab0e0), -h, h, 7);
    // The right half is traced again and filled at 35%, darkening one side so the crystal looks
    // faceted.
    cairo_move_to(cr, 0, -h);
    cairo_line_to(cr, w, -h * 0.4);
    cairo_line_to(cr, w * 0.8, h * 0.6);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0x2a70b0), 0.35);
    cairo_fill(cr);
    Glint(cr, -w * 0.4, -h * 0.4, 12, 30, 0.8);
}

void Scarab(cairo_t* cr) {
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The legs are stroked first, so the body drawn over them hides their inner ends at x = ±30.
    for (int s = -1; s <= 1; s += 2)
        for (int j = 0; j < 3; j++) {
            cairo_move_to(cr, s * 30, -20 + j * 30);
            cairo_line_to(cr, s * 70, -40 + j * 40);
        }
    cairo_stroke(cr);
    cairo_save(cr);
    // Under scale(0.8, 1) the radius-62 circle becomes an ellipse about 99 wide, spanning y = -48
    // to 76, which matches the shade range of -50..76.
    cairo_scale(cr, 0.8, 1);
    Circle(cr, 0, 14, 62);
    cairo_restore(cr);
    FillShaded(cr, Hex(0x4ad0c0), Hex(0x145a70), -50, 76, 8);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 5);
    // The stroked centre line splits the shell into two halves, and each half gets its own glint.
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 0, 74);
    cairo_stroke(cr);
    Circle(cr, 0, -52, 26);
    FillShaded(cr, Hex(0xf0c040), Hex(0x9a6a10), -78, -26, 6);
    Glint(cr, -18, 0, 10, 24, 0.6);
    Glint(cr, 18, 0, 10, 24, 0.6);
}

void Ankh(cairo_t* cr) {
    cairo_save(cr);
    cairo_scale(cr, 0.75, 1);
    Circle(cr, 0, -60, 40);
    Circle(cr, 0, -60, 20);
    cairo_restore(cr);
    // The even-odd rule turns the inner circle into a hole, leaving a ring 60 wide and 80 tall.
    // The rule is set back to winding because cairo keeps it for every later fill on this context.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillShaded(cr, Hex(0xffe070), Hex(0xb07a10), -100, -20, 8);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundRect(cr, -72, -24, 144, 32, 10);
    FillShaded(cr, Hex(0xffe070), Hex(0xb07a10), -24, 8, 8);
    cairo_move_to(cr, -16, 0);
    cairo_line_to(cr, 16, 0);
    cairo_line_to(cr, 26, 110);
    cairo_line_to(cr, -26, 110);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xffe070), Hex(0xb07a10), 0, 110, 8);
    // The fastener sits on the crossbar at (0,-8) rather than at the origin.
    Fastener(cr, 0, -8, 10);
}

void EyeGlyph(cairo_t* cr) {
    cairo_move_to(cr, -100, 0);
    cairo_curve_to(cr, -50, -60, 50, -60, 100, 0);
    cairo_curve_to(cr, 50, 50, -50, 50, -100, 0);
    cairo_close_path(cr);
    // The almond, iris and pupil are filled in turn, each over the last. The brow and the two
    // marks below are then stroked in one pass.
    FillFlat(cr, Cream, 8);
    Circle(cr, 0, -2, 30);
    FillShaded(cr, Hex(0x3a8ad0), Hex(0x143a70), -32, 28, 6);
    SetRgb(cr, Ink);
    Circle(cr, 0, -2, 13);
    cairo_fill(cr);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -90, -48);
    cairo_curve_to(cr, -40, -84, 40, -84, 96, -56);
    cairo_move_to(cr, -10, 40);
    cairo_curve_to(cr, -16, 80, -40, 90, -56, 72);
    cairo_move_to(cr, 20, 36);
    cairo_line_to(cr, 40, 96);
    cairo_stroke(cr);
    Glint(cr, -10, -14, 8, 8, 0.9);
}

void Leaf(cairo_t* cr, Rgb c, double bend) {
    cairo_move_to(cr, 0, -96);
    // bend moves the side control points sideways, leaning the leaf's body towards its sign. The
    // midrib bends by 0.3 of it and runs on to y = 110, past the tip at 90, as a stalk.
    cairo_curve_to(cr, 70 + bend, -60, 60 + bend, 50, 0, 90);
    cairo_curve_to(cr, -60 + bend, 50, -70 + bend, -60, 0, -96);
    cairo_close_path(cr);
    FillShaded(cr, Shade(c, 1.3), Shade(c, 0.7), -96, 90, 8);
    SetRgb(cr, Shade(c, 0.55));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 0, -80);
    cairo_curve_to(cr, bend * 0.3, 0, 0, 40, 0, 110);
    for (int i = 0; i < 3; i++) {
        double y = -40 + i * 36;
        cairo_move_to(cr, 0, y + 10);
        cairo_line_to(cr, 32, y - 14);
        cairo_move_to(cr, 0, y + 10);
        cairo_line_to(cr, -32, y - 14);
    }
    cairo_stroke(cr);
}

void Acorn(cairo_t* cr) {
    // The cap overlaps the body's top: the body starts at -10 and the cap's lower corners reach
    // -4. The stem is added last, over the cap.
    cairo_move_to(cr, -50, -10);
    cairo_curve_to(cr, -54, 60, -20, 90, 0, 100);
    cairo_curve_to(cr, 20, 90, 54, 60, 50, -10);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xd8903a), Hex(0x7a4a14), -10, 100, 8);
    cairo_move_to(cr, -62, -4);
    cairo_curve_to(cr, -64, -60, 64, -60, 62, -4);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x9a6a3a), Hex(0x4a2a10), -50, -4, 8);
    RoundRect(cr, -7, -80, 14, 34, 6);
    FillFlat(cr, Hex(0x4a2a10), 5);
    Glint(cr, -20, 30, 10, 24, 0.5);
}

// Frames 8..14 are the drawn ones; frames 0..7 repeat them with small changes, so nothing
// shows empty if a world ever asks for them.
