// Output paths, the random source, colours and the drawing helpers every picture shares.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include "Gen.h"

// This is set once by Generate before the worker threads start, and after that it is only read.
std::string G_Out;

std::string OutPath(const std::string& relative) { return G_Out + "/" + relative; }

cairo_surface_t* NewSheet(int w, int h) { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h); }

// SavePng takes ownership of the surface and destroys it, so callers must not touch s afterwards.
// A write failure ends the whole process with status 1.
void SavePng(cairo_surface_t* s, const std::string& relative) {
    cairo_surface_flush(s);
    std::string path = OutPath(relative);
    // Creating the parent folder here lets a relative path name a subfolder that does not exist
    // yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    cairo_surface_destroy(s);
}

// This is a 64-bit linear congruential step followed by a shift-multiply mix, and it returns bits
// 16..47. The same seed always yields the same sequence, which is what keeps every run's bytes
// identical.
uint32_t Rng::Next() {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    uint64_t x = s;
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return uint32_t(x >> 16);
}
// Next() is below 2^32, so Unit lies in [0, 1) and Range lies in [lo, hi).
double Rng::Unit() { return Next() / 4294967296.0; }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

// Takes 0xRRGGBB and returns components in 0..1; for example 0xff8000 gives (1, 128/255, 0).
Rgb Hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// A factor of 1 or less darkens by scaling. A factor above 1 blends towards white by f - 1, so
// Shade(c, 1.15) moves 15% of the way to white.
Rgb Shade(Rgb c, double f) {
    if (f <= 1) return {c.r * f, c.g * f, c.b * f};
    double t = f - 1;
    return Mix(c, {1, 1, 1}, t);
}
void SetRgb(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

const Rgb Ink = Hex(0x24160f);
const Rgb Brass = Hex(0xe0b040);
const Rgb Cream = Hex(0xfff3d6);

// Fills the current path with the current source, then outlines it in ink when line > 0.
static void FillAndOutline(cairo_t* cr, double line) {
    if (line > 0) {
        // Preserving the path lets the same outline be stroked after the fill.
        cairo_fill_preserve(cr);
        SetRgb(cr, Ink);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

// The gradient runs vertically from y0 to y1 in user space. The pattern can be destroyed right
// after filling because the fill has already used it.
void FillShaded(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double line) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    FillAndOutline(cr, line);
    cairo_pattern_destroy(p);
}

void FillFlat(cairo_t* cr, Rgb c, double line) {
    SetRgb(cr, c);
    FillAndOutline(cr, line);
}

void Circle(cairo_t* cr, double x, double y, double r) {
    // Starting a new sub-path stops the arc from being joined to the previous current point by a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// The star has 2n vertices spaced pi/n apart, with even ones at r1 and odd ones at r0, and a0 is
// the angle of the first r1 point. With n = 5 that gives ten points 36 degrees apart.
void StarPath(cairo_t* cr, double x, double y, int n, double r0, double r1, double a0) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * n; i++) {
        double a = a0 + M_PI * i / n;
        double r = (i % 2) ? r0 : r1;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Fastener(cairo_t* cr, double x, double y, double r) {
    Circle(cr, x, y, r);
    // The highlight centre sits up and to the left of the middle, which makes the disc look domed.
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 1, Brass.r * 0.75, Brass.g * 0.7, Brass.b * 0.5);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetRgb(cr, Ink);
    cairo_set_line_width(cr, std::max(1.0, r * 0.25));
    cairo_stroke(cr);
}

// Scaling turns the unit circle into an rx by ry ellipse. save and restore keep that scale from
// leaking to later drawing.
void Glint(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    Circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Any earlier clip and transform are discarded before the origin moves to the centre of frame k.
// For example, k = 5, cols = 4 and fw = fh = 64 put the origin at (96, 96), clipped to that 64 x
// 64 cell.
void AtFrame(cairo_t* cr, int k, int cols, int fw, int fh) {
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_translate(cr, fw * (k % cols) + fw * 0.5, fh * (k / cols) + fh * 0.5);
    cairo_rectangle(cr, -fw * 0.5, -fh * 0.5, fw, fh);
    cairo_clip(cr);
}

// ---- faces ---------------------------------------------------------------------------------
static cairo_font_face_t* faces[2];

// Any failure exits the process. faces[0] receives the sans file and faces[1] the serif file, and
// UseFace indexes this array by the Face value directly.
void LoadFaces() {
    static FT_Library lib;
    if (FT_Init_FreeType(&lib)) {
        std::fprintf(stderr, "assetgen: FreeType failed to start\n");
        std::exit(1);
    }
    const char* files[2] = {"DejaVuSans-Bold.ttf", "DejaVuSerif-Bold.ttf"};
    for (int i = 0; i < 2; i++) {
        std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + files[i];
        FT_Face face;
        if (FT_New_Face(lib, path.c_str(), 0, &face)) {
            std::fprintf(stderr, "assetgen: cannot open %s (package fonts-dejavu-core)\n", path.c_str());
            std::exit(1);
        }
        faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
}

// Hinting is switched off for both outlines and metrics, so glyph shapes and advances come from
// the unhinted font at the exact pixel size.
void UseFace(cairo_t* cr, Face f, double px) {
    cairo_set_font_face(cr, faces[f]);
    cairo_set_font_size(cr, px);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

void TextPathCentred(cairo_t* cr, const char* text, double x, double y) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // The bearings shift the ink box so its centre lands on (x, y); a 100 wide, 60 tall box with
    // x_bearing 2 and y_bearing -50 starts at (x - 52, y + 20).
    cairo_move_to(cr, x - e.x_bearing - e.width / 2, y - e.y_bearing - e.height / 2);
    cairo_text_path(cr, text);
}
