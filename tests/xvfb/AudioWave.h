// Helpers of the real-audio tests: OpenAL Soft's wave-file output as the device, an Ogg
// Vorbis encoder for tune fixtures, and a reader that finds where the mix holds sound.
#pragma once
#include <vorbis/vorbisenc.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace wave {

// Sends the next device to a wave file instead of a sound card. OpenAL Soft reads its
// configuration once per process, so this must come before the first device is opened.
inline void UseWaveOutput(const std::string& folder, const std::string& file) {
    std::string conf = folder + "/alsoft.conf";
    std::ofstream(conf) << "[general]\nfrequency=44100\n[wave]\nfile=" << file << "\n";
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", conf.c_str(), 1);
}

// The device's mix: float stereo frames.
struct Mix {
    int rate = 0;
    std::vector<float> left, right;
};

inline uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; i--) v = v << 8 | (unsigned char)b[at + i];
    return v;
}

inline Mix Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string b = ss.str();
    Mix m;
    int channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = Le(b, at + 4, 4);
        if (b.compare(at, 4, "fmt ") == 0) {
            channels = (int)Le(b, at + 10, 2);
            m.rate = (int)Le(b, at + 12, 4);
            bits = (int)Le(b, at + 22, 2);
        } else if (b.compare(at, 4, "data") == 0) {
            size_t end = std::min(b.size(), (size_t)at + 8 + size);
            if (channels != 2 || bits != 32) break;
            for (size_t p = at + 8; p + 8 <= end; p += 8) {
                float l, r;
                std::memcpy(&l, &b[p], 4);
                std::memcpy(&r, &b[p + 4], 4);
                m.left.push_back(l);
                m.right.push_back(r);
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return m;
}

// What a stretch of the mix holds.
struct Stretch {
    size_t from = 0, to = 0;        // frames
    double seconds = 0;
    double rmsLeft = 0, rmsRight = 0;
    double hz = 0;                  // from the zero crossings of left + right
};

// Frames of 5 ms windows whose energy is above the threshold; first to last.
inline bool Active(const Mix& m, size_t w, size_t win, double threshold) {
    double e = 0;
    for (size_t i = w; i < w + win && i < m.left.size(); i++) e += m.left[i] * m.left[i] + m.right[i] * m.right[i];
    return std::sqrt(e / win) > threshold;
}

inline Stretch Measure(const Mix& m, size_t from, size_t to) {
    Stretch s;
    s.from = from;
    s.to = to;
    s.seconds = (double)(to - from) / m.rate;
    double el = 0, er = 0;
    int crossings = 0;
    size_t first = 0, last = 0;
    for (size_t i = from; i < to; i++) {
        el += m.left[i] * m.left[i];
        er += m.right[i] * m.right[i];
        if (i > from && ((m.left[i - 1] + m.right[i - 1] < 0) != (m.left[i] + m.right[i] < 0))) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    }
    size_t n = to > from ? to - from : 1;
    s.rmsLeft = std::sqrt(el / n);
    s.rmsRight = std::sqrt(er / n);
    // Half a period between neighbouring crossings, timed from the first to the last.
    if (crossings > 1) s.hz = (crossings - 1) / 2.0 / ((double)(last - first) / m.rate);
    return s;
}

// The stretches of sound, split by silences of at least minGap seconds.
inline std::vector<Stretch> Sounds(const Mix& m, double minGap = 0.05, double threshold = 0.005) {
    std::vector<Stretch> out;
    size_t win = m.rate / 200;
    size_t gapWindows = (size_t)(minGap * 200);
    size_t start = 0, lastActive = 0, quiet = 0;
    bool in = false;
    for (size_t w = 0; w + win <= m.left.size(); w += win) {
        if (Active(m, w, win, threshold)) {
            if (!in) start = w;
            in = true;
            lastActive = w + win;
            quiet = 0;
        } else if (in && ++quiet >= gapWindows) {
            out.push_back(Measure(m, start, lastActive));
            in = false;
        }
    }
    if (in) out.push_back(Measure(m, start, lastActive));
    return out;
}

// Where the frames of a wave file begin (0 before its header is there), and its size.
inline size_t DataStart(std::ifstream& in, std::streamoff& size) {
    in.seekg(0, std::ios::end);
    size = in ? (std::streamoff)in.tellg() : 0;
    if (size < 12) return 0;
    std::string head(std::min<std::streamoff>(size, 256), '\0');
    in.seekg(0);
    in.read(&head[0], (std::streamsize)head.size());
    for (size_t at = 12; at + 8 <= head.size(); at += 8 + Le(head, at + 4, 4)) {
        if (head.compare(at, 4, "data") == 0) return at + 8;
    }
    return 0;
}

// Frames the device has written to its wave file so far.
inline size_t Written(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::streamoff size = 0;
    const size_t start = DataStart(in, size);
    return start == 0 ? 0 : (size_t)(size - (std::streamoff)start) / 8;
}

// Waits (10 s at most, a safety net) until the device has written `frames`; false if it never did.
inline bool WaitForFrames(const std::string& path, size_t frames) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Written(path) < frames && std::chrono::steady_clock::now() < until) usleep(1000);
    return Written(path) >= frames;
}

// Waits (10 s at most) until the written mix holds, from frame `from` on, 10 ms of sound
// (loud) or of silence; returns where that stretch starts, Never if it never came.
constexpr size_t Never = (size_t)-1;
inline size_t WaitForMix(const std::string& path, size_t from, bool loud) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    size_t f = from;   // windows before f are already known not to match
    do {
        std::ifstream in(path, std::ios::binary);
        std::streamoff size = 0;
        const size_t start = DataStart(in, size);
        const size_t frames = start == 0 ? 0 : (size_t)(size - (std::streamoff)start) / 8;
        if (frames > f) {
            std::vector<float> lr((frames - f) * 2);
            in.seekg((std::streamoff)(start + f * 8));
            in.read((char*)lr.data(), (std::streamsize)(lr.size() * sizeof(float)));
            for (size_t w = 0; (w + 441) * 2 <= lr.size(); w += 147) {
                double e = 0;
                for (size_t i = w * 2; i < (w + 441) * 2; i++) e += lr[i] * lr[i];
                const double rms = std::sqrt(e / 441);
                if (loud ? rms > 0.01 : rms < 0.002) return f + w;
            }
            f = frames > 441 ? std::max(f, frames - 441) : f;
        }
        usleep(5000);
    } while (std::chrono::steady_clock::now() < until);
    return Never;
}

// Mono float samples as an Ogg Vorbis file, through libvorbisenc.
inline std::string EncodeOgg(const std::vector<float>& samples, int rate) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, 1, rate, 0.6f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    std::string out;
    ogg_page og;
    auto emit = [&](int (*take)(ogg_stream_state*, ogg_page*)) {
        while (take(&os, &og)) {
            out.append((const char*)og.header, og.header_len);
            out.append((const char*)og.body, og.body_len);
        }
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    emit(ogg_stream_flush);
    const size_t chunk = 1024;
    for (size_t at = 0;; at += chunk) {
        size_t n = at < samples.size() ? std::min(chunk, samples.size() - at) : 0;
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, (int)n);
            std::memcpy(buf[0], samples.data() + at, n * sizeof(float));
        }
        vorbis_analysis_wrote(&vd, (int)n);   // 0 marks the end
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                emit(ogg_stream_pageout);
            }
        }
        if (n == 0) break;
    }
    emit(ogg_stream_flush);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

inline std::vector<float> Tone(int rate, double hz, double seconds, double peak) {
    std::vector<float> v((size_t)(rate * seconds));
    for (size_t i = 0; i < v.size(); i++) v[i] = (float)(peak * std::sin(2 * M_PI * hz * i / rate));
    return v;
}

}  // namespace wave
