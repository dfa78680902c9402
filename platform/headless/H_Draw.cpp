// Headless backend: images are decoded for real, drawing calls are recorded with their state.
#include <cmath>
#include <memory>
#include <vector>
#include "Headless.h"

HL_Call HL_Calls[HL_MaxCalls];
int HL_CallCount = 0;

// Drawing state copied into each recorded call; it lasts until it is changed or until
// HL_ResetDrawing or HL_Render resets it.
static float colR, colG, colB, colA;
static int blendMode;
static float mat[6];
static std::vector<std::unique_ptr<Image>> images;   // loaded once, kept for the run

static void ResetState() {
    colR = colG = colB = 255;
    colA = 1;
    blendMode = 0;
    mat[0] = 1; mat[1] = 0; mat[2] = 0; mat[3] = 1; mat[4] = 0; mat[5] = 0;
}

void HL_ResetDrawing() {
    HL_CallCount = 0;
    ResetState();
}

// Each render starts from an empty list and the default state, so the recorded calls are those of
// this OnRender alone.
void HL_Render() {
    HL_CallCount = 0;
    ResetState();
    I_TheApp()->OnRender();
}

// Takes the next slot and stamps it with the current state; once HL_MaxCalls calls are recorded it
// returns null, and later draws in the pass are dropped.
static HL_Call* Record(int op) {
    if (HL_CallCount >= HL_MaxCalls) return nullptr;
    HL_Call* c = &HL_Calls[HL_CallCount++];
    *c = HL_Call();
    c->op = op;
    c->r = colR; c->g = colG; c->b = colB; c->a = colA;
    c->blend = blendMode;
    for (int i = 0; i < 6; i++) c->m[i] = mat[i];
    return c;
}

Image* LoadImage(const String& path, int frameWidth, int frameHeight, int frameCount, int flags) {
    HL_LoadPaths.push_back(path.ToUtf8());
    auto image = std::make_unique<Image>();
    if (!I_DecodeImage(I_DataPath(path), frameWidth, frameHeight, frameCount, flags, *image)) return nullptr;
    images.push_back(std::move(image));
    return images.back().get();
}

void SetColor(float r, float g, float b) { colR = r; colG = g; colB = b; }
void SetAlpha(float a) { colA = a; }
void SetBlend(int mode) { blendMode = mode; }

void SetMatrix(float ix, float iy, float jx, float jy, float tx, float ty) {
    mat[0] = ix; mat[1] = iy; mat[2] = jx; mat[3] = jy; mat[4] = tx; mat[5] = ty;
}

// Moves the origin in local coordinates: tx += ix*x + jx*y. For example, with a 2x scale (ix = jy
// = 2), Translate(3, 0) adds 6 to tx.
void Translate(float x, float y) {
    mat[4] += mat[0] * x + mat[2] * y;
    mat[5] += mat[1] * x + mat[3] * y;
}

void DrawImage(const Image* image, float x, float y, float rotation, float scaleX, float scaleY, int frame) {
    // Null images and frames outside 0..frames-1 are skipped without being recorded.
    if (!image || frame < 0 || frame >= image->frames) return;
    if (HL_Call* c = Record(HL_IMAGE)) {
        c->image = image;
        c->frame = frame;
        c->v[0] = x; c->v[1] = y; c->v[2] = rotation; c->v[3] = scaleX; c->v[4] = scaleY;
    }
}

static void Shape(int op, float a, float b, float w, float h) {
    if (HL_Call* c = Record(op)) {
        c->v[0] = a; c->v[1] = b; c->v[2] = w; c->v[3] = h;
    }
}

void DrawRect(float x, float y, float w, float h) { Shape(HL_RECT, x, y, w, h); }
void DrawOval(float x, float y, float w, float h) { Shape(HL_OVAL, x, y, w, h); }
// A line stores its two end points in v[0..3] in place of x, y, w and h.
void DrawLine(float x1, float y1, float x2, float y2) { Shape(HL_LINE, x1, y1, x2, y2); }

void DrawPoly(const float* xy, int points) {
    if (HL_Call* c = Record(HL_POLY)) {
        // At most 4 points are kept (8 floats); a larger polygon is recorded by its first 4 points
        // only, and points then reads 4.
        c->points = points < 4 ? points : 4;
        for (int i = 0; i < c->points * 2; i++) c->v[i] = xy[i];
    }
}
