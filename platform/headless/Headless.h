// The headless backend's test controls: a virtual clock, scripted keys, mouse, touches and
// pads, and a record of every drawing call, so tests drive the real game without a window.
#pragma once
#include <string>
#include "../Internal.h"

// One recorded drawing call with the state it was drawn in.
enum { HL_IMAGE = 1, HL_RECT, HL_OVAL, HL_LINE, HL_POLY };
struct HL_Call {
    int op = 0;
    float v[8] = {};                 // image: x, y, rotation, scaleX, scaleY; shapes: their arguments
    const Image* image = nullptr;
    int frame = 0;
    int points = 0;                  // DrawPoly
    float r = 0, g = 0, b = 0, a = 0;
    int blend = 0;
    float m[6] = {};                 // ix, iy, jx, jy, tx, ty
};
constexpr int HL_MaxCalls = 40000;   // later calls of a render are dropped
extern HL_Call HL_Calls[HL_MaxCalls];
extern int HL_CallCount;             // calls recorded by the last HL_Render

// Error() throws this instead of ending the test program.
struct HL_Exit {
    int status;
    std::string message;
};

void HL_Reset();                     // fresh clock, input, device, saved state and records
void HL_Create();                    // Main() if no app is registered yet, then OnCreate
void HL_Update();                    // one OnUpdate; key hits are cleared after it
void HL_Render();                    // resets the draw state and records one OnRender
void HL_Step(int updates);           // per update: clock + 1/60 s, OnUpdate, OnRender

// A display with vsync at hz refreshes per second, paced like the desktop loop: each
// HL_Refresh moves the clock to the next refresh, runs the updates due (returns how many)
// and renders a frame only if one ran. HL_DisplayRenders counts the frames.
void HL_StartDisplay(int hz);
int HL_Refresh();
extern int HL_DisplayRenders;

void HL_SetTime(int ms);
void HL_AdvanceTime(int ms);
void HL_SetDeviceSize(int w, int h);
void HL_SetDesktopSize(int w, int h);
void HL_SetDate(const std::array<int, 7>& date);
int HL_WindowFlags();                // flags of the last SetDeviceWindow, -1 if never called
void HL_LoseFocus();
void HL_GainFocus();                 // calls OnResume

void HL_SetKey(int key, bool down);  // a press also counts one hit
void HL_TapKey(int key);             // a press and release within one update
void HL_SetMouse(float x, float y, bool leftDown);
void HL_SetTouch(int finger, bool down, float x, float y);
void HL_SetPadConnected(int unit, bool connected);
void HL_SetPadButton(int unit, int button, bool down);
void HL_SetPadStick(int unit, int stick, float x, float y);

extern std::string HL_SavedState;    // what SaveState stored (bytes of the text)
extern std::string HL_KeptState;     // the damaged text the first SaveState after KeepDamagedState replaced
extern int HL_SaveCount;
#include "HeadlessAudio.h"
