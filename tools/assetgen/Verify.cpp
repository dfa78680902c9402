// Reads the generated folder back and checks it the way the game will use it: picture sizes
// against frame sizes and counts, WAV headers, Ogg decoding, tune length, level and loop seam.
// Also draws the contact sheet of every picture.
#include <vorbis/vorbisfile.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include "Gen.h"

// Prints one failure to stderr and returns 1, so each check can add its result into a running
// count of failures.
static int Fail(const std::string& what) {
    std::fprintf(stderr, "assetgen verify: %s\n", what.c_str());
    return 1;
}

// Returns 1 if the PNG cannot be loaded or its frame grid does not fit; for example, a 256x128
// picture with 64x64 frames has 4*2 = 8 cells, so it passes for up to 8 frames and fails for 10.
static int CheckImage(const std::string& folder, const SheetInfo& s) {
    std::string path = folder + "/" + s.path;
    cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
    int bad = 0;
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
        bad = Fail(std::string(s.path) + ": not a readable PNG");
    } else {
        int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        if (w % s.frameW || h % s.frameH) bad = Fail(std::string(s.path) + ": size not a multiple of the frame");
        else if ((w / s.frameW) * (h / s.frameH) < s.frames) bad = Fail(std::string(s.path) + ": too few frames");
    }
    // This runs on both branches, because cairo hands back a surface even when loading fails.
    cairo_surface_destroy(img);
    return bad;
}

// Reads the whole file into memory; a missing file gives an empty string, which fails the size
// test as "not a WAV".
static int CheckWav(const std::string& folder, const char* rel) {
    std::ifstream f(folder + "/" + rel, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    std::string b = ss.str();
    // Little-endian reads, with each byte cast through uint8_t so that bytes above 0x7f do not
    // sign-extend.
    auto u16 = [&](size_t at) { return (unsigned)(uint8_t)b[at] | (unsigned)(uint8_t)b[at + 1] << 8; };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    // Only the fixed 44-byte layout is accepted: RIFF at 0, "WAVEfmt " at 8, then the data chunk
    // straight after a 16-byte fmt body. The file must also hold at least 46 bytes.
    if (b.size() < 46 || b.compare(0, 4, "RIFF") || b.compare(8, 8, "WAVEfmt ")) return Fail(std::string(rel) + ": not a WAV");
    // Offsets 20, 22 and 34 hold the format tag (1 = PCM), the channel count and the bits per
    // sample.
    if (u16(20) != 1 || u16(22) != 1 || u16(34) != 16) return Fail(std::string(rel) + ": not 16-bit PCM mono");
    // The data size must account for every byte after the header, and it must be at least 200
    // bytes, which is 100 samples.
    if (b.compare(36, 4, "data") || u32(40) + 44 != b.size() || u32(40) < 200) return Fail(std::string(rel) + ": bad data chunk");
    int16_t first, last;
    std::memcpy(&first, &b[44], 2);
    std::memcpy(&last, &b[b.size() - 2], 2);
    // 300 is about 1% of full scale, so a sound must start and end near silence.
    if (std::abs(first) > 300 || std::abs(last) > 300) return Fail(std::string(rel) + ": starts or ends with a click");
    return 0;
}

// Decodes a tune whole and checks its length, level and the join of its end to its start.
static int CheckTune(const std::string& folder, const char* name) {
    std::string rel = std::string("543/sfx/") + name + ".ogg";
    std::string path = folder + "/" + rel;
    OggVorbis_File vf;
    // On failure nothing is open, so this returns without calling ov_clear.
    if (ov_fopen(path.c_str(), &vf) != 0) return Fail(rel + ": not Ogg Vorbis");
    vorbis_info* vi = ov_info(&vf, -1);
    int rate = vi->rate, channels = vi->channels;
    std::vector<float> x;
    for (;;) {
        float** pcm;
        int section;
        // n counts samples per channel, with 0 at the end of the stream and a negative value on
        // error. Only channel 0 is kept; a file with more channels is still reported below.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return Fail(rel + ": decode error");
        }
        if (n == 0) break;
        for (long i = 0; i < n; i++) x.push_back(pcm[0][i]);
    }
    ov_clear(&vf);
    int bad = 0;
    if (channels != 1) bad += Fail(rel + ": not mono");
    // At 44100 Hz this needs at least 2,646,000 samples.
    if (x.size() < (size_t)rate * 60) bad += Fail(rel + ": shorter than a minute");
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    if (peak > 0.97f || peak < 0.2f) bad += Fail(rel + ": level out of range");
    // There are too few samples for the seam windows, so this counts as one more failure on top of
    // the length failure already reported.
    if (x.size() < 4096) return bad + 1;
    // The step across the seam should look like the steps around it.
    size_t n = x.size();
    double typical = 0;
    for (size_t i = n - 2048; i + 1 < n; i++) typical += std::fabs(x[i + 1] - x[i]);
    for (size_t i = 0; i < 2048; i++) typical += std::fabs(x[i + 1] - x[i]);
    // Averages 4095 steps: 2047 steps at the end and 2048 at the start.
    typical /= 4095;
    double jump = std::fabs(x[0] - x[n - 1]);
    // The jump compares the seam's sample values, and the bend compares the slopes on either side
    // of it. For example, a typical step of 0.01 lets each of them reach 0.06.
    double bend = std::fabs((x[1] - x[0]) - (x[n - 1] - x[n - 2]));
    if (jump > 4 * typical + 0.02 || bend > 4 * typical + 0.02) {
        char msg[160];
        std::snprintf(msg, sizeof msg, ": loop seam jumps %.4f (bend %.4f, typical step %.4f)", jump, bend, typical);
        bad += Fail(rel + msg);
    }
    return bad;
}

// Returns the total number of failures; 0 means every image, WAV and tune passed. A single tune
// can add several failures.
int VerifyFolder(const std::string& folder) {
    int bad = 0;
    for (int i = 0; i < G_ImageCount; i++) bad += CheckImage(folder, G_Images[i]);
    for (int i = 0; i < G_WavCount; i++) bad += CheckWav(folder, G_Wavs[i]);
    for (int i = 0; i < G_TuneCount; i++) bad += CheckTune(folder, G_Tunes[i]);
    return bad;
}

void WriteContactSheet(const std::string& folder, const std::string& png) {
    const int cols = 6, cell = 300, label = 20;
    // This rounds up, so 13 images give 3 rows and a 1800x960 sheet.
    int rows = (G_ImageCount + cols - 1) / cols;
    cairo_surface_t* sheet = NewSheet(cols * cell, rows * (cell + label));
    cairo_t* cr = cairo_create(sheet);
    // A checker shows where pictures are transparent.
    for (int y = 0; y < rows * (cell + label); y += 10)
        for (int x = 0; x < cols * cell; x += 10) {
            // The checker uses 10-px squares that alternate by the parity of (x+y)/10, with a
            // slight green tint.
            double g = ((x + y) / 10) % 2 ? 0.42 : 0.5;
            cairo_set_source_rgb(cr, g, g + 0.03, g);
            cairo_rectangle(cr, x, y, 10, 10);
            cairo_fill(cr);
        }
    UseFace(cr, SansBold, 14);
    for (int i = 0; i < G_ImageCount; i++) {
        double x0 = (i % cols) * cell, y0 = (i / cols) * (cell + label);
        std::string path = folder + "/" + G_Images[i].path;
        cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
        // A picture that cannot be read leaves its cell showing only the checker, but the cell is
        // still labelled.
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
            // Fits the longer side into 292 px, which leaves a 4-px margin; a 1024x256 sheet is
            // drawn at 0.285.
            double s = (cell - 8.0) / std::max(w, h);
            // The save and restore keep the translate, the scale and the picture source from
            // affecting the label drawn afterwards.
            cairo_save(cr);
            cairo_translate(cr, x0 + 4, y0 + label);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(img);
        cairo_set_source_rgb(cr, 0, 0, 0);
        // The label band sits above the picture, which starts at y0 + label, so the band does not
        // cover it.
        cairo_rectangle(cr, x0, y0, cell, label);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, x0 + 4, y0 + 15);
        cairo_show_text(cr, G_Images[i].path);
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet);
    cairo_surface_write_to_png(sheet, png.c_str());
    cairo_surface_destroy(sheet);
}
