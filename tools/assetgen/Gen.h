// The asset generator's shared pieces: drawing helpers over cairo, the colour set every
// picture is painted from, a small deterministic random source, and the writers of PNG,
// WAV and Ogg files. Every asset family has its own file with one Make* entry point.
#pragma once
#include <cairo.h>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// ---- output ------------------------------------------------------------------------------
extern std::string G_Out;            // the data folder being written
std::string OutPath(const std::string& relative);
// Writes a finished sheet to the data folder and drops the surface.
void SavePng(cairo_surface_t* s, const std::string& relative);
cairo_surface_t* NewSheet(int w, int h);

// ---- deterministic random numbers (the same every run, whatever the thread) -----------------
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    uint32_t Next();
    double Unit();                          // 0 <= u < 1
    double Range(double lo, double hi);
};

// ---- colours -------------------------------------------------------------------------------
struct Rgb { double r, g, b; };
Rgb Hex(uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb c, double f);                 // f < 1 darker, f > 1 lighter
void SetRgb(cairo_t* cr, Rgb c, double a = 1.0);

// The puppet-theatre look: dark ink outlines, brass fasteners, felt and painted wood.
extern const Rgb Ink;                       // outline colour
extern const Rgb Brass;
extern const Rgb Cream;

// ---- drawing helpers ---------------------------------------------------------------------
// Fills the current path with a vertical gradient from `top` to `bottom` between y0 and y1,
// then strokes it with the ink outline of width `line`. The path is consumed.
void FillShaded(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double line);
void FillFlat(cairo_t* cr, Rgb c, double line);
void Circle(cairo_t* cr, double x, double y, double r);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A star with n points between radii r0 (inner) and r1 (outer), first point at angle a0.
void StarPath(cairo_t* cr, double x, double y, int n, double r0, double r1, double a0);
// A brass paper fastener: the joint of a cut-out puppet.
void Fastener(cairo_t* cr, double x, double y, double r);
// A soft round glint that suggests a lit, rounded surface.
void Glint(cairo_t* cr, double x, double y, double rx, double ry, double alpha);
// Moves the origin to the centre of frame k of a sheet of `cols` columns of fw x fh frames
// and clips drawing to that frame, so nothing spills into a neighbour.
void AtFrame(cairo_t* cr, int k, int cols, int fw, int fh);

// ---- text ----------------------------------------------------------------------------------
// Faces from the DejaVu family (fonts-dejavu-core), loaded once before the threads start.
enum Face { SansBold, SerifBold };
void LoadFaces();
void UseFace(cairo_t* cr, Face f, double px);
// Adds the outline of `text` centred on (x, y) (by ink) to the current path.
void TextPathCentred(cairo_t* cr, const char* text, double x, double y);

// ---- sound ---------------------------------------------------------------------------------
constexpr int SfxRate = 22050;
constexpr int MusicRate = 22050;
// Writes 16-bit PCM mono, scaling so the peak sits at `peak` of full scale.
void SaveWav(const std::vector<float>& x, const std::string& relative, double peak);
// Encodes mono float samples (already within -1..1) as Ogg Vorbis at the given quality.
void SaveOgg(const std::vector<float>& x, int rate, const std::string& relative, float quality);

// ---- the asset families ----------------------------------------------------------------------
void MakeTuvet();
void MakeSpikes();
void MakeElements();
void MakeGoal();
void MakeSmallPack(int pack);
void MakeLargePack(int pack);
void MakeCurtain();
void MakeFuzz();
void MakeBadges();
void MakeMenu();
void MakeLogo();
void MakeVelkLogo();
void MakeParticles();
void MakeOptions();
void MakeScoreboard();
void MakeIcons();
void MakeCircles();
void MakeFont();
void MakeSounds();
void MakeTune(int tune);

// Draws the Tuvet with its centre at the origin at 512-px scale (used by the menu too).
void DrawTuvetBody(cairo_t* cr);
// Draws one spiked ball variant with its centre at the origin at 512-px scale.
void DrawSpikeBall(cairo_t* cr, int variant);
// Draws star token v (0..7) centred at the origin at 256-px scale.
void DrawStarToken(cairo_t* cr, int v);

// ---- the list of every file ------------------------------------------------------------------
struct SheetInfo { const char* path; int frameW, frameH, frames; };
extern const SheetInfo G_Images[];
extern const int G_ImageCount;
extern const char* const G_Wavs[];
extern const int G_WavCount;
extern const char* const G_Tunes[];
extern const int G_TuneCount;

// ---- self-check ----------------------------------------------------------------------------
// Reads the folder back: every picture's size, every WAV's header, every Ogg's decode and
// loop seam. Prints what fails; returns the number of failures.
int VerifyFolder(const std::string& folder);
// Writes one PNG showing every picture of the folder, labelled.
void WriteContactSheet(const std::string& folder, const std::string& png);
