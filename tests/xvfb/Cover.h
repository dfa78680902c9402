// A plain window of another X client laid over part of the screen, as a dialog or another
// program would cover the game. Xlib stays in Cover.cpp: its names clash with the tests'.
#pragma once

struct CoverWindow;
// Mapped, raised and painted magenta (255, 0, 255) when this returns; null without a display.
CoverWindow* LayCover(int x, int y, int w, int h);
void LiftCover(CoverWindow* cover);   // unmapped and destroyed; the windows below are exposed
