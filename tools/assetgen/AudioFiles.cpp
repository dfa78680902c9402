// Writers of the sound files: 16-bit PCM mono WAV for effects, Ogg Vorbis for tunes.
#include <vorbis/vorbisenc.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "Gen.h"

// Appends the low byte first, so the value is stored little-endian as WAV expects; a negative
// sample keeps its two's-complement bits, e.g. -1 gives ff ff.
static void Put16(std::string& b, int v) {
    b += char(v & 255);
    b += char((v >> 8) & 255);
}
// Writes the low 16 bits first, keeping the 32-bit value little-endian.
static void Put32(std::string& b, uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

// A failed open, short write or failed close prints the path and exits with status 1.
static void WriteAll(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

void SaveWav(const std::vector<float>& x, const std::string& relative, double peak) {
    // Starting at a tiny positive value keeps the division finite for empty or silent input.
    double top = 1e-9;
    for (float v : x) top = std::max(top, (double)std::fabs(v));
    // Example: peak 0.9 with a loudest sample of 0.45 gives gain 2.
    double gain = peak / top;
    std::string b;
    // Two bytes per mono 16-bit sample, so 22050 samples take 44100 bytes.
    uint32_t data = uint32_t(x.size() * 2);
    b += "RIFF";
    // The RIFF size counts everything after this field: 36 header bytes plus the sample data.
    Put32(b, 36 + data);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);                 // PCM
    Put16(b, 1);                 // mono
    Put32(b, SfxRate);
    Put32(b, SfxRate * 2);
    Put16(b, 2);
    Put16(b, 16);
    b += "data";
    Put32(b, data);
    // Clamping after the gain keeps rounding overshoot inside the 16-bit range; -1 maps to -32767.
    for (float v : x) Put16(b, (int)std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767));
    WriteAll(OutPath(relative), b);
}

void SaveOgg(const std::vector<float>& x, int rate, const std::string& relative, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality)) {
        std::fprintf(stderr, "assetgen: Vorbis refused %d Hz at quality %.2f\n", rate, quality);
        std::exit(1);
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", relative.c_str());
    vorbis_comment_add_tag(&vc, "ENCODER", "Driftmoor assetgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 543);   // a fixed serial number keeps the bytes the same every run
    std::string bytes;
    // With all set, partly filled pages are forced out too; otherwise only full pages are taken.
    auto flush = [&](bool all) {
        ogg_page og;
        while (all ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            bytes.append((const char*)og.header, og.header_len);
            bytes.append((const char*)og.body, og.body_len);
        }
    };
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    // Forcing the header pages out puts the first audio packet on a fresh page.
    flush(true);
    // Feed the samples in chunks; a final empty write marks the end of the stream.
    const size_t chunk = 4096;
    for (size_t at = 0;; at += chunk) {
        // With 10000 samples the passes take 4096, 4096, 1808, then 0; empty input ends on the
        // first pass.
        size_t n = at < x.size() ? std::min(chunk, x.size() - at) : 0;
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, (int)n);
            std::memcpy(buf[0], x.data() + at, n * sizeof(float));
        }
        // A count of zero tells the encoder that no more samples follow.
        vorbis_analysis_wrote(&vd, (int)n);
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flush(false);
            }
        }
        if (n == 0) break;
    }
    // Writes the last, partly filled page.
    flush(true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    WriteAll(OutPath(relative), bytes);
}
