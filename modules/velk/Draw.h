// The draw style and the deferred drawing: every drawing call of an update appends one
// 20-float command to VELK_Draw; Buffer hands the list over and RenderWorld replays it.
#pragma once
#include "Globals.h"

// Command kinds of a record's field 9.
enum { CMD_IMAGE = 1, CMD_RECT = 2, CMD_OVAL = 3, CMD_TRIANGLE = 4, CMD_LINE = 5, CMD_SKEW = 101, CMD_BLEND = 102 };
constexpr int CMD_FLOATS = 20;
constexpr int CMD_LASTSLOT = 5000;    // records 0..5000: an update holds at most 5001 commands
constexpr int CMD_REPLAYMAX = 4999;   // a render replays at most this many

// Sentinels of omitted arguments.
constexpr float KEEP_ALPHA = -100;
constexpr float SAME_SIZE = -37171;
constexpr float DEFAULT_VALUE = -3717;

// Style: called during an update, before the drawing they affect.
int SetCol(float fr, float fg, float fb, float fa);
int Alpha(float fa);
int SetSize(float fx, float fy);
int SetRot(float fang);
int SetSkew(float fx, float fy);
int ResetDraw();
int SetCLSCol(int fr, int fg, int fb, float fa);
int SetScrollSpeed(float fx, float fy);

// Recording: one command each, dropped silently when the list is full.
int DrawImg(int fimage, float fx, float fy, int fframe);
int Rect(float fx, float fy, float fw, float fh, float fcx, float fcy);
int Oval(float fx, float fy, float fw, float fh, float fcx, float fcy);
int Line(float fx1, float fy1, float fx2, float fy2);

// Hand-over and replay (Replay.cpp): Buffer ends every update, RenderWorld every render.
int Buffer();
int RenderWorld(int fixwidth);
int FullscreenFlip();
