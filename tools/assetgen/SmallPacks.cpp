// Small art packs: eight hanging sky pieces per world theme, drawn on thin strings (frames
// 8..14 are the drawn ones), and in small_002 the eight star tokens of frames 8..15 (tries,
// grades, result icons). Each piece is centred with an opaque middle where the string ends.
#include <cmath>
#include "Gen.h"
#include "Pieces.h"

// ---- pieces at 256-px scale, centred on the origin ---------------------------------------------
void CloudPiece(cairo_t* cr, Rgb top, Rgb bottom, double scale, uint64_t seed) {
    // CloudPiece builds seven puffs in one array: five along a row, then two fixed lower puffs
    // that fill the base. The circles are traced twice because cairo_stroke consumes the path. The
    // first trace takes a 10-wide ink stroke, and the second takes the shaded fill over it, which
    // hides the inner half of the outline and the seams where puffs overlap.
    Rng r(seed);
    double puffs[7][3];
    int n = 0;
    for (int i = 0; i < 5; i++) {
        double x = (-80 + 40 * i) * scale;
        // The radius swells towards the middle puff: sin(pi*(i+0.5)/5) is about 0.31 for the two
        // outer puffs and 1 for i = 2. Before jitter and scale, the radii therefore run from about
        // 41 to 58.
        double rad = (34 + 24 * std::sin(M_PI * (i + 0.5) / 5) + r.Range(-6, 6)) * scale;
        puffs[n][0] = x;
        // The centre is lifted by 0.55 of the radius from y = 16, so a bigger puff grows mostly
        // upwards. For a radius of 58, the top is at about -74 and the bottom at about 42, before
        // jitter.
        puffs[n][1] = (16 - rad * 0.55) + r.Range(-4, 4);
        puffs[n][2] = rad;
        n++;
    }
    puffs[n][0] = -30 * scale, puffs[n][1] = 20, puffs[n][2] = 40 * scale, n++;
    puffs[n][0] = 40 * scale, puffs[n][1] = 22, puffs[n][2] = 36 * scale, n++;
    for (int i = 0; i < n; i++) Circle(cr, puffs[i][0], puffs[i][1], puffs[i][2]);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    for (int i = 0; i < n; i++) Circle(cr, puffs[i][0], puffs[i][1], puffs[i][2]);
    FillShaded(cr, top, bottom, -70 * scale, 60, 0);
    Glint(cr, -30 * scale, -20 * scale, 40 * scale, 18 * scale, 0.5);
}

// Each wing is built for side -1 and +1 by mirroring x. flap lifts the three outer points of the
// upper edge, so a larger flap raises the wingtip; MakeSmallPack passes flaps from 4 to 30.
void Bird(cairo_t* cr, Rgb c, double flap) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 10, -4);
        cairo_curve_to(cr, side * 40, -30 - flap, side * 70, -30 - flap, side * 96, -12 - flap);
        cairo_curve_to(cr, side * 66, -10, side * 40, 4, side * 10, 12);
        cairo_close_path(cr);
        FillShaded(cr, Shade(c, 1.25), Shade(c, 0.8), -40, 12, 6);
    }
    // The body circle is squashed to 0.7 of its height. The path keeps that shape after the
    // restore because cairo stores paths in device space.
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.7);
    Circle(cr, 0, 6, 26);
    cairo_restore(cr);
    FillShaded(cr, Shade(c, 1.3), c, -14, 24, 6);
    // The beak triangle points to +x and the eye sits at (12,0), so birds face right unless their
    // cell mirrors them.
    cairo_move_to(cr, 22, 2);
    cairo_line_to(cr, 40, 8);
    cairo_line_to(cr, 22, 12);
    cairo_close_path(cr);
    FillFlat(cr, Hex(0xffb030), 4);
    SetRgb(cr, Ink);
    Circle(cr, 12, 0, 4);
    cairo_fill(cr);
}

// cairo_scale(side, 1) mirrors one set of wing paths onto both sides. Each side has its own save
// and restore, so the flip does not pile up from one pass to the next.
static void Butterfly(cairo_t* cr, Rgb a, Rgb b) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 4, -6);
        cairo_curve_to(cr, 40, -80, 100, -60, 80, -6);
        cairo_curve_to(cr, 70, 10, 30, 6, 4, 0);
        cairo_close_path(cr);
        FillShaded(cr, Shade(a, 1.3), a, -70, 0, 6);
        cairo_move_to(cr, 4, 4);
        cairo_curve_to(cr, 50, 10, 70, 60, 40, 70);
        cairo_curve_to(cr, 20, 74, 6, 40, 4, 4);
        cairo_close_path(cr);
        FillShaded(cr, Shade(b, 1.3), b, 4, 70, 6);
        Circle(cr, 52, -30, 11);
        FillFlat(cr, Cream, 3);
        cairo_restore(cr);
    }
    // The body and antennae come after both wings, so they cover the wing roots on the centre
    // line.
    RoundRect(cr, -8, -40, 16, 90, 8);
    FillFlat(cr, Hex(0x3a2a30), 4);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, -4, -38);
    cairo_curve_to(cr, -10, -60, -20, -66, -28, -66);
    cairo_move_to(cr, 4, -38);
    cairo_curve_to(cr, 10, -60, 20, -66, 28, -66);
    cairo_stroke(cr);
}

// After the shaded diamond, two opposite quarters (top right and bottom left) are refilled in b
// for the two-colour split. The cross spars are then stroked over both.
static void Kite(cairo_t* cr, Rgb a, Rgb b) {
    cairo_move_to(cr, 0, -100);
    cairo_line_to(cr, 62, -10);
    cairo_line_to(cr, 0, 70);
    cairo_line_to(cr, -62, -10);
    cairo_close_path(cr);
    FillShaded(cr, Shade(a, 1.2), a, -100, 70, 7);
    cairo_move_to(cr, 0, -100);
    cairo_line_to(cr, 62, -10);
    cairo_line_to(cr, 0, -10);
    cairo_close_path(cr);
    cairo_move_to(cr, 0, 70);
    cairo_line_to(cr, -62, -10);
    cairo_line_to(cr, 0, -10);
    cairo_close_path(cr);
    SetRgb(cr, b);
    cairo_fill(cr);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 0, -100);
    cairo_line_to(cr, 0, 70);
    cairo_move_to(cr, -62, -10);
    cairo_line_to(cr, 62, -10);
    cairo_stroke(cr);
    // The tail string hangs from the bottom point (0,70). The two bows at y = 88 and 106 take b
    // and then a.
    cairo_move_to(cr, 0, 70);
    cairo_curve_to(cr, 20, 90, -20, 100, 6, 120);
    cairo_stroke(cr);
    for (int i = 0; i < 2; i++) {
        double y = 88 + i * 18;
        cairo_move_to(cr, -12, y);
        cairo_line_to(cr, 12, y + 8);
        cairo_line_to(cr, 12, y - 4);
        cairo_line_to(cr, -12, y + 12);
        cairo_close_path(cr);
        FillFlat(cr, i ? a : b, 3);
    }
    Fastener(cr, 0, 0, 9);
}

// The envelope is one closed path from the knot point (0,60) up to the crown at y = -96 and back.
// The small triangle spanning 58..70 overlaps it as the knot, and the string hangs from y = 70.
static void Balloon(cairo_t* cr, Rgb c) {
    cairo_move_to(cr, 0, 60);
    cairo_curve_to(cr, -80, 20, -70, -96, 0, -96);
    cairo_curve_to(cr, 70, -96, 80, 20, 0, 60);
    cairo_close_path(cr);
    FillShaded(cr, Shade(c, 1.3), Shade(c, 0.75), -96, 60, 7);
    cairo_move_to(cr, -8, 70);
    cairo_line_to(cr, 8, 70);
    cairo_line_to(cr, 0, 58);
    cairo_close_path(cr);
    FillFlat(cr, Shade(c, 0.8), 4);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 0, 70);
    cairo_curve_to(cr, 12, 90, -12, 104, 4, 124);
    cairo_stroke(cr);
    Glint(cr, -26, -50, 20, 30, 0.6);
}

// v indexes the eight colours directly, so it must be 0..7; MakeSmallPack passes k % 8.
void DrawStarToken(cairo_t* cr, int v) {
    const Rgb colours[8] = {Hex(0xffd23a), Hex(0xff6a3a), Hex(0x5ad0ff), Hex(0x9aff5a),
                            Hex(0xff5ab0), Hex(0xb88aff), Hex(0xffffff), Hex(0xffa020)};
    Rgb c = colours[v];
    double tw = 0.12 * (v % 3);
    StarPath(cr, 0, 8, 5, 50, 112, -M_PI / 2 + tw * 0);
    // The gradient runs from a small circle up and left of centre to a 120-radius circle round the
    // star centre (0,8). The 1.5 shade therefore lights the upper left and the 0.7 shade sits at
    // the rim. The pattern can be released once it is set as the source, because the context holds
    // its own reference.
    cairo_pattern_t* g = cairo_pattern_create_radial(-20, -30, 10, 0, 8, 120);
    cairo_pattern_add_color_stop_rgb(g, 0, Shade(c, 1.5).r, Shade(c, 1.5).g, Shade(c, 1.5).b);
    cairo_pattern_add_color_stop_rgb(g, 1, Shade(c, 0.7).r, Shade(c, 0.7).g, Shade(c, 0.7).b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The darker middle where the total's white digits sit (centred near (136,136)).
    cairo_save(cr);
    // Under scale(40,32) the unit circle becomes an 80 by 64 ellipse centred at (4,12). Restoring
    // before the stroke keeps the 3-px outline even rather than scaled 40 and 32 times.
    cairo_translate(cr, 4, 12);
    cairo_scale(cr, 40, 32);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    SetRgb(cr, Shade(c, 0.45));
    cairo_fill_preserve(cr);
    SetRgb(cr, Ink, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Each variant has its own small mark inside, over the dark middle.
    SetRgb(cr, Shade(c, 1.4), 0.9);
    // v % 4 picks the mark, so tokens v and v+4 share a mark and differ only in colour; v = 5 gets
    // the same mark as v = 1.
    switch (v % 4) {
    case 0: Circle(cr, 4, 12, 8); break;
    case 1: StarPath(cr, 4, 12, 4, 4, 12, 0); break;
    case 2: RoundRect(cr, -4, 4, 16, 16, 4); break;
    default: StarPath(cr, 4, 12, 3, 5, 12, -M_PI / 2); break;
    }
    cairo_fill(cr);
    Glint(cr, -28, -34, 22, 14, 0.7);
}

void MakeSmallPack(int pack) {
    // The 1024-px sheet holds sixteen 256-px cells, one for each k. Cell 15 is drawn only for pack
    // 2, whose eight tokens fill cells 8..15, and it stays empty in every other pack.
    cairo_surface_t* s = NewSheet(1024, 1024);
    cairo_t* cr = cairo_create(s);
    for (int k = 0; k < 16; k++) {
        if (k == 15 && pack != 2) continue;
        // i = k % 8 makes the first eight cells repeat the pieces of cells 8..15. Seeds built from
        // k still differ between the two copies, so the jittered pieces do not match exactly.
        int i = k % 8;
        AtFrame(cr, k, 4, 256, 256);
        cairo_save(cr);
        // A negative x scale mirrors the piece and shrinks it to 0.9. The save and restore around
        // each cell keep this from carrying into the next cell.
        if (k < 8) cairo_scale(cr, -0.9, 0.9);
        switch (pack) {
        case 1: {
            const Rgb bird[2] = {Hex(0x3a6ad0), Hex(0xe05a3a)};
            // Clouds at i = 0, 3 and 7 use the integer step i / 3 for scales of 1.0, 0.9 and 0.8,
            // each with its own seed. Birds at i = 1 and 5 take colour i / 5 (0, then 1) and flaps
            // of 6, then 30.
            if (i == 0 || i == 3 || i == 7) CloudPiece(cr, {1, 1, 1}, Hex(0xc8dcf0), 1.0 - 0.1 * (i / 3), 100 + k);
            else if (i == 1 || i == 5) Bird(cr, bird[i / 5], i * 6.0);
            else if (i == 2) Butterfly(cr, Hex(0xffa020), Hex(0xe03a6a));
            else if (i == 4) Kite(cr, Hex(0xe0383a), Hex(0xffd23a));
            else Balloon(cr, Hex(0x5ab04a));
            break;
        }
        case 2: DrawStarToken(cr, i); break;
        case 3:
            // For i = 0..7 this gives smoke at 0 and 4 (scales 1.0 and 0.88), the flame at 1 and
            // embers at 5. Ash goes at 2 and 6 (scales 1.0 and 0.9), and lava bombs 0 and 1 go at
            // 3 and 7.
            if (i % 4 == 0) SmokePlume(cr, 1.0 - 0.12 * (i / 4), 300 + k);
            else if (i == 1) Flame(cr, 0.7, 0);
            else if (i % 4 == 1) Embers(cr, 360 + k);
            else if (i % 4 == 2) AshCloud(cr, 1.0 - 0.1 * (i / 4), 330 + k);
            else LavaBomb(cr, i / 4);
            break;
        case 4:
            // Even i gives snowflakes 0..3 and odd i gives crystals 0..3, so i / 2 runs from 0 to
            // 3.
            if (i % 2 == 0) Snowflake(cr, i / 2);
            else Crystal(cr, i / 2);
            break;
        case 5:
            // i % 3 puts scarabs at 0, 3 and 6, ankhs at 1, 4 and 7, and eye glyphs at 2 and 5.
            if (i % 3 == 0) Scarab(cr);
            else if (i % 3 == 1) Ankh(cr);
            else EyeGlyph(cr);
            break;
        // Any pack number not listed, including 0, draws this set.
        default: {
            const Rgb leaf[3] = {Hex(0x5ab03a), Hex(0xe0a020), Hex(0xc8501e)};
            // Leaves fall at i = 0, 3 and 6, where i % 9 / 3 gives colours 0, 1 and 2 and the bend
            // alternates -12, 12, -12. Birds at 1, 4 and 7 flap 4, 16 and 28.
            if (i % 3 == 0) Leaf(cr, leaf[i % 9 / 3], 12.0 * (i % 2 ? 1 : -1));
            else if (i % 3 == 1) Bird(cr, Hex(0x8a5a3a), i * 4.0);
            else Acorn(cr);
            break;
        }
        }
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    char name[40];
    // %03d pads the pack number to three digits, so pack 2 is saved as 543/small_002.png.
    std::snprintf(name, sizeof name, "543/small_%03d.png", pack);
    SavePng(s, name);
}
