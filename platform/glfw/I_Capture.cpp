// Desktop backend: reading back what was drawn and writing it as PNG, for the tests of the
// real renderer and for screenshots.
#include <GL/gl.h>
#include <stb_image_write.h>
#include <cstring>
#include "Glfw.h"

void I_ReadPixels(std::vector<uint8_t>& rgb, int& w, int& h) {
    w = DeviceWidth();
    h = DeviceHeight();
    rgb.assign((size_t)w * h * 3, 0);
    if (w <= 0 || h <= 0) return;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    // GL gives the bottom row first.
    std::vector<uint8_t> row((size_t)w * 3);
    for (int y = 0; y < h / 2; y++) {
        uint8_t* a = rgb.data() + (size_t)y * w * 3;
        uint8_t* b = rgb.data() + (size_t)(h - 1 - y) * w * 3;
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
}

bool I_WritePng(const std::string& path, int w, int h, int channels, const uint8_t* pixels) {
    return stbi_write_png(path.c_str(), w, h, channels, pixels, w * channels) != 0;
}
