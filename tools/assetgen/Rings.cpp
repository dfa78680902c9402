// Greyscale sheets the library tints when it draws them (the pause and credits rings, the
// particle shapes) and the loaded-but-unused badge sheet and score board backing.
#include <cmath>
#include "Gen.h"

// ---- rings (greyscale: the credits tint them) --------------------------------------------------
void MakeCircles() {
    cairo_surface_t* s = NewSheet(512, 512);
    cairo_t* cr = cairo_create(s);
    // 0 sunburst of 16 petals, lopsided so the turn and the flip show.
    AtFrame(cr, 0, 2, 256, 256);
    for (int i = 0; i < 16; i++) {
        double a = i * M_PI / 8;
        double r1 = (i % 4 == 0) ? 126 : 108;
        cairo_save(cr);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 58, -8);
        cairo_curve_to(cr, 80, -20, r1 - 10, -10, r1, 0);
        cairo_curve_to(cr, r1 - 10, 10, 80, 14, 58, 8);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, i % 4 == 0 ? 1.0 : 0.7);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    Circle(cr, 0, 0, 52);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // 1 thin dashed ring.
    AtFrame(cr, 1, 2, 256, 256);
    double dashes[] = {40, 14, 10, 14};
    cairo_set_dash(cr, dashes, 4, 0);
    Circle(cr, 0, 0, 118);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // 2 thicker notched ring, radius 110..126.
    AtFrame(cr, 2, 2, 256, 256);
    for (int i = 0; i < 12; i++) {
        double a0 = i * M_PI / 6 + 0.05, a1 = (i + 1) * M_PI / 6 - (i % 3 == 0 ? 0.18 : 0.05);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 126, a0, a1);
        cairo_arc_negative(cr, 0, 0, 110, a1, a0);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    }
    // 3 soft glow disc.
    AtFrame(cr, 3, 2, 256, 256);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 126);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    Circle(cr, 0, 0, 126);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
    SavePng(s, "common/circle.png");
}

// ---- particle sheets (white, tinted when drawn) --------------------------------------------------
void MakeParticles() {
    const char* names[5] = {"common/part-shapefull.png", "common/parts_shape.png", "common/parts_smoke.png",
                            "common/parts_cluster.png", "common/parts_stars.png"};
    for (int sheet = 0; sheet < 5; sheet++) {
        cairo_surface_t* s = NewSheet(128, 128);
        cairo_t* cr = cairo_create(s);
        Rng r(700 + sheet);
        for (int k = 0; k < 16; k++) {
            AtFrame(cr, k, 4, 32, 32);
            cairo_rotate(cr, k * 0.7);
            switch (sheet) {
            case 0: {  // solid debris: little shards
                int n = 3 + k % 4;
                cairo_new_path(cr);
                for (int i = 0; i < n; i++) {
                    double a = 2 * M_PI * i / n, rad = r.Range(6, 12);
                    cairo_line_to(cr, rad * std::cos(a), rad * std::sin(a));
                }
                cairo_close_path(cr);
                SetRgb(cr, {1, 1, 1});
                cairo_fill(cr);
                break;
            }
            case 1:  // sparks
                StarPath(cr, 0, 0, 4, 2.5, 13 - k % 4, 0);
                SetRgb(cr, {1, 1, 1});
                cairo_fill(cr);
                break;
            case 2: {  // soft smoke puffs
                cairo_pattern_t* p = cairo_pattern_create_radial(r.Range(-2, 2), r.Range(-2, 2), 0, 0, 0, 14);
                cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
                cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
                cairo_set_source(cr, p);
                Circle(cr, 0, 0, 14);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
                break;
            }
            case 3:  // clusters of dots
                for (int i = 0; i < 4; i++) {
                    Circle(cr, r.Range(-8, 8), r.Range(-8, 8), r.Range(2, 4.5));
                    SetRgb(cr, {1, 1, 1});
                    cairo_fill(cr);
                }
                break;
            default:
                StarPath(cr, 0, 0, 5, 5, 12, -M_PI / 2);
                SetRgb(cr, {1, 1, 1});
                cairo_fill(cr);
                break;
            }
        }
        cairo_destroy(cr);
        SavePng(s, names[sheet]);
    }
}

// ---- badge sheet: 64 rosettes ------------------------------------------------------------------
// A badge's motif at 64-px scale, centred on the origin, white on the rosette's centre.
static void BadgeMotif(cairo_t* cr, int m) {
    cairo_new_path(cr);
    switch (m) {
    case 0: StarPath(cr, 0, 0, 5, 5, 12, -M_PI / 2); break;
    case 1:   // crescent moon
        cairo_arc(cr, 0, 0, 11, 0.5 * M_PI, 1.5 * M_PI);
        cairo_arc_negative(cr, 4, 0, 9, 1.35 * M_PI, 0.65 * M_PI);
        cairo_close_path(cr);
        break;
    case 2:   // crown
        cairo_move_to(cr, -11, 8);
        cairo_line_to(cr, -12, -8);
        cairo_line_to(cr, -6, -1);
        cairo_line_to(cr, 0, -11);
        cairo_line_to(cr, 6, -1);
        cairo_line_to(cr, 12, -8);
        cairo_line_to(cr, 11, 8);
        cairo_close_path(cr);
        break;
    case 3:   // heart
        cairo_move_to(cr, 0, 11);
        cairo_curve_to(cr, -16, 0, -10, -14, 0, -5);
        cairo_curve_to(cr, 10, -14, 16, 0, 0, 11);
        cairo_close_path(cr);
        break;
    case 4:   // finish flag
        cairo_rectangle(cr, -9, -11, 3, 22);
        cairo_move_to(cr, -6, -11);
        cairo_line_to(cr, 11, -7);
        cairo_line_to(cr, -6, 2);
        cairo_close_path(cr);
        break;
    case 5: StarPath(cr, 0, 0, 8, 6, 12, 0); break;   // sun
    case 6:   // lightning bolt
        cairo_move_to(cr, 3, -12);
        cairo_line_to(cr, -7, 2);
        cairo_line_to(cr, 0, 2);
        cairo_line_to(cr, -3, 12);
        cairo_line_to(cr, 7, -2);
        cairo_line_to(cr, 0, -2);
        cairo_close_path(cr);
        break;
    default:  // snowflake
        for (int i = 0; i < 3; i++) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 3);
            cairo_rectangle(cr, -12, -2, 24, 4);
            cairo_restore(cr);
        }
        break;
    }
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetRgb(cr, {1, 1, 1});
    cairo_fill(cr);
}

// Eight motifs across, eight ribbon colours down; the centre is gold, silver or bronze.
void MakeBadges() {
    cairo_surface_t* s = NewSheet(512, 512);
    cairo_t* cr = cairo_create(s);
    const Rgb ribbon[8] = {Hex(0xd8383a), Hex(0xe88a1a), Hex(0xe0c030), Hex(0x4ab04a),
                           Hex(0x2f9aa8), Hex(0x3a6ad0), Hex(0x8a4cc8), Hex(0xd05aa0)};
    const Rgb metal[3] = {Hex(0xffd84a), Hex(0xd8dce8), Hex(0xd8904a)};
    for (int k = 0; k < 64; k++) {
        AtFrame(cr, k, 8, 64, 64);
        Rgb c = ribbon[k / 8];
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * 4, 4);
            cairo_line_to(cr, side * 18, 28);
            cairo_line_to(cr, side * 11, 24);
            cairo_line_to(cr, side * 6, 29);
            cairo_line_to(cr, side * -4, 8);
            cairo_close_path(cr);
            FillFlat(cr, Shade(c, 0.8), 2.5);
        }
        StarPath(cr, 0, -4, 12, 20, 25, 0);
        FillShaded(cr, Shade(c, 1.3), Shade(c, 0.75), -29, 21, 3);
        Rgb m = metal[(k + k / 8) % 3];
        Circle(cr, 0, -4, 15);
        FillShaded(cr, Shade(m, 1.2), Shade(m, 0.7), -19, 11, 2.5);
        cairo_save(cr);
        cairo_translate(cr, 0, -4);
        BadgeMotif(cr, k % 8);
        cairo_restore(cr);
        Glint(cr, -6, -12, 7, 4, 0.6);
    }
    cairo_destroy(cr);
    SavePng(s, "543/BadgesA.png");
}

// The score board backing: a painted wooden theatre board with a dark inset panel, so the
// online top five in light text reads clearly over it.
void MakeScoreboard() {
    cairo_surface_t* s = NewSheet(256, 256);
    cairo_t* cr = cairo_create(s);
    const Rgb wood = Hex(0xb8743a);
    // The frame: painted wood with a grain, lit from the top.
    RoundRect(cr, 8, 22, 240, 226, 20);
    cairo_path_t* frame = cairo_copy_path(cr);
    FillShaded(cr, Shade(wood, 1.3), Shade(wood, 0.6), 22, 248, 6);
    cairo_save(cr);
    cairo_append_path(cr, frame);
    cairo_clip(cr);
    Rng r(82);
    SetRgb(cr, Shade(wood, 0.45), 0.5);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 14; i++) {
        double y = 26 + i * 16 + r.Range(-3, 3), wob = r.Range(2, 5);
        cairo_move_to(cr, 8, y);
        cairo_curve_to(cr, 70, y - wob, 180, y + wob, 248, y - wob * 0.5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_path_destroy(frame);
    // The inset panel, deep plum paint with a gold pinstripe.
    RoundRect(cr, 26, 44, 204, 186, 10);
    FillShaded(cr, Hex(0x3a2448), Hex(0x1c1024), 44, 230, 5);
    RoundRect(cr, 34, 52, 188, 170, 6);
    SetRgb(cr, Brass, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Glint(cr, 90, 66, 60, 10, 0.12);
    // A crest over the top edge: a gold scallop holding a star.
    cairo_move_to(cr, 84, 34);
    cairo_curve_to(cr, 84, 4, 172, 4, 172, 34);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xffe07a), Hex(0xc08a20), 8, 34, 5);
    StarPath(cr, 128, 25, 5, 5, 12, -M_PI / 2);
    FillFlat(cr, Hex(0xd83a3a), 3);
    // Brass fasteners at the corners and along the foot.
    for (double x : {20.0, 236.0})
        for (double y : {34.0, 236.0}) Fastener(cr, x, y, 7);
    for (double x : {98.0, 158.0}) Fastener(cr, x, 239, 5);
    Glint(cr, 50, 32, 34, 7, 0.45);
    cairo_destroy(cr);
    SavePng(s, "common/scoreboard.png");
}
