// PNG decoding and framing, shared by both backends (the headless one decodes for real so
// that frame sizes and counts in tests are true).
#include <stb_image.h>
#include "Internal.h"

bool I_DecodeImage(const std::string& path, int frameW, int frameH, int frames, int flags, Image& out) {
    if (frameW <= 0 || frameH <= 0 || frames <= 0) return false;
    int w = 0, h = 0, comp = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &comp, 4);
    if (!pixels) return false;
    int across = w / frameW;
    int rows = h / frameH;
    bool fits = across > 0 && (long long)across * rows >= frames;
    if (fits) {
        out.sheetW = w;
        out.sheetH = h;
        out.frameW = frameW;
        out.frameH = frameH;
        out.frames = frames;
        out.handleX = (flags & 1) ? frameW * 0.5f : 0.0f;
        out.handleY = (flags & 1) ? frameH * 0.5f : 0.0f;
        out.rgba.assign(pixels, pixels + (size_t)w * h * 4);
    }
    stbi_image_free(pixels);
    return fits;
}

int ImageFrames(const Image* image) { return image ? image->frames : 0; }
int ImageFrameWidth(const Image* image) { return image ? image->frameW : 0; }
int ImageFrameHeight(const Image* image) { return image ? image->frameH : 0; }
