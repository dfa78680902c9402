// PNG decoding and framing, shared by both backends (the headless one decodes for real so
// that frame sizes and counts in tests are true). The size comes from the header before any
// pixel is decoded, so a small file claiming a huge picture costs nothing, and the decoded
// pixels stay in the decoder's own buffer.
#include <stb_image.h>
#include <climits>
#include "Internal.h"

static int limitW = I_HeadlessImageSide, limitH = I_HeadlessImageSide;

void I_SetImageLimit(int maxWidth, int maxHeight) {
    limitW = maxWidth > 0 ? maxWidth : 0;
    limitH = maxHeight > 0 ? maxHeight : 0;
}

void Pixels::Take(uint8_t* taken, size_t taken_count) {
    clear();
    bytes = taken;
    count = taken ? taken_count : 0;
}

void Pixels::clear() {
    if (bytes) stbi_image_free(bytes);
    bytes = nullptr;
    count = 0;
}

static bool IsPng(const std::string& b) { return b.size() >= 8 && b.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0; }

static uint32_t Be32(const std::string& b, size_t at) {
    return (uint32_t)(unsigned char)b[at] << 24 | (uint32_t)(unsigned char)b[at + 1] << 16 |
           (uint32_t)(unsigned char)b[at + 2] << 8 | (uint32_t)(unsigned char)b[at + 3];
}

// The size in the header chunk, which a PNG must start with; false when there is none.
static bool HeaderSize(const std::string& b, uint32_t& w, uint32_t& h) {
    if (b.size() < 33 || Be32(b, 8) != 13 || b.compare(12, 4, "IHDR") != 0) return false;
    w = Be32(b, 16);
    h = Be32(b, 20);
    return w > 0 && h > 0;
}

// Every chunk must lie within the file: the decoder sizes its buffers from chunk lengths before
// it reads them, so a short file claiming a huge chunk would cost gigabytes for nothing.
static bool ChunksFit(const std::string& b) {
    size_t at = 8;
    while (at + 12 <= b.size()) {
        uint32_t length = Be32(b, at);
        if (length > b.size() - at - 12) return false;
        if (b.compare(at + 4, 4, "IEND") == 0) return true;
        at += 12 + (size_t)length;
    }
    return false;
}

static std::string Size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

bool I_DecodeImageBytes(const std::string& bytes, int frameW, int frameH, int frames, int flags, Image& out,
                        std::string& why) {
    if (frameW <= 0 || frameH <= 0 || frames <= 0) {
        why = "frames of " + Size(frameW, frameH) + " (" + std::to_string(frames) + " of them) make no picture";
        return false;
    }
    if (!IsPng(bytes)) {
        why = "not a PNG picture";
        return false;
    }
    if (bytes.size() > (size_t)INT_MAX) {
        why = "the file is too large";
        return false;
    }
    uint32_t headerW = 0, headerH = 0;
    if (!HeaderSize(bytes, headerW, headerH)) {
        why = "damaged PNG header";
        return false;
    }
    if (!ChunksFit(bytes)) {
        why = "damaged PNG (a chunk runs past the end of the file)";
        return false;
    }
    if (headerW > (uint32_t)limitW || headerH > (uint32_t)limitH) {
        why = "the picture is " + std::to_string(headerW) + " x " + std::to_string(headerH) + ", larger than the " +
              Size(limitW, limitH) + " this display can show";
        return false;
    }
    // Whatever the display could take: the largest picture of the game is 1024 x 1024, and a
    // small file must not make the decoder ask for gigabytes.
    if ((uint64_t)headerW * headerH > (uint64_t)I_MaxImagePixels) {
        why = "the picture is " + std::to_string(headerW) + " x " + std::to_string(headerH) + ", more than the " +
              std::to_string(I_MaxImagePixels) + " pixels (4096 x 4096) a picture may have";
        return false;
    }
    int w = (int)headerW, h = (int)headerH, comp = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int len = (int)bytes.size();
    // The decoder sizes its buffer from its own reading of the header: it must be the size
    // checked above.
    int infoW = 0, infoH = 0;
    if (!stbi_info_from_memory(data, len, &infoW, &infoH, &comp) || infoW != w || infoH != h) {
        why = "damaged PNG header";
        return false;
    }
    int across = w / frameW;
    int rows = h / frameH;
    if (across <= 0 || (long long)across * rows < frames) {
        why = std::to_string(frames) + " frames of " + Size(frameW, frameH) + " do not fit the " + Size(w, h) +
              " picture";
        return false;
    }
    int dw = 0, dh = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, len, &dw, &dh, &comp, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        why = std::string("damaged PNG (") + (reason ? reason : "unknown") + ")";
        return false;
    }
    if (dw != w || dh != h) {   // the header said otherwise: trust neither
        stbi_image_free(pixels);
        why = "damaged PNG (its size changed while decoding)";
        return false;
    }
    out.sheetW = w;
    out.sheetH = h;
    out.frameW = frameW;
    out.frameH = frameH;
    out.frames = frames;
    out.handleX = (flags & 1) ? frameW * 0.5f : 0.0f;
    out.handleY = (flags & 1) ? frameH * 0.5f : 0.0f;
    out.rgba.Take(pixels, (size_t)w * h * 4);
    return true;
}

bool I_DecodeImage(const std::string& path, int frameW, int frameH, int frames, int flags, Image& out) {
    std::string bytes, why;
    bool ok = I_ReadAsset(path, bytes, why) && I_DecodeImageBytes(bytes, frameW, frameH, frames, flags, out, why);
    if (!ok) I_ReportAsset(path, why);
    return ok;
}

int ImageFrames(const Image* image) { return image ? image->frames : 0; }
int ImageFrameWidth(const Image* image) { return image ? image->frameW : 0; }
int ImageFrameHeight(const Image* image) { return image ? image->frameH : 0; }
