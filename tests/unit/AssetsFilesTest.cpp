// The generated data folder holds every file the game loads: pictures whose size is an exact
// multiple of the frame size with at least the frames asked for, 16-bit PCM mono WAVs that
// start and end quietly, and Ogg Vorbis tunes that decode and loop without a jump.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include "Headless.h"

namespace {

struct Sheet { const char* path; int frameW, frameH, frames; };

// Every picture with the frame size and count its loader asks for.
const Sheet Sheets[] = {
    {"common/bandwidth.png", 64, 64, 128},   {"common/VELKLogo.png", 32, 32, 1024},
    {"common/VELKLogo.png", 1024, 1024, 1},  {"common/part-shapefull.png", 32, 32, 16},
    {"common/parts_shape.png", 32, 32, 16},  {"common/parts_smoke.png", 32, 32, 16},
    {"common/parts_cluster.png", 32, 32, 16}, {"common/parts_stars.png", 32, 32, 16},
    {"543/BadgesA.png", 64, 64, 64},         {"common/icons.png", 128, 128, 16},
    {"common/circle.png", 256, 256, 4},      {"543/logo.png", 1024, 512, 1},
    {"543/menu.png", 1024, 1024, 4},         {"common/options.png", 68, 68, 49},
    {"common/scoreboard.png", 256, 256, 1},  {"543/curtain.png", 1024, 1024, 1},
    {"543/fuzz.png", 1024, 1024, 1},         {"543/tuvet.png", 512, 512, 1},
    {"543/spike.png", 512, 512, 4},          {"543/elements.png", 256, 256, 16},
    {"543/goal.png", 512, 512, 1},           {"543/small_001.png", 256, 256, 16},
    {"543/small_002.png", 256, 256, 16},     {"543/small_003.png", 256, 256, 16},
    {"543/small_004.png", 256, 256, 16},     {"543/small_005.png", 256, 256, 16},
    {"543/small_006.png", 256, 256, 16},     {"543/large_001.png", 512, 512, 4},
    {"543/large_002.png", 512, 512, 4},      {"543/large_003.png", 512, 512, 4},
};

const char* const Wavs[] = {
    "543/sfx/003.wav", "543/sfx/004.wav", "543/sfx/005.wav", "543/sfx/006.wav", "543/sfx/007.wav",
    "543/sfx/008.wav", "543/sfx/010.wav", "543/sfx/011.wav", "543/sfx/012.wav", "543/sfx/013.wav",
    "543/sfx/014.wav", "543/sfx/015.wav", "543/sfx/016.wav", "543/sfx/017.wav", "common/095.wav",
    "common/096.wav",  "common/098.wav",  "common/099.wav",
};

const char* const Tunes[] = {"abound", "eager", "dangerous", "bleating", "comfortable", "fresh", "gracious"};

std::string Bytes(const std::string& relative) {
    std::string b;
    EXPECT_TRUE(I_ReadFile(std::string(DRIFTMOOR_DATA) + "/" + relative, b)) << relative;
    return b;
}

unsigned U16(const std::string& b, size_t at) { return (uint8_t)b[at] | (unsigned)(uint8_t)b[at + 1] << 8; }
unsigned U32(const std::string& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

}  // namespace

TEST(AssetsFiles, EveryPictureCutsIntoItsFrames) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    for (const Sheet& s : Sheets) {
        SCOPED_TRACE(s.path);
        Image* img = LoadImage(s.path, s.frameW, s.frameH, s.frames, 1);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->sheetW % s.frameW, 0);
        EXPECT_EQ(img->sheetH % s.frameH, 0);
        EXPECT_GE((img->sheetW / s.frameW) * (img->sheetH / s.frameH), s.frames);
        EXPECT_EQ(ImageFrames(img), s.frames);
        EXPECT_EQ(img->handleX, s.frameW * 0.5f);
    }
}

TEST(AssetsFiles, PicturesHaveTheirDocumentedSheetSizes) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    const struct { const char* path; int w, h; } sizes[] = {
        {"common/bandwidth.png", 1024, 512}, {"common/options.png", 476, 476}, {"543/menu.png", 2048, 2048},
        {"543/spike.png", 1024, 1024},       {"543/logo.png", 1024, 512},      {"common/VELKLogo.png", 1024, 1024},
    };
    for (auto& s : sizes) {
        Image* img = LoadImage(s.path, 1, 1, 1, 1);
        ASSERT_NE(img, nullptr) << s.path;
        EXPECT_EQ(img->sheetW, s.w) << s.path;
        EXPECT_EQ(img->sheetH, s.h) << s.path;
    }
}

// The frames the game draws are not empty, and frames it must leave blank are.
TEST(AssetsFiles, DrawnFramesHaveInk) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    const struct { const char* path; int fw, fh, n; int frame; bool inked; } cases[] = {
        {"543/elements.png", 256, 256, 16, 0, true}, {"543/elements.png", 256, 256, 16, 2, true},
        {"543/elements.png", 256, 256, 16, 6, true}, {"543/small_002.png", 256, 256, 16, 15, true},
        {"543/small_001.png", 256, 256, 16, 14, true}, {"common/icons.png", 128, 128, 16, 14, true},
        {"common/options.png", 68, 68, 49, 47, true}, {"common/options.png", 68, 68, 49, 48, true},
        {"543/menu.png", 1024, 1024, 4, 2, true},     {"common/bandwidth.png", 64, 64, 128, 0, false},
        {"common/bandwidth.png", 64, 64, 128, 95, false},
    };
    for (auto& c : cases) {
        Image* img = LoadImage(c.path, c.fw, c.fh, c.n, 1);
        ASSERT_NE(img, nullptr) << c.path;
        int ink = 0;
        for (int y = 0; y < c.fh; y++)
            for (int x = 0; x < c.fw; x++)
                ink += img->rgba[((size_t)(img->FrameY(c.frame) + y) * img->sheetW + img->FrameX(c.frame) + x) * 4 + 3] > 0;
        EXPECT_EQ(ink > 0, c.inked) << c.path << " frame " << c.frame;
    }
}

// Pictures that are tinted when drawn (rings, particles, the haze) are white or grey only.
TEST(AssetsFiles, TintedPicturesAreGreyscale) {
    I_SetDataFolder(DRIFTMOOR_DATA);
    const char* grey[] = {"common/circle.png", "common/parts_smoke.png", "common/parts_shape.png", "543/fuzz.png"};
    for (const char* path : grey) {
        Image* img = LoadImage(path, 32, 32, 1, 1);
        ASSERT_NE(img, nullptr) << path;
        int coloured = 0;
        for (size_t i = 0; i < img->rgba.size(); i += 4) {
            int r = img->rgba[i], g = img->rgba[i + 1], b = img->rgba[i + 2];
            coloured += img->rgba[i + 3] > 0 && (std::abs(r - g) > 2 || std::abs(g - b) > 2);
        }
        EXPECT_EQ(coloured, 0) << path;
    }
}

TEST(AssetsFiles, EveryWavIsQuietAtBothEnds16BitMono) {
    for (const char* rel : Wavs) {
        SCOPED_TRACE(rel);
        std::string b = Bytes(rel);
        ASSERT_GE(b.size(), 44u + 200u);
        EXPECT_EQ(b.substr(0, 4), "RIFF");
        EXPECT_EQ(U32(b, 4), b.size() - 8);
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(U32(b, 16), 16u);
        EXPECT_EQ(U16(b, 20), 1u);          // PCM
        EXPECT_EQ(U16(b, 22), 1u);          // mono
        unsigned rate = U32(b, 24);
        EXPECT_TRUE(rate == 22050 || rate == 44100);
        EXPECT_EQ(U32(b, 28), rate * 2);
        EXPECT_EQ(U16(b, 32), 2u);
        EXPECT_EQ(U16(b, 34), 16u);
        EXPECT_EQ(b.substr(36, 4), "data");
        ASSERT_EQ(U32(b, 40), b.size() - 44);
        int16_t first, last, peak = 0;
        std::memcpy(&first, &b[44], 2);
        std::memcpy(&last, &b[b.size() - 2], 2);
        EXPECT_LT(std::abs(first), 300);    // no click at the start or end
        EXPECT_LT(std::abs(last), 300);
        for (size_t i = 44; i + 1 < b.size(); i += 2) {
            int16_t v;
            std::memcpy(&v, &b[i], 2);
            peak = std::max<int16_t>(peak, (int16_t)std::abs(v));
        }
        EXPECT_LT(peak, 32000);             // below full scale
        EXPECT_GT(peak, 3000);              // and audible
    }
}

// The interface sounds keep the lengths their uses need (a tick repeats every 33 ms).
TEST(AssetsFiles, InterfaceSoundsAreShort) {
    const struct { const char* path; double lo, hi; } lengths[] = {
        {"common/098.wav", 0.03, 0.08}, {"common/099.wav", 0.1, 0.25}, {"543/sfx/003.wav", 0.04, 0.09},
        {"common/096.wav", 1.0, 2.0},   {"543/sfx/011.wav", 0.5, 1.2},
    };
    for (auto& l : lengths) {
        std::string b = Bytes(l.path);
        ASSERT_GE(b.size(), 44u);
        double seconds = (b.size() - 44) / 2.0 / U32(b, 24);
        EXPECT_GE(seconds, l.lo) << l.path;
        EXPECT_LE(seconds, l.hi) << l.path;
    }
}

TEST(AssetsFiles, EveryTuneIsOggVorbisMono) {
    for (const char* name : Tunes) {
        std::string b = Bytes(std::string("543/sfx/") + name + ".ogg");
        ASSERT_GT(b.size(), 100000u) << name;
        EXPECT_EQ(b.substr(0, 4), "OggS") << name;
        EXPECT_EQ(b.substr(28, 7), "\x01vorbis") << name;
        EXPECT_EQ((uint8_t)b[39], 1) << name;   // channels
    }
}

// The generator's check decodes every tune whole: at least a minute long, below full scale,
// and the last samples run into the first with a step and a slope like their neighbours'.
// It also rereads every picture and WAV.
TEST(AssetsFiles, GeneratorCheckDecodesTunesAndTheirLoopSeams) {
    std::string cmd = std::string("\"") + DRIFTMOOR_DATA + "/../tools/assetgen\" --verify \"" + DRIFTMOOR_DATA + "\"";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}
