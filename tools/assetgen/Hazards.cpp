// The hazards: four spiked balls, the parts sheet (pivot, chain link, wheel, three pop-up
// puppets) and the goal post. Every frame's centre is where its string or rod attaches, so
// each has an opaque middle that hides the bar's end.
#include <cmath>
#include "Gen.h"

static const Rgb BallColour[4] = {Hex(0xd8383a), Hex(0x8a4cc8), Hex(0x2f9aa8), Hex(0xe88a1a)};

void DrawSpikeBall(cairo_t* cr, int v) {
    const int spikes[4] = {10, 12, 9, 14};
    const double width[4] = {0.2, 0.17, 0.23, 0.15};
    int n = spikes[v];
    // Spikes: steel cones with a lit and a shaded face, tips at radius 222.
    for (int i = 0; i < n; i++) {
        // Spikes are spaced 2π/n apart and each variant turns them a quarter step: for v = 1, n =
        // 12, spike 0 sits at 2π·0.25/12 = π/24, about 7.5°, off the x axis.
        double a = 2 * M_PI * (i + 0.25 * v) / n;
        double w = width[v];
        double tip = 222;
        // Each base corner is at radius 108, inside the 122 core drawn later, so the core hides
        // the bases. w is a half-angle in radians: for v = 0, w = 0.2 gives a base chord of
        // 2·108·sin 0.2 ≈ 43.
        double bx0 = 108 * std::cos(a - w), by0 = 108 * std::sin(a - w);
        double bx1 = 108 * std::cos(a + w), by1 = 108 * std::sin(a + w);
        double tx = tip * std::cos(a), ty = tip * std::sin(a);
        cairo_move_to(cr, bx0, by0);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, bx1, by1);
        cairo_close_path(cr);
        FillFlat(cr, Hex(0xc9ccd6), 9);
        // The shaded face runs from the midpoint of the base to the tip and the a + w corner, so
        // it covers only the half on the a + w side.
        cairo_move_to(cr, 0.5 * (bx0 + bx1), 0.5 * (by0 + by1));
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, bx1, by1);
        cairo_close_path(cr);
        SetRgb(cr, Hex(0x6f7482));
        cairo_fill(cr);
    }
    // Core.
    Rgb c = BallColour[v];
    // Drawn after all spikes, so the disc covers the spike roots.
    Circle(cr, 0, 0, 122);
    // The gradient runs from a small circle offset up and left (radius 10 at −40, −45) to the full
    // disc (radius 125 at the centre), so the lit side is top left.
    cairo_pattern_t* g = cairo_pattern_create_radial(-40, -45, 10, 0, 0, 125);
    cairo_pattern_add_color_stop_rgb(g, 0, Shade(c, 1.45).r, Shade(c, 1.45).g, Shade(c, 1.45).b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, Shade(c, 0.5).r, Shade(c, 0.5).g, Shade(c, 0.5).b);
    cairo_set_source(cr, g);
    // fill_preserve keeps the disc path so the same circle can be stroked below.
    cairo_fill_preserve(cr);
    // cairo_set_source holds its own reference, so the pattern can be released here.
    cairo_pattern_destroy(g);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // A stitched band and studs, so a turning ball shows its turn.
    SetRgb(cr, Shade(c, 0.55));
    cairo_set_line_width(cr, 14);
    Circle(cr, 0, 0, 84);
    cairo_stroke(cr);
    // The stitches are a dashed ring over the solid band of the same radius 84.
    SetRgb(cr, Cream, 0.8);
    cairo_set_line_width(cr, 4);
    double dash[] = {12, 10};
    cairo_set_dash(cr, dash, 2, 0);
    Circle(cr, 0, 0, 84);
    cairo_stroke(cr);
    // Clears the dash so later strokes on this context, including the next ball, are solid again.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < n; i++) {
        // The half-step offset puts each stud between two spikes, at radius 104, inside the band
        // at 84 and the rim at 122.
        double a = 2 * M_PI * (i + 0.25 * v + 0.5) / n;
        Fastener(cr, 104 * std::cos(a), 104 * std::sin(a), 7);
    }
    Glint(cr, -42, -48, 40, 28, 0.55);
    // The central fastener is the opaque middle that covers the attached bar's end.
    Fastener(cr, 0, 0, 16);
}

void MakeSpikes() {
    cairo_surface_t* s = NewSheet(1024, 1024);
    cairo_t* cr = cairo_create(s);
    for (int v = 0; v < 4; v++) {
        // A 1024 sheet holds four 512 frames as two per row, and each ball is drawn around the
        // origin.
        AtFrame(cr, v, 2, 512, 512);
        DrawSpikeBall(cr, v);
    }
    cairo_destroy(cr);
    SavePng(s, "543/spike.png");
}

// ---- parts sheet ------------------------------------------------------------------------------
static void Pivot(cairo_t* cr) {
    // A brass pulley with a bolt, 120 px across.
    Circle(cr, 0, 0, 58);
    // The pulley face at radius 58 gives the stated 116 px span before its outline.
    FillShaded(cr, Hex(0xf2cf68), Hex(0x9a6d1e), -58, 58, 7);
    SetRgb(cr, Hex(0x7a5418));
    cairo_set_line_width(cr, 6);
    Circle(cr, 0, 0, 44);
    cairo_stroke(cr);
    // Six holes, 60° apart at radius 30, sit between the groove at 44 and the hub at 20.
    for (int i = 0; i < 6; i++) {
        double a = i * M_PI / 3;
        Circle(cr, 30 * std::cos(a), 30 * std::sin(a), 6);
        FillFlat(cr, Hex(0x5a3c10), 0);
    }
    Circle(cr, 0, 0, 20);
    FillShaded(cr, Hex(0xd8dbe4), Hex(0x6f7482), -20, 20, 5);
    StarPath(cr, 0, 0, 3, 6, 12, 0);
    FillFlat(cr, Hex(0x444852), 0);
}

static void Link(cairo_t* cr) {
    // One oval chain link along the x axis, 84 x 40.
    RoundRect(cr, -42, -20, 84, 40, 20);
    // The inner rectangle is a second sub-path: with the even-odd rule below it becomes the link's
    // hole.
    RoundRect(cr, -26, -7, 52, 14, 7);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillShaded(cr, Hex(0xe4e7ee), Hex(0x70768a), -20, 20, 5);
    // The fill rule is part of the context's state, so it is reset to stop later fills from
    // cutting holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

static void Wheel(cairo_t* cr) {
    // A painted cart wheel with cog teeth: rim radius 126 with its outline, hub opaque.
    const int teeth = 16;
    // A new sub-path makes the first line_to only set the start point, with no line from a
    // leftover current point.
    cairo_new_sub_path(cr);
    // The 64 points step 2π/64 ≈ 5.6°. Points with i % 4 equal to 1 or 2 sit at 122 and the rest
    // at 106, so each tooth has a flat top two points wide between two root points.
    for (int i = 0; i < teeth * 4; i++) {
        double a = 2 * M_PI * i / (teeth * 4.0);
        double r = (i % 4 == 1 || i % 4 == 2) ? 122 : 106;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xb07a44), Hex(0x5e3a1c), -126, 126, 7);
    // The painted rim is a ring from 78 to 96, left once the dark disc below covers the middle.
    Circle(cr, 0, 0, 96);
    FillFlat(cr, Hex(0xe7c27a), 6);
    Circle(cr, 0, 0, 78);
    SetRgb(cr, Hex(0x2a1f3a));
    cairo_fill(cr);
    // The six spokes, 60° apart, alternate two colours by i % 2. Each reaches radius 84, ending in
    // the rim band. save and restore undo each rotation.
    for (int i = 0; i < 6; i++) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 3);
        RoundRect(cr, -8, 0, 16, 84, 6);
        FillShaded(cr, i % 2 ? Hex(0xe04a3c) : Hex(0x3c8ae0), Hex(0x6a2a20), 0, 84, 4);
        cairo_restore(cr);
    }
    Circle(cr, 0, 0, 30);
    FillShaded(cr, Hex(0xf2cf68), Hex(0x9a6d1e), -30, 30, 6);
    Fastener(cr, 0, 0, 12);
    // Twelve bolts at radius 87, mid-rim, every 30° from 0.26 rad (about 15°), so none lands on a
    // spoke at 0°, 60° and so on.
    for (int i = 0; i < 12; i++) {
        double a = 2 * M_PI * i / 12 + 0.26;
        Fastener(cr, 87 * std::cos(a), 87 * std::sin(a), 5);
    }
}

// A pop-up puppet: head centred at (128,112), paws raised at (96,176) and (160,176), body down
// to the frame's bottom; rows 0..47 stay empty but for a tell-tale tip.
static void PopUp(cairo_t* cr, int v) {
    // Moves the origin to the frame's top-left, so the coordinates below are frame pixels from 0
    // to 256.
    cairo_translate(cr, -128, -128);
    const Rgb skin[3] = {Hex(0xd2473a), Hex(0x5aa83c), Hex(0x7c5cc4)};
    const Rgb coat[3] = {Hex(0x3a3a8a), Hex(0x8a4a1a), Hex(0x2c7a6a)};
    Rgb k = skin[v], c = coat[v];
    // Body: a coat widening to the bottom edge.
    cairo_move_to(cr, 92, 140);
    // The coat ends at y 262, past the 256-pixel frame, and the clip in MakeElements cuts it flush
    // with the bottom edge.
    cairo_curve_to(cr, 74, 180, 66, 220, 62, 262);
    cairo_line_to(cr, 194, 262);
    cairo_curve_to(cr, 190, 220, 182, 180, 164, 140);
    cairo_close_path(cr);
    FillShaded(cr, Shade(c, 1.3), Shade(c, 0.7), 140, 256, 6);
    // Three buttons at y 190, 214 and 238.
    for (int i = 0; i < 3; i++) Fastener(cr, 128, 190 + i * 24, 6);
    // Arms up to the paws.
    for (int side = -1; side <= 1; side += 2) {
        // px is 96 or 160, the paw centres named above.
        double px = 128 + side * 32;
        cairo_move_to(cr, 128 + side * 40, 160);
        cairo_line_to(cr, px + side * 12, 190);
        cairo_line_to(cr, px + side * 30, 206);
        cairo_close_path(cr);
        FillFlat(cr, Shade(c, 1.1), 5);
        // Paw with claws.
        Circle(cr, px, 176, 22);
        FillShaded(cr, Shade(k, 1.25), Shade(k, 0.8), 154, 198, 5);
        for (int j = -1; j <= 1; j++) {
            // Claws point straight up (−π/2), tilted outward by side·0.5 and fanned 0.45 rad
            // apart. Tips are at radius 33, so the highest reaches about y 143.
            double a = -M_PI / 2 + side * 0.5 + j * 0.45;
            cairo_move_to(cr, px + 18 * std::cos(a - 0.15), 176 + 18 * std::sin(a - 0.15));
            cairo_line_to(cr, px + 33 * std::cos(a), 176 + 33 * std::sin(a));
            cairo_line_to(cr, px + 18 * std::cos(a + 0.15), 176 + 18 * std::sin(a + 0.15));
            cairo_close_path(cr);
            FillFlat(cr, Cream, 3);
        }
    }
    // Head.
    if (v == 0) {  // horns, whose tips peek over the floor line
        // The horn tips reach y 42, inside the otherwise empty rows 0..47.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 128 + side * 18, 82);
            cairo_curve_to(cr, 128 + side * 34, 70, 128 + side * 40, 56, 128 + side * 36, 42);
            cairo_curve_to(cr, 128 + side * 48, 56, 128 + side * 48, 80, 128 + side * 36, 94);
            cairo_close_path(cr);
            FillShaded(cr, Cream, Hex(0xb8a27a), 42, 94, 4);
        }
    } else if (v == 1) {  // pointed ears
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 128 + side * 22, 82);
            // The ear tips reach y 50, just below the empty band.
            cairo_line_to(cr, 128 + side * 54, 50);
            cairo_line_to(cr, 128 + side * 40, 100);
            cairo_close_path(cr);
            FillShaded(cr, Shade(k, 1.2), Shade(k, 0.7), 50, 100, 5);
        }
    } else {  // a tuft
        StarPath(cr, 128, 70, 5, 10, 24, -M_PI / 2);
        FillFlat(cr, Hex(0xffcf40), 4);
    }
    // The head is drawn after the horns or ears so it covers their roots.
    Circle(cr, 128, 114, 44);
    FillShaded(cr, Shade(k, 1.3), Shade(k, 0.75), 70, 158, 6);
    // Angry eyes and a toothy grin.
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, 128 + side * 16, 106, 12);
        FillFlat(cr, {1, 1, 0.85}, 4);
        SetRgb(cr, Ink);
        // Each pupil is 2 px nearer the middle and 2 px lower than its eye's centre.
        Circle(cr, 128 + side * 14, 108, 5.5);
        cairo_fill(cr);
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The inner end of each brow is at y 92 and the outer end at y 86, so the brows slope down
        // toward the nose.
        cairo_move_to(cr, 128 + side * 6, 92);
        cairo_line_to(cr, 128 + side * 28, 86);
        cairo_stroke(cr);
    }
    // The mouth is a curve dipping from y 128 to about 141, closed by a straight top edge at y
    // 128.
    cairo_move_to(cr, 104, 128);
    cairo_curve_to(cr, 114, 146, 142, 146, 152, 128);
    cairo_close_path(cr);
    FillFlat(cr, Hex(0x3a1010), 4);
    // Four teeth start at x 110, 122, 134 and 146, each 12 wide and 9 tall, hanging from the mouth
    // line.
    for (int i = 0; i < 4; i++) {
        double x = 110 + i * 12;
        cairo_move_to(cr, x, 129);
        cairo_line_to(cr, x + 6, 138);
        cairo_line_to(cr, x + 12, 129);
        cairo_close_path(cr);
        SetRgb(cr, Cream);
        cairo_fill(cr);
    }
    Glint(cr, 112, 90, 16, 10, 0.5);
}

void MakeElements() {
    cairo_surface_t* s = NewSheet(1024, 1024);
    cairo_t* cr = cairo_create(s);
    // Frames 0 to 2 hold the pivot, link and wheel. Frame 3 is not drawn here, and the puppets
    // fill frames 4, 5 and 6.
    AtFrame(cr, 0, 4, 256, 256);
    Pivot(cr);
    AtFrame(cr, 1, 4, 256, 256);
    Link(cr);
    AtFrame(cr, 2, 4, 256, 256);
    Wheel(cr);
    for (int v = 0; v < 3; v++) {
        AtFrame(cr, 4 + v, 4, 256, 256);
        // The clip stops the coat, which runs past the frame, from spilling into the next frame.
        // restore also removes PopUp's translate before the next AtFrame.
        cairo_save(cr);
        cairo_rectangle(cr, -128, -128, 256, 256);
        cairo_clip(cr);
        PopUp(cr, v);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    SavePng(s, "543/elements.png");
}

// ---- goal post ------------------------------------------------------------------------------
void MakeGoal() {
    // There is no AtFrame call, so drawing uses sheet pixels and the picture's centre is (256,
    // 256).
    cairo_surface_t* s = NewSheet(512, 512);
    cairo_t* cr = cairo_create(s);
    // Striped post on the finish line x = 256, from a star finial down to the bottom edge.
    RoundRect(cr, 240, 60, 32, 460, 10);
    FillShaded(cr, Hex(0xf4f0e6), Hex(0xc8c0b0), 60, 512, 6);
    cairo_save(cr);
    // The clip is inset 3 px so the stripes stay inside the post's edge.
    RoundRect(cr, 243, 63, 26, 460, 8);
    cairo_clip(cr);
    SetRgb(cr, Hex(0xd8383a));
    // Stripes repeat every 56 px from y 40. Each is a parallelogram 28 tall that rises 24 px from
    // x 230 to 290, and the clip trims it to the post.
    for (int y = 40; y < 520; y += 56) {
        cairo_move_to(cr, 230, y);
        cairo_line_to(cr, 290, y - 24);
        cairo_line_to(cr, 290, y + 4);
        cairo_line_to(cr, 230, y + 28);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Chequered banner on both sides of the post, waving.
    for (int side = -1; side <= 1; side += 2) {
        // Wave height is 14 px. The right half is shifted 0.6 rad in phase so the two halves do
        // not mirror each other.
        auto wave = [&](double u) { return 14 * std::sin(u * 2.6 + (side > 0 ? 0.6 : 0)); };
        const int cols = 6, rows = 4;
        // The banner starts 18 px from the finish line, just outside the post's 16 px half-width,
        // and extends 190 px outward.
        const double x0 = 256 + side * 18, w = 190, top = 90, h = 128;
        for (int j = 0; j < rows; j++)
            for (int i = 0; i < cols; i++) {
                // Cells are 190/6 ≈ 31.7 wide and 128/4 = 32 tall. Each corner is moved by the
                // wave at its column's edge, so neighbouring cells share their edges.
                double u0 = (double)i / cols, u1 = (double)(i + 1) / cols;
                double xa = x0 + side * u0 * w, xb = x0 + side * u1 * w;
                double ya = top + j * h / rows, yb = top + (j + 1) * h / rows;
                cairo_move_to(cr, xa, ya + wave(u0));
                cairo_line_to(cr, xb, ya + wave(u1));
                cairo_line_to(cr, xb, yb + wave(u1));
                cairo_line_to(cr, xa, yb + wave(u0));
                cairo_close_path(cr);
                SetRgb(cr, (i + j) % 2 ? Hex(0x1e1a22) : Hex(0xfaf6ee));
                cairo_fill(cr);
            }
        // Clears the path and current point so the outline's first line_to starts at its own first
        // point.
        cairo_new_path(cr);
        // The outline follows the top edge outward in 25 samples and the bottom edge back,
        // matching the wave used by the cells.
        for (int i = 0; i <= 24; i++) {
            double u = i / 24.0;
            cairo_line_to(cr, x0 + side * u * w, top + wave(u));
        }
        for (int i = 24; i >= 0; i--) {
            double u = i / 24.0;
            cairo_line_to(cr, x0 + side * u * w, top + h + wave(u));
        }
        cairo_close_path(cr);
        SetRgb(cr, Ink);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        Fastener(cr, x0 + side * 6, top + 8, 7);
        Fastener(cr, x0 + side * 6, top + h - 8, 7);
    }
    // Round finish sign across the centre (the rod's end) and a star on top.
    Circle(cr, 256, 256, 56);
    FillShaded(cr, Hex(0xffe27a), Hex(0xe0a020), 200, 312, 7);
    StarPath(cr, 256, 258, 5, 18, 40, -M_PI / 2);
    FillShaded(cr, Hex(0xff6a50), Hex(0xc02a20), 218, 298, 5);
    // The top star at y 52 lies over the post's rounded top at y 60.
    StarPath(cr, 256, 52, 5, 18, 40, -M_PI / 2);
    FillShaded(cr, Hex(0xfff2a0), Hex(0xe8a818), 12, 92, 6);
    Glint(cr, 236, 236, 18, 12, 0.6);
    cairo_destroy(cr);
    SavePng(s, "543/goal.png");
}
