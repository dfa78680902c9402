// World scenery: the small packs of hanging sky pieces (frames 8..14 are drawn, and
// small_002's frames 8..15 are the eight star tokens), the large packs (sun, moon, a tree,
// a pyramid) and the tiling haze and ground texture. Every hanging piece is centred with an
// opaque middle where its string ends.
#include <cmath>
#include "Gen.h"

// ---- pieces at 256-px scale, centred on the origin ---------------------------------------------
static void CloudPiece(cairo_t* cr, Rgb top, Rgb bottom, double scale, uint64_t seed) {
    // Seeding a local Rng from seed means the same seed always yields the same cloud, so the
    // sheets come out identical on every run.
    Rng r(seed);
    double puffs[7][3];
    int n = 0;
    // Five top puffs sit at x = -80, -40, 0, 40, 80 before scaling. The sine term makes the middle
    // one largest: at i = 2 the base radius is 34 + 24 = 58, while at i = 0 it is about 34 + 24 ×
    // 0.31 ≈ 41, before the ±6 jitter.
    for (int i = 0; i < 5; i++) {
        double x = (-80 + 40 * i) * scale;
        double rad = (34 + 24 * std::sin(M_PI * (i + 0.5) / 5) + r.Range(-6, 6)) * scale;
        puffs[n][0] = x;
        // The centre is raised by 0.55 of the radius, so the lowest point sits at 16 + 0.45 × rad.
        // A bigger puff therefore domes higher while all the bottoms stay near one line.
        puffs[n][1] = (16 - rad * 0.55) + r.Range(-4, 4);
        puffs[n][2] = rad;
        n++;
    }
    // Two fixed puffs fill in the underside; their y values are not multiplied by scale, only
    // their x and radius are. Together with the five above they use all seven rows of puffs.
    puffs[n][0] = -30 * scale, puffs[n][1] = 20, puffs[n][2] = 40 * scale, n++;
    puffs[n][0] = 40 * scale, puffs[n][1] = 22, puffs[n][2] = 36 * scale, n++;
    // Every circle is stroked first with a 10-px ink line, and the same circles are then rebuilt
    // and filled over it. The fill hides the inner half of each outline and every seam where puffs
    // overlap, which leaves a single outline around the whole cloud.
    for (int i = 0; i < n; i++) Circle(cr, puffs[i][0], puffs[i][1], puffs[i][2]);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    for (int i = 0; i < n; i++) Circle(cr, puffs[i][0], puffs[i][1], puffs[i][2]);
    FillShaded(cr, top, bottom, -70 * scale, 60, 0);
    Glint(cr, -30 * scale, -20 * scale, 40 * scale, 18 * scale, 0.5);
}

static void Bird(cairo_t* cr, Rgb c, double flap) {
    // The two wings are mirror images built by multiplying x by side. flap raises both wingtip
    // control points and the tip itself, so a larger flap lifts the wing higher.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 10, -4);
        cairo_curve_to(cr, side * 40, -30 - flap, side * 70, -30 - flap, side * 96, -12 - flap);
        cairo_curve_to(cr, side * 66, -10, side * 40, 4, side * 10, 12);
        cairo_close_path(cr);
        FillShaded(cr, Shade(c, 1.25), Shade(c, 0.8), -40, 12, 6);
    }
    cairo_save(cr);
    // The circle is squashed to 70 % height while the scale is in force. Restoring before the fill
    // keeps the ellipse but leaves the shading and outline unscaled.
    cairo_scale(cr, 1.0, 0.7);
    Circle(cr, 0, 6, 26);
    cairo_restore(cr);
    FillShaded(cr, Shade(c, 1.3), c, -14, 24, 6);
    // The beak and the eye both sit on the +x side, so the bird faces right unless the caller
    // mirrors it.
    cairo_move_to(cr, 22, 2);
    cairo_line_to(cr, 40, 8);
    cairo_line_to(cr, 22, 12);
    cairo_close_path(cr);
    FillFlat(cr, Hex(0xffb030), 4);
    SetRgb(cr, Ink);
    Circle(cr, 12, 0, 4);
    cairo_fill(cr);
}

static void Butterfly(cairo_t* cr, Rgb a, Rgb b) {
    // Each wing pair is drawn in +x space, and scale(side, 1) flips it for the left side. The save
    // and restore around each pass stop the flip from building up.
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

static void Kite(cairo_t* cr, Rgb a, Rgb b) {
    cairo_move_to(cr, 0, -100);
    cairo_line_to(cr, 62, -10);
    cairo_line_to(cr, 0, 70);
    cairo_line_to(cr, -62, -10);
    cairo_close_path(cr);
    FillShaded(cr, Shade(a, 1.2), a, -100, 70, 7);
    // The upper-right and lower-left triangles go into one path, so a single fill paints both in
    // colour b.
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
    cairo_move_to(cr, 0, 70);
    cairo_curve_to(cr, 20, 90, -20, 100, 6, 120);
    cairo_stroke(cr);
    // Two bows sit 18 px apart on the tail and alternate colours: the first uses b and the second
    // uses a.
    for (int i = 0; i < 2; i++) {
        double y = 88 + i * 18;
        cairo_move_to(cr, -12, y);
        cairo_line_to(cr, 12, y + 8);
        cairo_line_to(cr, 12, y - 4);
        cairo_line_to(cr, -12, y + 12);
        cairo_close_path(cr);
        FillFlat(cr, i ? a : b, 3);
    }
    // The fastener marks the centre, where the string ends.
    Fastener(cr, 0, 0, 9);
}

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

void DrawStarToken(cairo_t* cr, int v) {
    const Rgb colours[8] = {Hex(0xffd23a), Hex(0xff6a3a), Hex(0x5ad0ff), Hex(0x9aff5a),
                            Hex(0xff5ab0), Hex(0xb88aff), Hex(0xffffff), Hex(0xffa020)};
    // v indexes an eight-entry table, so it must lie in 0..7. MakeSmallPack passes k % 8.
    Rgb c = colours[v];
    double tw = 0.12 * (v % 3);
    StarPath(cr, 0, 8, 5, 50, 112, -M_PI / 2 + tw * 0);
    // The inner circle of the gradient is offset up and left of the star's centre, which puts the
    // brightest spot toward the top left.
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
    // A unit circle under scale(40, 32) becomes a 40 × 32 ellipse centred at (4, 12). Restoring
    // before the fill and stroke keeps the 3-px outline from being stretched by that scale.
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
    // v % 4 picks the small mark. For example, v = 5 gives case 1, a small star, and v = 7 falls
    // to the default star turned point-up.
    switch (v % 4) {
    case 0: Circle(cr, 4, 12, 8); break;
    case 1: StarPath(cr, 4, 12, 4, 4, 12, 0); break;
    case 2: RoundRect(cr, -4, 4, 16, 16, 4); break;
    default: StarPath(cr, 4, 12, 3, 5, 12, -M_PI / 2); break;
    }
    cairo_fill(cr);
    Glint(cr, -28, -34, 22, 14, 0.7);
}

static void Smoke(cairo_t* cr, double scale, Rgb c, uint64_t seed) {
    Rng r(seed);
    double p[6][3];
    // Six puffs lie around a 44 × 38 ellipse, each nudged forward by up to 0.5 rad and given a
    // radius of 36..50, all multiplied by scale.
    for (int i = 0; i < 6; i++) {
        double a = 2 * M_PI * i / 6 + r.Range(0, 0.5);
        p[i][0] = 44 * std::cos(a) * scale, p[i][1] = 38 * std::sin(a) * scale, p[i][2] = r.Range(36, 50) * scale;
    }
    for (auto& q : p) Circle(cr, q[0], q[1], q[2]);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // The central disc is added only on the refill pass. It closes any gap in the middle of the
    // ring of puffs without giving that gap an outline of its own.
    for (auto& q : p) Circle(cr, q[0], q[1], q[2]);
    Circle(cr, 0, 0, 50 * scale);
    FillShaded(cr, Shade(c, 1.35), Shade(c, 0.7), -90 * scale, 90 * scale, 0);
    Glint(cr, -20 * scale, -26 * scale, 34 * scale, 20 * scale, 0.35);
}

static void Ember(cairo_t* cr, int k) {
    // k changes the third StarPath argument and turns the star by 0.3 rad per step.
    // MakeSmallPack's ember slots give k = 1, 0 and 3.
    StarPath(cr, 0, 0, 4 + k, 24, 80, -M_PI / 2 + k * 0.3);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 4, 0, 0, 80);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.95, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1, 0.55, 0.1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.75, 0.12, 0.05);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

static void Snowflake(cairo_t* cr, int k) {
    const Rgb ice = Hex(0xdff4ff);
    // The same spokes are stroked twice: first in ink at 22 px, then in ice at 12 px on top. This
    // leaves a 5-px dark edge on each side.
    for (int pass = 0; pass < 2; pass++) {
        SetRgb(cr, pass ? ice : Ink);
        cairo_set_line_width(cr, pass ? 12 : 22);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 6; i++) {
            double a = i * M_PI / 3 + k * 0.2;
            double ca = std::cos(a), sa = std::sin(a);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 96 * ca, 96 * sa);
            for (int j = 1; j <= 2; j++) {
                // Each spoke has two pairs of side branches set 0.9 rad off the spoke. With k = 0
                // they start at distances 56 and 78 and have lengths 20 and 14. Each step of k
                // moves them 4 px inward and makes them 3 px longer.
                double d = 34 + j * 22 - k * 4;
                double bl = 26 - j * 6 + k * 3;
                for (int s = -1; s <= 1; s += 2) {
                    double b = a + s * 0.9;
                    cairo_move_to(cr, d * ca, d * sa);
                    cairo_line_to(cr, d * ca + bl * std::cos(b), d * sa + bl * std::sin(b));
                }
            }
        }
        cairo_stroke(cr);
    }
    // The disc covers the point where all twelve stroke ends meet at the hub.
    Circle(cr, 0, 0, 22);
    FillShaded(cr, {1, 1, 1}, Hex(0x9ad4f4), -22, 22, 6);
}

static void Crystal(cairo_t* cr, int k) {
    // Height shrinks and width grows with k. k = 0 gives 100 × 36, and k = 3 gives 70 × 54.
    const double h = 100 - 10 * k, w = 36 + 6 * k;
    cairo_move_to(cr, 0, -h);
    cairo_line_to(cr, w, -h * 0.4);
    cairo_line_to(cr, w * 0.8, h * 0.6);
    cairo_line_to(cr, 0, h);
    cairo_line_to(cr, -w * 0.8, h * 0.6);
    cairo_line_to(cr, -w, -h * 0.4);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xeaffff), Hex(0x4ab0e0), -h, h, 7);
    // The right half is filled again with 35 % blue on top, which darkens it into a facet.
    cairo_move_to(cr, 0, -h);
    cairo_line_to(cr, w, -h * 0.4);
    cairo_line_to(cr, w * 0.8, h * 0.6);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0x2a70b0), 0.35);
    cairo_fill(cr);
    Glint(cr, -w * 0.4, -h * 0.4, 12, 30, 0.8);
}

static void Scarab(cairo_t* cr) {
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The legs are stroked before the shell, so the body covers their inner ends.
    for (int s = -1; s <= 1; s += 2)
        for (int j = 0; j < 3; j++) {
            cairo_move_to(cr, s * 30, -20 + j * 30);
            cairo_line_to(cr, s * 70, -40 + j * 40);
        }
    cairo_stroke(cr);
    cairo_save(cr);
    // Under the 0.8 horizontal scale, the radius-62 circle becomes an ellipse about 49.6 px wide
    // by 62 px tall.
    cairo_scale(cr, 0.8, 1);
    Circle(cr, 0, 14, 62);
    cairo_restore(cr);
    FillShaded(cr, Hex(0x4ad0c0), Hex(0x145a70), -50, 76, 8);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 0, 74);
    cairo_stroke(cr);
    Circle(cr, 0, -52, 26);
    FillShaded(cr, Hex(0xf0c040), Hex(0x9a6a10), -78, -26, 6);
    Glint(cr, -18, 0, 10, 24, 0.6);
    Glint(cr, 18, 0, 10, 24, 0.6);
}

static void Ankh(cairo_t* cr) {
    cairo_save(cr);
    // Both circles are built inside the squashed space, so the loop is an upright oval ring.
    cairo_scale(cr, 0.75, 1);
    Circle(cr, 0, -60, 40);
    Circle(cr, 0, -60, 20);
    cairo_restore(cr);
    // With even-odd filling, the inner circle cuts a hole in the outer one. The rule is set back
    // to winding right after, so later fills on this context are not hollowed.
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
    Fastener(cr, 0, -8, 10);
}

static void EyeGlyph(cairo_t* cr) {
    cairo_move_to(cr, -100, 0);
    cairo_curve_to(cr, -50, -60, 50, -60, 100, 0);
    cairo_curve_to(cr, 50, 50, -50, 50, -100, 0);
    cairo_close_path(cr);
    FillFlat(cr, Cream, 8);
    Circle(cr, 0, -2, 30);
    FillShaded(cr, Hex(0x3a8ad0), Hex(0x143a70), -32, 28, 6);
    SetRgb(cr, Ink);
    Circle(cr, 0, -2, 13);
    cairo_fill(cr);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One stroke call draws all three marks: the brow above the eye and the two lines hanging
    // below it.
    cairo_move_to(cr, -90, -48);
    cairo_curve_to(cr, -40, -84, 40, -84, 96, -56);
    cairo_move_to(cr, -10, 40);
    cairo_curve_to(cr, -16, 80, -40, 90, -56, 72);
    cairo_move_to(cr, 20, 36);
    cairo_line_to(cr, 40, 96);
    cairo_stroke(cr);
    Glint(cr, -10, -14, 8, 8, 0.9);
}

static void Leaf(cairo_t* cr, Rgb c, double bend) {
    // bend shifts every control point sideways, which curves the whole leaf to one side.
    cairo_move_to(cr, 0, -96);
    cairo_curve_to(cr, 70 + bend, -60, 60 + bend, 50, 0, 90);
    cairo_curve_to(cr, -60 + bend, 50, -70 + bend, -60, 0, -96);
    cairo_close_path(cr);
    FillShaded(cr, Shade(c, 1.3), Shade(c, 0.7), -96, 90, 8);
    SetRgb(cr, Shade(c, 0.55));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 0, -80);
    // The midrib runs past the tip at y = 90 down to y = 110, so it also serves as the stalk.
    cairo_curve_to(cr, bend * 0.3, 0, 0, 40, 0, 110);
    // Three pairs of side veins start 36 px apart from y = -30, each rising 24 px toward the edge.
    for (int i = 0; i < 3; i++) {
        double y = -40 + i * 36;
        cairo_move_to(cr, 0, y + 10);
        cairo_line_to(cr, 32, y - 14);
        cairo_move_to(cr, 0, y + 10);
        cairo_line_to(cr, -32, y - 14);
    }
    cairo_stroke(cr);
}

static void Acorn(cairo_t* cr) {
    // The nut is filled first, and the cap then overlaps its top edge.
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
void MakeSmallPack(int pack) {
    cairo_surface_t* s = NewSheet(1024, 1024);
    cairo_t* cr = cairo_create(s);
    for (int k = 0; k < 16; k++) {
        // Only pack 2 fills the sixteenth cell. In every other pack, frame 15 stays untouched.
        if (k == 15 && pack != 2) continue;
        // i = k % 8 pairs each drawn frame with the earlier frame eight places before it, so
        // frames k and k + 8 show the same kind of piece.
        int i = k % 8;
        AtFrame(cr, k, 4, 256, 256);
        cairo_save(cr);
        // The repeats are mirrored and shrunk to 90 %. The save and restore around each frame keep
        // this scale from reaching the next one.
        if (k < 8) cairo_scale(cr, -0.9, 0.9);
        switch (pack) {
        case 1: {
            const Rgb bird[2] = {Hex(0x3a6ad0), Hex(0xe05a3a)};
            // Clouds shrink with i / 3: i = 0 gives 1.0, i = 3 gives 0.9 and i = 7 gives 0.8. The
            // seed 100 + k differs between a frame and its mirrored repeat, so the two puff
            // layouts differ too.
            if (i == 0 || i == 3 || i == 7) CloudPiece(cr, {1, 1, 1}, Hex(0xc8dcf0), 1.0 - 0.1 * (i / 3), 100 + k);
            else if (i == 1 || i == 5) Bird(cr, bird[i / 5], i * 6.0);
            else if (i == 2) Butterfly(cr, Hex(0xffa020), Hex(0xe03a6a));
            else if (i == 4) Kite(cr, Hex(0xe0383a), Hex(0xffd23a));
            else Balloon(cr, Hex(0x5ab04a));
            break;
        }
        // Frames 8..15 get variants 0..7 in order, and frames 0..7 are their mirrored copies.
        case 2: DrawStarToken(cr, i); break;
        case 3:
            // Smoke takes i = 0, 3 and 6, with scales 1.0, 0.9 and 0.8. Embers take i = 1, 4 and
            // 7, and the remaining slots, i = 2 and 5, get a dark cloud.
            if (i % 3 == 0) Smoke(cr, 1.0 - 0.1 * i / 3, Hex(0x8a7a7a), 300 + k);
            else if (i % 3 == 1) Ember(cr, i % 4);
            else CloudPiece(cr, Hex(0x9a8a8a), Hex(0x4a3a3a), 0.95, 330 + k);
            break;
        case 4:
            // Even slots become snowflakes and odd slots crystals. i / 2 gives each kind the steps
            // 0..3.
            if (i % 2 == 0) Snowflake(cr, i / 2);
            else Crystal(cr, i / 2);
            break;
        case 5:
            if (i % 3 == 0) Scarab(cr);
            else if (i % 3 == 1) Ankh(cr);
            else EyeGlyph(cr);
            break;
        // Any pack number not handled above gets the autumn set.
        default: {
            const Rgb leaf[3] = {Hex(0x5ab03a), Hex(0xe0a020), Hex(0xc8501e)};
            // Leaves fall on i = 0, 3 and 6. i % 9 / 3 then picks green, amber and rust in turn,
            // and the bend alternates -12, +12, -12.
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
    // The pack number is zero-padded to three digits, so pack 3 is saved as "543/small_003.png".
    std::snprintf(name, sizeof name, "543/small_%03d.png", pack);
    SavePng(s, name);
}

// ---- large pieces at 512-px scale --------------------------------------------------------------
static void Sun(cairo_t* cr) {
    // The sixteen rays alternate between 200 and 170 px long and between two yellows. Each ray's
    // base spans ±0.14 rad at radius 110, so the radius-124 disc drawn next hides where the rays
    // meet it.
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
    // Angles run clockwise with y pointing down, so arcs from 0.2 to π − 0.2 sweep through the
    // bottom and draw downward curves: closed eyes. new_sub_path keeps the second eye from being
    // joined to the first by a line.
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
    // Each crater is filled in a darker grey and then outlined in 35 % ink.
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
    // Three sparkles sit 175 px out from the centre, at -0.6, 1.3 and 3.2 rad.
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
    // The crown uses the same stroke-then-refill outline as the clouds, but with an 18-px line.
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
        // Each apple's shading spans only its own height, from 14 above its centre to 14 below.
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
    // The shadow triangle runs from the apex to the right corner and back to x = 60 on the base,
    // which darkens the right face.
    cairo_line_to(cr, 246, 174);
    cairo_line_to(cr, 60, 174);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0x8a5a20), 0.4);
    cairo_fill(cr);
    SetRgb(cr, Hex(0x8a6a30), 0.6);
    cairo_set_line_width(cr, 4);
    for (int i = 1; i < 8; i++) {
        // The courses divide the 404-px height into eighths. Each half-width follows from similar
        // triangles: at i = 4, y = -28 and hw = 246 × 202 / 404 = 123.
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
    // The wall runs from y = -60 down to 214, the same base height the tree uses.
    cairo_rectangle(cr, -160, -60, 320, 274);
    FillShaded(cr, Hex(0xb8b0c8), Hex(0x6a6480), -60, 214, 9);
    for (int i = 0; i < 5; i++) {
        // The five merlons start 72 px apart and overlap the wall's top edge by 4 px.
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
    // The sheet is a 2 × 2 grid of 512-px frames. The sky piece goes in frame 0 and the standing
    // piece in frame 3; nothing is drawn into frames 1 and 2 here.
    AtFrame(cr, 0, 2, 512, 512);
    // Pack 2 gets the moon, and every other pack gets the sun.
    if (pack == 2) Moon(cr);
    else Sun(cr);
    AtFrame(cr, 3, 2, 512, 512);
    // Pack 1 stands a tree and pack 3 a pyramid; any other pack gets the castle.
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
    // Each of the 220 pebbles is drawn at x − 1024, x and x + 1024. Any pebble crossing the left
    // or right edge therefore continues on the other side, and the strip tiles without a seam.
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
            // Each tuft has three blades that spread out from 3 px to either side of x. The side
            // blades reach 0.7 of the middle blade's height.
            for (int j = -1; j <= 1; j++) {
                cairo_move_to(cr, bx + j * 3, y);
                cairo_line_to(cr, bx + j * 6 + lean, y - h * (j ? 0.7 : 1.0) + 12);
            }
            cairo_stroke(cr);
        }
    }
    // Haze, rows 380..940: soft wisps.
    for (int i = 0; i < 26; i++) {
        // Wisp centres lie between rows 440 and 880. Their half-heights of up to 60 px spread the
        // haze over rows 380..940.
        double x = r.Range(0, 1024), y = r.Range(440, 880), w = r.Range(120, 320), h = r.Range(22, 60);
        for (int k = -1; k <= 1; k++) {
            cairo_save(cr);
            cairo_translate(cr, x + k * 1024, y);
            // The unit radial gradient is set after scale(w, h), so both the gradient and the
            // circle stretch into a w × h soft ellipse.
            cairo_scale(cr, w, h);
            cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
            cairo_set_source(cr, p);
            Circle(cr, 0, 0, 1);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    SavePng(s, "543/fuzz.png");
}
