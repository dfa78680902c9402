// Helpers shared by the tests of the real backend: a scratch data folder with pictures made
// in memory, pixel reads and a small process runner.
#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include "glfw/Glfw.h"

// A fresh folder under /tmp, removed by the caller's TearDown when wanted.
inline std::string MakeScratchFolder() {
    char name[] = "/tmp/driftmoor-test-XXXXXX";
    const char* made = mkdtemp(name);
    EXPECT_NE(made, nullptr);
    return made ? made : "/tmp";
}

inline void RemoveFolder(const std::string& folder) {
    std::string command = "rm -rf '" + folder + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

struct Rgb {
    int r, g, b;
};

// A picture of w x h pixels filled by colourAt(x, y), written as a PNG.
template <class F>
void WritePicture(const std::string& path, int w, int h, F colourAt) {
    std::vector<uint8_t> pixels((size_t)w * h * 4);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            Rgb c = colourAt(x, y);
            uint8_t* p = &pixels[((size_t)y * w + x) * 4];
            p[0] = (uint8_t)c.r;
            p[1] = (uint8_t)c.g;
            p[2] = (uint8_t)c.b;
            p[3] = 255;
        }
    }
    ASSERT_TRUE(I_WritePng(path, w, h, 4, pixels.data()));
}

// The back buffer, read once, then sampled.
struct Screen {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    void Read() { I_ReadPixels(rgb, w, h); }
    Rgb At(int x, int y) const {
        const uint8_t* p = &rgb[((size_t)y * w + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

inline ::testing::AssertionResult Near(const Rgb& got, const Rgb& want, int tolerance) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}
