// Desktop backend: pictures as textures. Each frame of a picture is cut down to the box of
// its visible texels (alpha above 0); the boxes are packed into one texture with a clear
// texel between neighbours, and a white row below them gives shapes their colour. A frame's
// clear border is never stored and never drawn: it would leave the screen unchanged, so the
// picture looks the same at a fraction of the memory and the fill. When packing would not
// save room, the sheet is kept as it is and only the drawn boxes shrink. The decoded pixels
// are dropped once they are in the texture. A picture that is white wherever it shows keeps
// only its alpha, a quarter of the room, and draws the same.
#include <GL/gl.h>
#include <malloc.h>
#include <algorithm>
#include <memory>
#include "Glfw.h"

namespace {

std::vector<std::unique_ptr<Image>> images;   // loaded once, kept for the run
std::vector<I_Atlas> atlases;                 // by texture name

// The visible box of a frame in sheet texels; w == 0 when the frame is wholly clear.
struct Box {
    int x, y, w, h;
    int tx = 0, ty = 0;   // where it lies in the texture
};

Box VisibleBox(const Image& image, int frame) {
    int fx = image.FrameX(frame), fy = image.FrameY(frame);
    int x0 = image.frameW, y0 = image.frameH, x1 = -1, y1 = -1;
    for (int y = 0; y < image.frameH; y++) {
        const uint8_t* row = &image.rgba[((size_t)(fy + y) * image.sheetW + fx) * 4 + 3];
        for (int x = 0; x < image.frameW; x++) {
            if (row[4 * x] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    if (x1 < 0) return {fx, fy, 0, 0};
    return {fx + x0, fy + y0, x1 - x0 + 1, y1 - y0 + 1};
}

// True when every texel that shows is white: the texture then needs alpha alone (the colour of a
// clear texel never reaches the screen).
bool WhiteWhereVisible(const Image& image) {
    const uint8_t* p = image.rgba.data();
    for (size_t i = 0, n = image.rgba.size(); i < n; i += 4)
        if (p[i + 3] != 0 && (p[i] & p[i + 1] & p[i + 2]) != 255) return false;
    return true;
}

// Shelves of boxes, tallest first, in rows of the sheet's width with one clear texel around
// each; the packed height, or a height above limit when they do not fit below it.
int Pack(std::vector<Box>& boxes, int width, int limit) {
    std::vector<int> order(boxes.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = (int)i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return boxes[a].h > boxes[b].h; });
    int x = 1, y = 1, shelf = 0;
    for (int i : order) {
        Box& b = boxes[i];
        if (b.w == 0) continue;
        if (b.w + 2 > width) return limit + 1;
        if (x + b.w + 1 > width) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        if (y + b.h + 1 > limit) return limit + 1;
        b.tx = x;
        b.ty = y;
        x += b.w + 1;
        shelf = std::max(shelf, b.h);
    }
    return y + shelf + 1;
}

// One frame's corners about the handle and its texture coordinates in a texture of w x h.
I_Frame FrameOf(const Image& image, int frame, const Box& b, int w, int h) {
    I_Frame f{};
    if (b.w == 0) return f;
    f.x0 = (float)(b.x - image.FrameX(frame)) - image.handleX;
    f.y0 = (float)(b.y - image.FrameY(frame)) - image.handleY;
    f.x1 = f.x0 + (float)b.w;
    f.y1 = f.y0 + (float)b.h;
    f.u0 = (float)b.tx / (float)w;
    f.v0 = (float)b.ty / (float)h;
    f.u1 = (float)(b.tx + b.w) / (float)w;
    f.v1 = (float)(b.ty + b.h) / (float)h;
    return f;
}

// Binds a texture, after drawing what the renderer has batched with the one bound before.
void Bind(GLuint name) {
    I_FlushBatch();
    glBindTexture(GL_TEXTURE_2D, name);
    I_TextureBound(name);
}

void NewTexture(GLuint& name) {
    I_PictureChanged();
    glGenTextures(1, &name);
    Bind(name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// Storage for a texture of w x h texels whose last row is white, cleared first when only parts
// of it will be filled (band by band, so that no texture-sized block of zeros is needed).
void AllocateTexture(GLint format, int w, int h, bool clear) {
    glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (clear) {
        constexpr int Band = 64;
        std::vector<uint8_t> zero((size_t)w * Band * 4, 0);
        for (int y = 0; y < h - 1; y += Band)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, w, std::min(Band, h - 1 - y), GL_RGBA, GL_UNSIGNED_BYTE, zero.data());
    }
    std::vector<uint8_t> white((size_t)w * 4, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, h - 1, w, 1, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
}

void RecordAtlas(GLuint name, I_Atlas atlas) {
    if (atlases.size() <= name) atlases.resize(name + 1);
    atlases[name] = std::move(atlas);
}

}  // namespace

const I_Atlas& I_AtlasOf(unsigned texture) {
    static const I_Atlas none;
    return texture < atlases.size() ? atlases[texture] : none;
}

void I_ForgetTextures() {
    images.clear();
    atlases.clear();
}

long I_TextureBytes(unsigned texture) {
    GLint w = 0, h = 0, bits = 0, size = 0;
    Bind(texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    for (GLenum channel : {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE, GL_TEXTURE_ALPHA_SIZE}) {
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, channel, &size);
        bits += size;
    }
    return (long)w * h * bits / 8;
}

unsigned I_PlainTexture(int w, int h, const uint8_t* rgba) {
    GLuint name = 0;
    NewTexture(name);
    AllocateTexture(GL_RGBA, w, h + 1, false);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    I_Atlas atlas;
    atlas.whiteU = 0.5f / (float)w;
    atlas.whiteV = ((float)h + 0.5f) / (float)(h + 1);
    RecordAtlas(name, std::move(atlas));
    return name;
}

Image* LoadImage(const String& path, int frameWidth, int frameHeight, int frameCount, int flags) {
    auto image = std::make_unique<Image>();
    if (!I_DecodeImage(I_DataPath(path), frameWidth, frameHeight, frameCount, flags, *image)) return nullptr;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (image->sheetW > maxSize || image->sheetH + 1 > maxSize) return nullptr;
    std::vector<Box> boxes((size_t)image->frames);
    for (int f = 0; f < image->frames; f++) boxes[f] = VisibleBox(*image, f);
    // Packed when that saves room, else each box stays where it is in the sheet.
    int w = image->sheetW;
    int h = Pack(boxes, w, image->sheetH) + 1;
    bool packed = h <= image->sheetH;
    if (!packed) {
        h = image->sheetH + 1;
        for (Box& b : boxes) {
            b.tx = b.x;
            b.ty = b.y;
        }
    }
    NewTexture(image->texture);
    AllocateTexture(WhiteWhereVisible(*image) ? GL_ALPHA8 : GL_RGBA8, w, h, packed);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, image->sheetW);
    if (packed) {
        for (const Box& b : boxes) {
            if (b.w == 0) continue;
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, b.x);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, b.y);
            glTexSubImage2D(GL_TEXTURE_2D, 0, b.tx, b.ty, b.w, b.h, GL_RGBA, GL_UNSIGNED_BYTE, image->rgba.data());
        }
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, image->sheetH, GL_RGBA, GL_UNSIGNED_BYTE, image->rgba.data());
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    I_Atlas atlas;
    atlas.whiteU = 0.5f / (float)w;
    atlas.whiteV = ((float)h - 0.5f) / (float)h;
    atlas.frames.resize(boxes.size());
    for (int f = 0; f < image->frames; f++) atlas.frames[f] = FrameOf(*image, f, boxes[f], w, h);
    RecordAtlas(image->texture, std::move(atlas));
    image->rgba.clear();
    image->rgba.shrink_to_fit();   // the texture holds the pixels now
    // The decoder's large blocks are free again but would stay in the heap: give them back.
    malloc_trim(0);
    images.push_back(std::move(image));
    return images.back().get();
}
