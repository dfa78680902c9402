// Bitmap-font text. The text is read as if it began with one space (which pushes the first
// glyph right by a space's advance) without building that longer string. All arithmetic is
// single precision in the order written, so glyphs land on the same points on every build.
#include <cmath>
#include <vector>
#include "Velk.h"

// Code of character i of " " + ftxt; 0 beyond the end.
static int CodeOf(const String& ftxt, int i) { return i == 0 ? 32 : ftxt.CodeAt(i - 1); }

static int Kern(int fv) { return fv >= 0 && fv <= 109 ? VELK_FontKern[fv] : 0; }

static float SinD(float deg) { return std::sin(deg * D2R); }
static float CosD(float deg) { return std::cos(deg * D2R); }

// Frame of the icon after the escape character, before the keyboard offset of 16. On a pad
// the buttons blink to a pressed frame for 200 ms of every 500.
static int IconFrame(int code) {
    int frame = code, blink = -1;
    switch (code) {
    case 'J': frame = 96; blink = 109; break;
    case 'K': frame = 97; blink = 109; break;
    case 'L': frame = 98; blink = 109; break;
    case 'I': frame = 99; blink = 109; break;
    case 'U': frame = 100; blink = 110; break;
    case 'O': frame = 101; blink = 110; break;
    case 'Q': frame = 102; break;
    case 'E': frame = 103; break;
    case 'F': frame = 104; break;
    case 'W': frame = 105; blink = 104; break;
    case 'S': frame = 106; blink = 104; break;
    case 'A': frame = 107; blink = 104; break;
    case 'D': frame = 108; blink = 104; break;
    default: break;
    }
    if (KeyPadMouse == 1 && blink >= 0 && Millisecs() % 500 < 200) frame = blink;
    if (KeyPadMouse == 0) frame += 16;
    return frame;
}

int Text(float fx, float fy, const String& ftxt, float fc, float fcy, float SinAt, float SinPower) {
    if (VELK_Font == 0) return 0;
    const float sx = VELK_DrawStyle[4], sy = VELK_DrawStyle[5];
    const float rot = (float)(int)VELK_DrawStyle[6];   // whole degrees, truncated
    const int len = ftxt.Length() + 1;
    const int escape = TEXT_ICON - 32;

    // Measure every character but the last; an icon counts 30.
    int fwt = 0;
    for (int fn = 0; fn <= len - 2; fn++) {
        int fv = CodeOf(ftxt, fn) - 32;
        int fw = Kern(fv);
        if (VELK_Font == 65) fw = 64;
        if (fv == escape) {
            fn++;
            fw = FontWide + 2;
        }
        fwt = (int)(sx * (float)fw + (float)fwt);
    }

    fcy -= 1;
    fx += SinD(-90 - rot) * (float)fwt * fc / 2;
    fy -= CosD(-90 - rot) * (float)fwt * fc / 2;
    fx += sx * FontHigh * SinD(-rot) * fcy / 2;
    fy -= sy * FontHigh * CosD(-rot) * fcy / 2;
    const float fsx = fx, fsy = fy;
    int fl = 0;

    const float along = SinD(90 - rot), across = CosD(90 - rot);
    const float lineX = SinD(180 - rot), lineY = CosD(180 - rot);
    const float left = (float)(-128 - overscan), top = left;
    const float right = (float)(jscrw + overscan + 128), bottom = (float)(jscrh + overscan + 128);

    for (int fn = 0; fn <= len - 1; fn++) {
        int fv = CodeOf(ftxt, fn) - 32;
        int fw = fv >= 0 && fv <= 109 ? VELK_FontKern[fv] - FontWide : 0;
        if (VELK_Font == 65) fw = 32;
        // An escape as the very last character has no letter and counts as an ordinary one.
        if (fv == escape && fn + 1 < len) {
            fn++;
            fv = IconFrame(CodeOf(ftxt, fn));
            fw = FontWide;
        }
        if (CodeOf(ftxt, fn) == '\\' && CodeOf(ftxt, fn + 1) == 'n') {
            fn++;
            fv = -32;
            fl++;
            fx = fsx + lineX * sy * (float)(fw + FontWide) * (float)fl;
            fx += sx * (float)(fw + FontHigh) * along;
            fy = fsy - sy * (float)(fw + FontHigh) * (float)fl * lineY;
        }
        if (fv >= 1 && fv <= 127 && fx > left && fx < right && fy > top && fy < bottom) {
            float y = fy;
            if (SinPower > 0) y = fy + SinD(fx * 0.5f + SinAt) * SinPower;
            DrawImg(VELK_Font, fx, y, fv);
        }
        if (fv != -32) {
            fx += along * sx * (float)(fw + FontWide);
            // The step across the baseline is 7 shorter than along it (and uses size x):
            // zero unrotated, it packs turned text a little tighter.
            fy -= across * sx * (float)(fw + 21);
        }
    }
    return (int)fx;
}

String Left(const String& ftxt, int flen) {
    if (flen > ftxt.Length()) flen = ftxt.Length();
    return ftxt.Slice(0, flen);
}

String Right(const String& ftxt, int flen) {
    if (flen > ftxt.Length()) flen = ftxt.Length();
    return ftxt.Slice(-flen);
}

String rstr(const String& ftxt, int flen, const String& fpad) {
    // Reads the padded text by index instead of joining 24 copies, so short results stay
    // on the stack.
    const int padLen = 24 * fpad.Length();
    const int total = padLen + ftxt.Length();
    if (flen > total) flen = total;
    int from = -flen;
    if (from < 0) from += total;
    if (from < 0) from = 0;
    if (from > total) from = total;
    const int count = total - from;
    char16_t small[String::Inline] = {};
    std::vector<char16_t> large;
    char16_t* out = small;
    if (count > String::Inline) {
        large.resize(count);
        out = large.data();
    }
    for (int i = 0; i < count; i++) {
        int at = from + i;
        out[i] = (char16_t)(at < padLen ? fpad[at % fpad.Length()] : ftxt[at - padLen]);
    }
    return String(out, count);
}
