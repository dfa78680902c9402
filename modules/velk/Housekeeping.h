// The library's first step of every update (rate statistic, hot keys F1 F2 F4 F11, clear
// colour easing, pointer and touch sampling, the pointer stick, controls, volumes) and the
// pointer hit tests that every screen uses.
#pragma once
#include "Globals.h"

// Hot keys (Windows virtual-key numbers).
enum { KEY_F1 = 112, KEY_F2 = 113, KEY_F4 = 115, KEY_F11 = 122 };
constexpr int NO_ANCHOR = -100;   // mPadcx, mwx: no pointer held

int UpdateWorld();
// Hit tests over touch points 0..9 that are down; box edges count as inside.
int MouseIn(float fx, float fy, float fw, float fh);
int MouseIn_Centered(float fx, float fy, float fw, float fh);
int MouseIn_Radius(float fx, float fy, float frad);
// Draws the frame and returns the hit test of its box, scaled by the style's size.
int Button(int fimage, float fx, float fy, int fframe);
float Dist(float fx1, float fy1, float fx2, float fy2);
