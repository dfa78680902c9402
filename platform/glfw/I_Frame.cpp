// Desktop backend: the frame record. The drawing calls of a render are written, with the
// colour, blend and transform they use, to a fixed array of words rather than drawn; the
// record is drawn at the end of the render (I_EndRender), and the loop skips the drawing and
// the swap when the record equals the one on screen and nothing else changed the picture:
// the window's size, mode, focus, exposure or minimising, a texture made, a swap from
// elsewhere. The comparison is exact (count and memcmp), a small fraction of a replay.
#include <bit>
#include <cstring>
#include "Glfw.h"

namespace {

enum : uint32_t { OP_MATRIX = 1, OP_IMAGE, OP_RECT, OP_OVAL, OP_LINE, OP_POLY };

// Words 0 and 1 hold the device size; a drawing call then takes a head word (operation,
// blend, point count), its packed colour and its arguments, a new transform seven words.
constexpr int HeadWords = 2;
constexpr int RecordWords = 1 << 17;   // the largest polygon fits whole
static_assert(HeadWords + 2 + 2 * I_MaxPolyPoints <= RecordWords);

struct Record {
    int used = HeadWords;
    uint32_t words[RecordWords];
};
Record records[2];
int current = 0;              // the record being written
int shown = -1;               // the record on screen, -1 when the screen's picture is not known
// Swaps still to come before the record alone tells the picture: something besides it
// changed the picture. Two, as a buffer takes a new window size only at a swap: the first
// frame after a change may be drawn at the old size.
int staleSwaps = 2;
bool begun = false;           // the renderer has started this frame
int playedTo = HeadWords;     // words of the record drawn so far
bool drawnEarly = false;      // part of this frame was drawn before its end: not comparable
bool firstDrawn = false;      // the frame's first drawing call has been drawn
bool opensWithClear = false;  // that call cleared the whole device opaque
long framesShown = 0;

float mat[6] = {1, 0, 0, 1, 0, 0};
bool matrixNew = false;       // not yet written since it changed
float colR = 255, colG = 255, colB = 255, colA = 1;
uint32_t colour = 0xffffffffu;
uint32_t blendMode = 0;

uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;           // also NaN
    if (v >= 255) return 255;
    return (uint8_t)(v + 0.5f);
}

void PackColour() {
    colour = (uint32_t)ToByte(colR) | (uint32_t)ToByte(colG) << 8 | (uint32_t)ToByte(colB) << 16 |
             (uint32_t)ToByte(colA * 255.0f) << 24;
}

inline uint32_t W(float v) { return std::bit_cast<uint32_t>(v); }
inline float F(uint32_t w) { return std::bit_cast<float>(w); }

float polygon[2 * I_MaxPolyPoints];

// Draws what the record holds beyond what was drawn before; the renderer's state then stands
// where the record ends.
void Play(const Record& r) {
    if (!begun) {
        I_GlBegin();
        begun = true;
    }
    const uint32_t* w = r.words;
    float m[6];
    for (int i = playedTo; i < r.used;) {
        uint32_t op = w[i] & 255, blend = w[i] >> 8 & 255;
        if (op == OP_MATRIX) {
            for (int k = 0; k < 6; k++) m[k] = F(w[i + 1 + k]);
            I_GlMatrix(m);
            i += 7;
            continue;
        }
        I_GlStyle(w[i + 1], (int)blend);
        const uint32_t* a = w + i + 2;
        switch (op) {
        case OP_IMAGE: {
            auto image = std::bit_cast<const Image*>((uintptr_t)((uint64_t)a[0] | (uint64_t)a[1] << 32));
            I_GlImage(image, F(a[2]), F(a[3]), F(a[4]), F(a[5]), F(a[6]), (int)a[7]);
            i += 10;
            break;
        }
        case OP_RECT: I_GlRect(F(a[0]), F(a[1]), F(a[2]), F(a[3])); i += 6; break;
        case OP_OVAL: I_GlOval(F(a[0]), F(a[1]), F(a[2]), F(a[3])); i += 6; break;
        case OP_LINE: I_GlLine(F(a[0]), F(a[1]), F(a[2]), F(a[3])); i += 6; break;
        default: {   // OP_POLY
            int points = (int)(w[i] >> 16);
            std::memcpy(polygon, a, (size_t)points * 2 * sizeof(float));
            I_GlPoly(polygon, points);
            i += 2 + 2 * points;
            break;
        }
        }
        if (!firstDrawn) {   // the renderer's clear flag starts each frame unset
            firstDrawn = true;
            opensWithClear = I_GlCleared();
        }
    }
    playedTo = r.used;
}

// Room for one drawing call of n words after its head and colour; a full record is drawn
// first, and the frame then no longer compares.
uint32_t* Put(uint32_t op, int n, uint32_t extra = 0) {
    Record& r = records[current];
    int need = 2 + n + (matrixNew ? 7 : 0);
    if (r.used + need > RecordWords) {
        Play(r);
        r.used = playedTo = HeadWords;
        drawnEarly = true;
    }
    uint32_t* w = r.words + r.used;
    if (matrixNew) {
        w[0] = OP_MATRIX;
        for (int k = 0; k < 6; k++) w[1 + k] = W(mat[k]);
        w += 7;
        matrixNew = false;
    }
    w[0] = op | blendMode << 8 | extra << 16;
    w[1] = colour;
    r.used += need;
    return w + 2;
}

void PutFour(uint32_t op, float a, float b, float c, float d) {
    uint32_t* w = Put(op, 4);
    w[0] = W(a);
    w[1] = W(b);
    w[2] = W(c);
    w[3] = W(d);
}

}  // namespace

void I_BeginRender() {
    Record& r = records[current];
    r.words[0] = (uint32_t)DeviceWidth();
    r.words[1] = (uint32_t)DeviceHeight();
    r.used = playedTo = HeadWords;
    begun = false;
    drawnEarly = false;
    firstDrawn = opensWithClear = false;
    const float identity[6] = {1, 0, 0, 1, 0, 0};
    std::memcpy(mat, identity, sizeof mat);
    matrixNew = false;   // the renderer starts every frame with the identity
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetBlend(0);
}

void I_EndRender() {
    Play(records[current]);
    I_GlEnd();
}

void I_DrawRecorded() {
    Play(records[current]);
    drawnEarly = true;
}

bool I_FrameOnScreen() {
    if (staleSwaps > 0 || drawnEarly || shown < 0) return false;
    const Record& now = records[current];
    const Record& then = records[shown];
    return now.used == then.used &&
           std::memcmp(now.words, then.words, (size_t)now.used * sizeof(uint32_t)) == 0;
}

void I_FrameSwapped() {
    framesShown++;
    // The drawn record is kept for comparison only when it stands alone: drawn whole at its
    // end, its first call an opaque clear of the whole device, nothing blended over the back
    // buffer's old contents.
    bool comparable = !drawnEarly && opensWithClear;
    if (staleSwaps > 0) staleSwaps--;
    if (!comparable) {
        shown = -1;
        return;
    }
    shown = current;
    current ^= 1;
}

void I_PictureChanged() { staleSwaps = 2; }
long I_FramesShown() { return framesShown; }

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
    matrixNew = true;
}

void Translate(float x, float y) {
    mat[4] += mat[0] * x + mat[2] * y;
    mat[5] += mat[1] * x + mat[3] * y;
    matrixNew = true;
}

void DrawImage(const Image* image, float x, float y, float rotation, float scaleX, float scaleY, int frame) {
    uint32_t* w = Put(OP_IMAGE, 8);
    uintptr_t p = std::bit_cast<uintptr_t>(image);
    w[0] = (uint32_t)p;
    w[1] = (uint32_t)((uint64_t)p >> 32);
    w[2] = W(x);
    w[3] = W(y);
    w[4] = W(rotation);
    w[5] = W(scaleX);
    w[6] = W(scaleY);
    w[7] = (uint32_t)frame;
}

void DrawRect(float x, float y, float w, float h) { PutFour(OP_RECT, x, y, w, h); }
void DrawOval(float x, float y, float w, float h) { PutFour(OP_OVAL, x, y, w, h); }
void DrawLine(float x1, float y1, float x2, float y2) { PutFour(OP_LINE, x1, y1, x2, y2); }

void DrawPoly(const float* xy, int points) {
    if (!xy || points < 3 || points > I_MaxPolyPoints) return;
    uint32_t* w = Put(OP_POLY, 2 * points, (uint32_t)points);
    std::memcpy(w, xy, (size_t)points * 2 * sizeof(float));
}
