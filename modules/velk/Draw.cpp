// The draw style and the recording of draw commands into VELK_Draw.
#include "Draw.h"

// Returns lo below the range and hi above it, so an alpha of 1.5 is stored as 1 and a red of -20
// as 0.
static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Starts a record of the given kind with the current style; null when the list is full.
static float* Record(int kind) {
    // Slots run 0..5000. Once Sprtup passes 5000 it stops growing, so every later call in the
    // update drops its command as well.
    if (Sprtup > CMD_LASTSLOT) return nullptr;
    float* rec = &VELK_Draw[Sprtup * CMD_FLOATS];
    // Each command carries the nine style slots as they stand at call time: alpha, red, green,
    // blue, x and y size, rotation, and x and y skew. A later style change therefore never alters
    // a command that is already recorded.
    for (int i = 0; i < 9; i++) rec[i] = VELK_DrawStyle[i];
    rec[9] = (float)kind;
    Sprtup++;
    return rec;
}

int SetCol(float fr, float fg, float fb, float fa) {
    // Style slot 0 is alpha and slots 1..3 are red, green and blue. KEEP_ALPHA re-stores the
    // current alpha, clamped like the rest.
    if (fa == KEEP_ALPHA) fa = VELK_DrawStyle[0];
    VELK_DrawStyle[1] = Clamp(fr, 0, 255);
    VELK_DrawStyle[2] = Clamp(fg, 0, 255);
    VELK_DrawStyle[3] = Clamp(fb, 0, 255);
    VELK_DrawStyle[0] = Clamp(fa, 0, 1);
    return 0;
}

int Alpha(float fa) {
    VELK_DrawStyle[0] = Clamp(fa, 0, 1);
    return 0;
}

int SetSize(float fx, float fy) {
    // SetSize(0.5, SAME_SIZE) gives 0.5 by 0.5.
    if (fy == SAME_SIZE) fy = fx;
    VELK_DrawStyle[4] = fx;
    VELK_DrawStyle[5] = fy;
    return 0;
}

int SetRot(float fang) {
    VELK_DrawStyle[6] = fang;
    return 0;
}

int SetSkew(float fx, float fy) {
    VELK_DrawStyle[7] = fx;
    VELK_DrawStyle[8] = fy;
    // Unlike colour, size and rotation, skew is also written as a command of its own, so it uses
    // one list slot.
    Record(CMD_SKEW);
    return 0;
}

int ResetDraw() {
    // Commands still to come in this update must replay without the skew.
    if (Sprtup > 0 && (VELK_DrawStyle[7] != 0 || VELK_DrawStyle[8] != 0)) SetSkew(0, 0);
    // The defaults are opaque white, size 1, no rotation and no skew. The clear colour in slots
    // 14..17 is left as it is.
    VELK_DrawStyle[0] = 1;
    VELK_DrawStyle[1] = VELK_DrawStyle[2] = VELK_DrawStyle[3] = 255;
    VELK_DrawStyle[4] = VELK_DrawStyle[5] = 1;
    VELK_DrawStyle[6] = VELK_DrawStyle[7] = VELK_DrawStyle[8] = 0;
    return 0;
}

int SetCLSCol(int fr, int fg, int fb, float fa) {
    VELK_DrawStyle[15] = Clamp((float)fr, 0, 255);
    VELK_DrawStyle[16] = Clamp((float)fg, 0, 255);
    VELK_DrawStyle[17] = Clamp((float)fb, 0, 255);
    VELK_DrawStyle[14] = Clamp(fa, 0, 1);
    return 0;
}

int SetScrollSpeed(float fx, float fy) {
    // Only x falls back to 8. y falls back to x, so (3, DEFAULT_VALUE) gives 3 and 3.
    if (fx == DEFAULT_VALUE) fx = 8;
    if (fy == DEFAULT_VALUE) fy = fx;
    VELK_ScrollSpeedX = fx;
    VELK_ScrollSpeedY = fy;
    return 0;
}

int DrawImg(int fimage, float fx, float fy, int fframe) {
    // Image numbers outside 1..99 record nothing.
    if (fimage < 1 || fimage > 99) return 0;
    // A slot whose frame count is still 0 (before the first render) counts as one frame.
    int frames = VELK_ImgD[fimage] < 1 ? 1 : VELK_ImgD[fimage];
    // With 4 frames, frame 6 becomes 2.
    fframe %= frames;
    if (float* rec = Record(CMD_IMAGE)) {
        rec[10] = (float)fimage;
        rec[11] = fx;
        rec[12] = fy;
        rec[13] = (float)fframe;
    }
    return 0;
}

static int Box(int kind, float fx, float fy, float fw, float fh, float fcx, float fcy) {
    if (float* rec = Record(kind)) {
        // fcx and fcy pick the anchor: 0 puts fx at the left edge, 1 at the centre and 2 at the
        // right. For fx 100, fw 40 and fcx 1 the left edge is 80.
        rec[11] = fx - fcx * 0.5f * fw;
        rec[12] = fy - fcy * 0.5f * fh;
        rec[13] = fw;
        rec[14] = fh;
    }
    return 0;
}

int Rect(float fx, float fy, float fw, float fh, float fcx, float fcy) {
    return Box(CMD_RECT, fx, fy, fw, fh, fcx, fcy);
}

int Oval(float fx, float fy, float fw, float fh, float fcx, float fcy) {
    return Box(CMD_OVAL, fx, fy, fw, fh, fcx, fcy);
}

int Line(float fx1, float fy1, float fx2, float fy2) {
    if (float* rec = Record(CMD_LINE)) {
        // Both endpoints are stored as given, with no anchor offset.
        rec[11] = fx1;
        rec[12] = fy1;
        rec[13] = fx2;
        rec[14] = fy2;
    }
    return 0;
}
