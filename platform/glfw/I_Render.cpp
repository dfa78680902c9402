// Desktop backend: the OpenGL 2.1 renderer. Drawing calls are transformed on the CPU and
// appended, in call order, to one fixed vertex array (position, texture coordinate, colour);
// the array is drawn only when the texture or the blend mode changes, when it is full and
// at the end of a render. Shapes take their colour from a white texel inside whichever
// texture is bound, so they never break a run of images.
#include <GL/gl.h>
#include <cmath>
#include <memory>
#include "Glfw.h"

namespace {

struct Vertex {
    float x, y, u, v;
    uint32_t rgba;    // bytes r, g, b, a in memory order
};

constexpr int MaxVertices = 3 * 16384;
Vertex vertices[MaxVertices];
int vertexCount = 0;

std::vector<std::unique_ptr<Image>> images;   // loaded once, kept for the run
GLuint whiteTexture = 0;

// What the batched vertices need; the GL state is brought in line when they are drawn.
GLuint batchTexture = 0;
float whiteU = 0.5f, whiteV = 0.5f;           // white texel of batchTexture
int batchBlend = 0;
GLuint boundTexture = 0;
int boundBlend = -1;
int drawCalls = 0;

// Current drawing state.
float mat[6] = {1, 0, 0, 1, 0, 0};            // ix, iy, jx, jy, tx, ty
float colR = 255, colG = 255, colB = 255, colA = 1;
uint32_t colour = 0xffffffffu;
int blendMode = 0;

uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;           // also NaN
    if (v >= 255) return 255;
    return (uint8_t)(v + 0.5f);
}

void PackColour() {
    colour = (uint32_t)ToByte(colR) | (uint32_t)ToByte(colG) << 8 | (uint32_t)ToByte(colB) << 16 |
             (uint32_t)ToByte(colA * 255.0f) << 24;
}

void ApplyBlend(int mode) {
    if (mode == boundBlend) return;
    if (mode == 1) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    boundBlend = mode;
}

void Flush() {
    if (vertexCount == 0) return;
    if (batchTexture != boundTexture) {
        glBindTexture(GL_TEXTURE_2D, batchTexture);
        boundTexture = batchTexture;
    }
    ApplyBlend(batchBlend);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    drawCalls++;
    vertexCount = 0;
}

// Room for n more vertices drawn with the current blend mode.
void Reserve(int n) {
    if (blendMode != batchBlend) {
        Flush();
        batchBlend = blendMode;
    }
    if (vertexCount + n > MaxVertices) Flush();
}

void UseTexture(const Image* image) {
    GLuint texture = image ? image->texture : whiteTexture;
    if (texture == batchTexture) return;
    Flush();
    batchTexture = texture;
    I_WhiteUV(image, whiteU, whiteV);
}

inline void Put(float x, float y, float u, float v) {
    Vertex& o = vertices[vertexCount++];
    o.x = x;
    o.y = y;
    o.u = u;
    o.v = v;
    o.rgba = colour;
}

// A local point through the current transform, drawn with the white texel.
inline void PutShape(float x, float y) {
    Put(mat[0] * x + mat[2] * y + mat[4], mat[1] * x + mat[3] * y + mat[5], whiteU, whiteV);
}

// A device-space triangle fan about (cx, cy) approximating an ellipse of radii a (along i) and b (along j).
void PutEllipse(float cx, float cy, float a, float b) {
    float ax = mat[0] * a, ay = mat[1] * a;   // device vector of the first radius
    float bx = mat[2] * b, by = mat[3] * b;   // and of the second
    float dx = mat[0] * cx + mat[2] * cy + mat[4];
    float dy = mat[1] * cx + mat[3] * cy + mat[5];
    float radius = std::fmax(std::hypot(ax, ay), std::hypot(bx, by));
    // Chords stay within a quarter pixel of the curve.
    int segments = (int)(4.5f * std::sqrt(radius)) + 4;
    if (segments < 8) segments = 8;
    if (segments > 256) segments = 256;
    Reserve(segments * 3);
    float step = 6.2831853f / (float)segments;
    float cs = std::cos(step), sn = std::sin(step);
    float c = 1, s = 0;
    float px = dx + ax, py = dy + ay;
    for (int k = 1; k <= segments; k++) {
        float nc = c * cs - s * sn;
        float ns = s * cs + c * sn;
        if (k == segments) {
            nc = 1;
            ns = 0;   // close exactly
        }
        c = nc;
        s = ns;
        float qx = dx + ax * c + bx * s, qy = dy + ay * c + by * s;
        Put(dx, dy, whiteU, whiteV);
        Put(px, py, whiteU, whiteV);
        Put(qx, qy, whiteU, whiteV);
        px = qx;
        py = qy;
    }
}

}  // namespace

void I_FrameUV(const Image* image, int frame, float& u0, float& v0, float& u1, float& v1) {
    // The texture holds the sheet plus one white row below it.
    float tw = (float)image->sheetW, th = (float)(image->sheetH + 1);
    u0 = (float)image->FrameX(frame) / tw;
    v0 = (float)image->FrameY(frame) / th;
    u1 = u0 + (float)image->frameW / tw;
    v1 = v0 + (float)image->frameH / th;
}

void I_WhiteUV(const Image* image, float& u, float& v) {
    if (!image) {
        u = v = 0.5f;
        return;
    }
    u = 0.5f / (float)image->sheetW;
    v = ((float)image->sheetH + 0.5f) / (float)(image->sheetH + 1);
}

void I_InitRenderer() {
    images.clear();
    static const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    boundTexture = batchTexture = whiteTexture;
    whiteU = whiteV = 0.5f;
    boundBlend = -1;
    vertexCount = 0;
}

void I_BeginRender() {
    int w = DeviceWidth(), h = DeviceHeight();
    vertexCount = 0;
    drawCalls = 0;
    glViewport(0, 0, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, h, 0, -1, 1);   // device pixels, y down
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    boundBlend = -1;
    ApplyBlend(0);
    batchBlend = 0;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].u);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &vertices[0].rgba);
    SetMatrix(1, 0, 0, 1, 0, 0);
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetBlend(0);
}

void I_EndRender() { Flush(); }
void I_FinishRender() { glFinish(); }
int I_DrawCalls() { return drawCalls; }

void I_DrawTriangles(const Image* image, int blend, const float* xyuv, const uint32_t* rgba, int count) {
    Flush();
    GLuint texture = image ? image->texture : whiteTexture;
    if (texture != boundTexture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        boundTexture = texture;
    }
    ApplyBlend(blend);
    glVertexPointer(2, GL_FLOAT, 4 * sizeof(float), xyuv);
    glTexCoordPointer(2, GL_FLOAT, 4 * sizeof(float), xyuv + 2);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, rgba);
    glDrawArrays(GL_TRIANGLES, 0, count);
    drawCalls++;
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].u);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &vertices[0].rgba);
}

Image* LoadImage(const String& path, int frameWidth, int frameHeight, int frameCount, int flags) {
    auto image = std::make_unique<Image>();
    if (!I_DecodeImage(I_DataPath(path), frameWidth, frameHeight, frameCount, flags, *image)) return nullptr;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (image->sheetW > maxSize || image->sheetH + 1 > maxSize) return nullptr;
    // The sheet, then one white row that shapes drawn in the same batch take their colour from.
    Flush();
    std::vector<uint8_t> white((size_t)image->sheetW * 4, 255);
    glGenTextures(1, &image->texture);
    glBindTexture(GL_TEXTURE_2D, image->texture);
    boundTexture = image->texture;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->sheetW, image->sheetH + 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image->sheetW, image->sheetH, GL_RGBA, GL_UNSIGNED_BYTE, image->rgba.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, image->sheetH, image->sheetW, 1, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    image->rgba.clear();
    image->rgba.shrink_to_fit();   // the texture holds the pixels now
    images.push_back(std::move(image));
    return images.back().get();
}

void SetColor(float r, float g, float b) {
    colR = r;
    colG = g;
    colB = b;
    PackColour();
}

void SetAlpha(float a) {
    colA = a;
    PackColour();
}

void SetBlend(int mode) { blendMode = mode == 1 ? 1 : 0; }

void SetMatrix(float ix, float iy, float jx, float jy, float tx, float ty) {
    mat[0] = ix;
    mat[1] = iy;
    mat[2] = jx;
    mat[3] = jy;
    mat[4] = tx;
    mat[5] = ty;
}

void Translate(float x, float y) {
    mat[4] += mat[0] * x + mat[2] * y;
    mat[5] += mat[1] * x + mat[3] * y;
}

void DrawImage(const Image* image, float x, float y, float rotation, float scaleX, float scaleY, int frame) {
    if (!image || frame < 0 || frame >= image->frames) return;
    UseTexture(image);
    Reserve(6);
    // Local frame axes after scale and rotation: x along (cos r, -sin r), y along (sin r, cos r).
    float c = 1, s = 0;
    if (rotation != 0) {
        float r = rotation * 0.017453292519943295f;
        c = std::cos(r);
        s = std::sin(r);
    }
    float lxx = c * scaleX, lxy = -s * scaleX;
    float lyx = s * scaleY, lyy = c * scaleY;
    // Through the current transform.
    float ax = mat[0] * lxx + mat[2] * lxy, ay = mat[1] * lxx + mat[3] * lxy;
    float bx = mat[0] * lyx + mat[2] * lyy, by = mat[1] * lyx + mat[3] * lyy;
    float ox = mat[0] * x + mat[2] * y + mat[4], oy = mat[1] * x + mat[3] * y + mat[5];
    float x0 = -image->handleX, y0 = -image->handleY;
    float x1 = x0 + (float)image->frameW, y1 = y0 + (float)image->frameH;
    float u0, v0, u1, v1;
    I_FrameUV(image, frame, u0, v0, u1, v1);
    float p0x = ox + ax * x0 + bx * y0, p0y = oy + ay * x0 + by * y0;
    float p1x = ox + ax * x1 + bx * y0, p1y = oy + ay * x1 + by * y0;
    float p2x = ox + ax * x1 + bx * y1, p2y = oy + ay * x1 + by * y1;
    float p3x = ox + ax * x0 + bx * y1, p3y = oy + ay * x0 + by * y1;
    Put(p0x, p0y, u0, v0);
    Put(p1x, p1y, u1, v0);
    Put(p2x, p2y, u1, v1);
    Put(p0x, p0y, u0, v0);
    Put(p2x, p2y, u1, v1);
    Put(p3x, p3y, u0, v1);
}

void DrawRect(float x, float y, float w, float h) {
    Reserve(6);
    PutShape(x, y);
    PutShape(x + w, y);
    PutShape(x + w, y + h);
    PutShape(x, y);
    PutShape(x + w, y + h);
    PutShape(x, y + h);
}

void DrawOval(float x, float y, float w, float h) {
    PutEllipse(x + w * 0.5f, y + h * 0.5f, w * 0.5f, h * 0.5f);
}

void DrawLine(float x1, float y1, float x2, float y2) {
    // One device pixel wide, whatever the transform's scale.
    float ax = mat[0] * x1 + mat[2] * y1 + mat[4], ay = mat[1] * x1 + mat[3] * y1 + mat[5];
    float bx = mat[0] * x2 + mat[2] * y2 + mat[4], by = mat[1] * x2 + mat[3] * y2 + mat[5];
    float dx = bx - ax, dy = by - ay;
    float length = std::hypot(dx, dy);
    float nx = 0, ny = 0.5f;
    if (length > 1e-6f) {
        nx = -dy / length * 0.5f;
        ny = dx / length * 0.5f;
    } else {
        bx += 1;   // a point still shows as one pixel
    }
    Reserve(6);
    Put(ax + nx, ay + ny, whiteU, whiteV);
    Put(bx + nx, by + ny, whiteU, whiteV);
    Put(bx - nx, by - ny, whiteU, whiteV);
    Put(ax + nx, ay + ny, whiteU, whiteV);
    Put(bx - nx, by - ny, whiteU, whiteV);
    Put(ax - nx, ay - ny, whiteU, whiteV);
}

void DrawPoly(const float* xy, int points) {
    if (!xy || points < 3) return;
    for (int i = 1; i + 1 < points; i++) {
        Reserve(3);
        PutShape(xy[0], xy[1]);
        PutShape(xy[2 * i], xy[2 * i + 1]);
        PutShape(xy[2 * i + 2], xy[2 * i + 3]);
    }
}
