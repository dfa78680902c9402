// Desktop backend: the OpenGL 2.1 renderer, fed by the frame record (I_Frame.cpp). Drawing
// calls are transformed on the CPU and appended, in call order, to one fixed vertex array (position, texture coordinate, colour
// bytes) with a 16-bit index list: a quad is 4 vertices and 6 indices, an ellipse a fan of
// triangles sharing its centre. The arrays are drawn only when the texture or the blend mode
// changes, when they are full and at the end of a render. Shapes take their colour from a
// white texel inside whichever texture is bound, so they never break a run of images.
#include <GL/gl.h>
#include <cmath>
#include "Glfw.h"

namespace {

struct Vertex {
    float x, y, u, v;
    uint32_t rgba;    // bytes r, g, b, a in memory order
};

constexpr int MaxVertices = 32768;             // 16-bit indices
constexpr int MaxIndices = 3 * MaxVertices;    // a fan's worst case: 3 indices per rim vertex
Vertex vertices[MaxVertices];
GLushort indices[MaxIndices];
int vertexCount = 0;
int indexCount = 0;

GLuint whiteTexture = 0;

// What the batched vertices need; the GL state is brought in line when they are drawn.
GLuint batchTexture = 0;
float whiteU = 0.5f, whiteV = 0.5f;           // white texel of batchTexture
int batchBlend = 0;
GLuint boundTexture = 0;
int boundBlend = -1;
int drawCalls = 0;
int deviceW = 0, deviceH = 0;

// Current drawing state, as the frame record plays it.
float mat[6] = {1, 0, 0, 1, 0, 0};            // ix, iy, jx, jy, tx, ty
uint32_t colour = 0xffffffffu;
int blendMode = 0;
bool cleared = false;                         // an opaque clear of the whole device since I_GlBegin

void ApplyBlend(int mode) {
    if (mode == boundBlend) return;
    if (mode == 1) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    boundBlend = mode;
}

void PointAtBatch() {
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].u);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &vertices[0].rgba);
}

void Flush() {
    if (indexCount == 0) return;
    if (batchTexture != boundTexture) {
        glBindTexture(GL_TEXTURE_2D, batchTexture);
        boundTexture = batchTexture;
    }
    ApplyBlend(batchBlend);
    // The range spares the driver a scan of the indices for the vertices they use.
    glDrawRangeElements(GL_TRIANGLES, 0, (GLuint)(vertexCount - 1), indexCount, GL_UNSIGNED_SHORT, indices);
    drawCalls++;
    vertexCount = 0;
    indexCount = 0;
}

// Room for v more vertices and i more indices drawn with the current blend mode.
void Reserve(int v, int i) {
    if (blendMode != batchBlend) {
        Flush();
        batchBlend = blendMode;
    }
    if (vertexCount + v > MaxVertices || indexCount + i > MaxIndices) Flush();
}

// The atlas of the texture the batch now draws with.
const I_Atlas& UseTexture(GLuint texture) {
    const I_Atlas& atlas = I_AtlasOf(texture);
    if (texture == batchTexture) return atlas;
    Flush();
    batchTexture = texture;
    whiteU = atlas.whiteU;
    whiteV = atlas.whiteV;
    return atlas;
}

inline void Put(float x, float y, float u, float v) {
    Vertex& o = vertices[vertexCount++];
    o.x = x;
    o.y = y;
    o.u = u;
    o.v = v;
    o.rgba = colour;
}

inline void Triangle(int a, int b, int c) {
    GLushort* o = &indices[indexCount];
    o[0] = (GLushort)a;
    o[1] = (GLushort)b;
    o[2] = (GLushort)c;
    indexCount += 3;
}

// The four vertices from base on, corners in order, as the triangles 0 1 2 and 0 2 3.
inline void QuadAt(int base) {
    GLushort* o = &indices[indexCount];
    o[0] = (GLushort)base;
    o[1] = (GLushort)(base + 1);
    o[2] = (GLushort)(base + 2);
    o[3] = (GLushort)base;
    o[4] = (GLushort)(base + 2);
    o[5] = (GLushort)(base + 3);
    indexCount += 6;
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
    Reserve(segments + 1, segments * 3);
    float step = 6.2831853f / (float)segments;
    float cs = std::cos(step), sn = std::sin(step);
    float c = 1, s = 0;
    int centre = vertexCount;
    Put(dx, dy, whiteU, whiteV);
    Put(dx + ax, dy + ay, whiteU, whiteV);
    // The last chord ends on the first rim point, which closes the fan exactly.
    for (int k = 1; k < segments; k++) {
        float nc = c * cs - s * sn;
        float ns = s * cs + c * sn;
        c = nc;
        s = ns;
        Put(dx + ax * c + bx * s, dy + ay * c + by * s, whiteU, whiteV);
        Triangle(centre, centre + k, centre + k + 1);
    }
    Triangle(centre, centre + segments, centre + 1);
}

}  // namespace

void I_InitRenderer() {
    I_ForgetTextures();
    I_PictureChanged();   // a new context
    static const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    boundTexture = batchTexture = whiteTexture;
    whiteU = whiteV = 0.5f;
    boundBlend = -1;
    vertexCount = indexCount = 0;
}

void I_GlBegin() {
    int w = DeviceWidth(), h = DeviceHeight();
    deviceW = w;
    deviceH = h;
    vertexCount = indexCount = 0;
    drawCalls = 0;
    cleared = false;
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
    PointAtBatch();
    static const float identity[6] = {1, 0, 0, 1, 0, 0};
    I_GlMatrix(identity);
    I_GlStyle(0xffffffffu, 0);
}

void I_GlEnd() { Flush(); }
bool I_GlCleared() { return cleared; }
void I_FinishRender() { glFinish(); }
int I_DrawCalls() { return drawCalls; }
void I_FlushBatch() { Flush(); }
void I_TextureBound(unsigned texture) { boundTexture = texture; }

void I_DrawTriangles(unsigned texture, int blend, const float* xyuv, const uint32_t* rgba, int count) {
    I_DrawRecorded();
    Flush();
    if (texture == 0) texture = whiteTexture;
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
    PointAtBatch();
}

void I_GlStyle(uint32_t rgba, int blend) {
    colour = rgba;
    blendMode = blend;
}

void I_GlMatrix(const float* m) {
    for (int i = 0; i < 6; i++) mat[i] = m[i];
}

void I_GlImage(const Image* image, float x, float y, float rotation, float scaleX, float scaleY, int frame) {
    if (!image || frame < 0 || frame >= image->frames) return;
    const I_Atlas& atlas = UseTexture(image->texture);
    if ((size_t)frame >= atlas.frames.size()) return;
    const I_Frame& f = atlas.frames[frame];
    if (f.x0 == f.x1) return;   // wholly clear
    Reserve(4, 6);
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
    int base = vertexCount;
    Put(ox + ax * f.x0 + bx * f.y0, oy + ay * f.x0 + by * f.y0, f.u0, f.v0);
    Put(ox + ax * f.x1 + bx * f.y0, oy + ay * f.x1 + by * f.y0, f.u1, f.v0);
    Put(ox + ax * f.x1 + bx * f.y1, oy + ay * f.x1 + by * f.y1, f.u1, f.v1);
    Put(ox + ax * f.x0 + bx * f.y1, oy + ay * f.x0 + by * f.y1, f.u0, f.v1);
    QuadAt(base);
}

// An opaque rectangle over the whole device, drawn with alpha blending, leaves nothing but its
// colour: a clear does the same without shading every pixel, and what was batched before it
// would only be covered.
bool ClearsDevice(float x, float y, float w, float h) {
    if ((colour >> 24) != 255 || blendMode != 0 || mat[1] != 0 || mat[2] != 0) return false;
    float x0 = mat[0] * x + mat[4], x1 = mat[0] * (x + w) + mat[4];
    float y0 = mat[3] * y + mat[5], y1 = mat[3] * (y + h) + mat[5];
    return std::fmin(x0, x1) <= 0 && std::fmax(x0, x1) >= (float)deviceW && std::fmin(y0, y1) <= 0 &&
           std::fmax(y0, y1) >= (float)deviceH;
}

void I_GlRect(float x, float y, float w, float h) {
    if (ClearsDevice(x, y, w, h)) {
        vertexCount = indexCount = 0;
        glClearColor((float)(colour & 255) / 255.0f, (float)(colour >> 8 & 255) / 255.0f,
                     (float)(colour >> 16 & 255) / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        drawCalls++;
        cleared = true;
        return;
    }
    Reserve(4, 6);
    int base = vertexCount;
    PutShape(x, y);
    PutShape(x + w, y);
    PutShape(x + w, y + h);
    PutShape(x, y + h);
    QuadAt(base);
}

void I_GlOval(float x, float y, float w, float h) {
    PutEllipse(x + w * 0.5f, y + h * 0.5f, w * 0.5f, h * 0.5f);
}

void I_GlLine(float x1, float y1, float x2, float y2) {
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
    Reserve(4, 6);
    int base = vertexCount;
    Put(ax + nx, ay + ny, whiteU, whiteV);
    Put(bx + nx, by + ny, whiteU, whiteV);
    Put(bx - nx, by - ny, whiteU, whiteV);
    Put(ax - nx, ay - ny, whiteU, whiteV);
    QuadAt(base);
}

void I_GlPoly(const float* xy, int points) {
    Reserve(points, 3 * (points - 2));
    int first = vertexCount;
    for (int i = 0; i < points; i++) PutShape(xy[2 * i], xy[2 * i + 1]);
    for (int i = 1; i + 1 < points; i++) Triangle(first, first + i, first + i + 1);
}
