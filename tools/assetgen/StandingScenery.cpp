// The standing scenery of the large packs at 512-px scale, centred on the origin, raised on a
// rod from the frame centre: the apple tree of the sunny worlds, the pyramid of the desert
// worlds with its palm and drifted sand, and the lit castle of the night worlds.
#include <cmath>
#include "Gen.h"
#include "Pieces.h"

void Tree(cairo_t* cr) {
    // Base at row 470 (y = 214 from the centre); the floor hides rows from 456.
    cairo_move_to(cr, -30, 214);
    // The trunk is drawn first so the crown covers its top at y = -10. The six crown circles are
    // traced twice because cairo_stroke consumes the path: once for the 18-wide ink outline and
    // once for the shaded fill over it.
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
    // Each apple is shaded over its own span, from 14 above to 14 below its centre, so all six
    // shade alike wherever they hang.
    for (auto& a : apples) {
        Circle(cr, a[0], a[1], 14);
        FillShaded(cr, Hex(0xff6a50), Hex(0xb01a10), a[1] - 14, a[1] + 14, 5);
    }
    Glint(cr, -40, -170, 60, 30, 0.35);
    // The fastener is drawn last, so it stays on top of the crown and apples.
    Fastener(cr, 0, 0, 12);
}

// A palm for the desert scenery, its foot at y = foot.
static void Palm(cairo_t* cr, double x, double foot, double h, double lean) {
    // The trunk tapers from 24 px wide at the foot to 12 px at the top, whose centre sits `lean`
    // px to the side.
    cairo_move_to(cr, x - 12, foot);
    cairo_curve_to(cr, x - 10, foot - h * 0.4, x + lean - 12, foot - h * 0.8, x + lean - 6, foot - h);
    cairo_line_to(cr, x + lean + 6, foot - h);
    cairo_curve_to(cr, x + lean, foot - h * 0.8, x + 10, foot - h * 0.4, x + 12, foot);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xb08048), Hex(0x6a4420), foot - h, foot, 6);
    SetRgb(cr, Ink, 0.5);
    cairo_set_line_width(cr, 3);
    // The ring marks at t = i/9 follow the lean as x + lean·t², close to the trunk's curve. They
    // are all stroked in one pass at half-opacity ink.
    for (int i = 1; i < 9; i++) {
        double t = i / 9.0, cx = x + lean * t * t;
        cairo_move_to(cr, cx - 9, foot - h * t + 4);
        cairo_line_to(cr, cx + 9, foot - h * t - 2);
    }
    cairo_stroke(cr);
    const double tx = x + lean, ty = foot - h;
    for (int i = 0; i < 6; i++) {
        // Six fronds fan from angle -pi to 0 in steps of pi/5, nudged alternately by ±0.1. Adding
        // 46 to 50·sin(a) makes the side fronds droop: at a = -pi - 0.1 the tip is about 51 px
        // below ty, while the middle fronds end near ty.
        double a = -M_PI + i * M_PI / 5 + (i % 2 ? 0.1 : -0.1);
        double ex = tx + 86 * std::cos(a), ey = ty + 50 * std::sin(a) + 46;
        double mx = tx + 50 * std::cos(a), my = ty + 40 * std::sin(a) - 14;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, mx, my - 16, mx, my - 16, ex, ey);
        cairo_curve_to(cr, mx, my + 14, mx, my + 14, tx, ty + 8);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0x8ad84a), Hex(0x2a7a2a), ty - 50, ty + 50, 5);
    }
    // Two coconuts hang 9 px either side, just below the crown point.
    for (int s = -1; s <= 1; s += 2) {
        Circle(cr, tx + s * 9, ty + 10, 9);
        FillFlat(cr, Hex(0x7a4a20), 4);
    }
}

void Pyramid(cairo_t* cr) {
    // Base at row 430 (y = 174); the floor hides rows from 416.
    auto half = [](double y) { return 246 * (y + 230) / 404; };
    // half(y) is the pyramid's half-width at height y, growing linearly from 0 at the apex (-230)
    // to 246 at the base (174), which is 404 px lower; half(-184) is about 28.
    cairo_move_to(cr, 0, -230);
    cairo_line_to(cr, 246, 174);
    cairo_line_to(cr, -246, 174);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xf8e0a0), Hex(0xd0a050), -230, 174, 10);
    // The right face (apex, right corner and base point x = 60) is traced again and filled with a
    // 35% translucent tone, darkening that side over the shaded triangle.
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
    // Eight lines split the height into nine courses about 44.9 px tall, each line as wide as
    // half(y) allows.
    for (int i = 1; i < courses; i++) {
        double y = -230 + i * 404.0 / courses, hw = half(y);
        cairo_move_to(cr, -hw, y);
        cairo_line_to(cr, hw, y);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    // Joints start from the second course, because the top course, from -230 to about -185, lies
    // under the capstone drawn later. Odd courses shift their 44-px joint grid by 22 so the joints
    // stagger, and joints within 10 px of the slope are skipped.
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
    // The five glyph slots, 22 px apart, cycle through three shapes by i % 3, so slots 0 and 3
    // match, as do 1 and 4. new_sub_path stops cairo_arc from drawing a line from the previous
    // glyph's end.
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
    // The palm stands at the left base corner with its foot on the base line y = 174. The sand
    // drawn after it covers that foot and the pyramid's bottom edge.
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
void Castle(cairo_t* cr) {
    const Rgb stone = Hex(0xa8a0c0);
    // window draws a rounded rect whose corner radius is half its width, so its top is a full
    // semicircle; y is the top edge.
    auto window = [cr](double x, double y, double w, double h) {
        RoundRect(cr, x - w / 2, y, w, h, w / 2);
        FillShaded(cr, Hex(0xfff0a0), Hex(0xffb030), y, y + h, 5);
    };
    // Keep with battlements.
    for (int i = 0; i < 5; i++) {
        // Five 32-px merlons, one every 52 px, run from x = -120 to 120. Their bottoms, from -70
        // to -64, are hidden by the keep wall drawn next.
        cairo_rectangle(cr, -120 + i * 52, -104, 32, 40);
        FillShaded(cr, Shade(stone, 1.15), stone, -104, -64, 7);
    }
    // The keep, towers and portcullis all reach y = 214, the same base line as the tree.
    cairo_rectangle(cr, -124, -70, 248, 284);
    FillShaded(cr, Shade(stone, 1.15), Shade(stone, 0.55), -70, 214, 9);
    // Round towers with pointed roofs and pennants.
    for (int s = -1; s <= 1; s += 2) {
        double x = s * 160;
        // Each tower body (x ± 46) is drawn over the keep and overlaps its edge at ±124 by 10 px.
        cairo_rectangle(cr, x - 46, -80, 92, 294);
        FillShaded(cr, Shade(stone, 1.1), Shade(stone, 0.5), -80, 214, 9);
        SetRgb(cr, Ink);
        cairo_set_line_width(cr, 6);
        // The pole and pennant come before the roof, whose apex at -200 covers the pole's foot at
        // -196.
        cairo_move_to(cr, x, -196);
        cairo_line_to(cr, x, -232);
        cairo_stroke(cr);
        cairo_move_to(cr, x, -232);
        cairo_line_to(cr, x + 44, -222);
        cairo_line_to(cr, x, -210);
        cairo_close_path(cr);
        FillFlat(cr, s < 0 ? Hex(0xd83a3a) : Hex(0x3a7ad8), 5);
        // The roof is 116 px wide against the 92-px tower, so its eaves overhang 12 px on each
        // side.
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
    // Eight course lines sit at 30-px spacing from -40 to 170. Each row's joints reach up to the
    // line above and shift by 20 px on odd rows.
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
    // The keep windows and the gate come after the courses, so the lines do not cross them.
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
