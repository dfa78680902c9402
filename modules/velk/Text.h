// Bitmap-font text: measuring, aligning and recording one image command per glyph, with
// rotation, new lines, a sine wave and key or button icons; and three small string cuts.
#pragma once
#include "Globals.h"

constexpr int FontWide = 28;    // the drawing pass works with advances relative to this
constexpr int FontHigh = 44;    // line height of the vertical alignment
constexpr int TEXT_ICON = 172;  // followed by a letter: draws that control's key or button

// Draws ftxt at (fx, fy); fc 0 left, 1 centre, 2 right; fcy 0 top, 1 centre, 2 bottom;
// SinPower > 0 waves the glyphs by SinPower units at phase SinAt degrees. Returns the pen x
// after the last character, truncated; 0 when no font is loaded.
int Text(float fx, float fy, const String& ftxt, float fc, float fcy, float SinAt, float SinPower);
String Left(const String& ftxt, int flen);
String Right(const String& ftxt, int flen);
// The last flen characters of 24 copies of fpad followed by ftxt (right-aligns ftxt).
String rstr(const String& ftxt, int flen, const String& fpad);
