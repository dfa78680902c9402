// Placeholder of the desktop backend while it is written.
#include <cstdlib>
#include "Glfw.h"

// Stands in for the platform with fixed answers so the program can link and run: I_RunProgram
// calls Main once and returns 0. Time, input and drawing do nothing and report zero. The device
// always reports 640 x 480 at 60 updates a second.
int I_RunProgram(int, char**) { Main(); return 0; }
void SetUpdateRate(int) {}
int UpdateRate() { return 60; }
int Millisecs() { return 0; }
std::array<int, 7> GetDate() { return {}; }
// Any error ends the process at once with exit status 0, and the message is not printed.
void Error(const String&) { std::exit(0); }
int DeviceWidth() { return 640; }
int DeviceHeight() { return 480; }
DisplayMode DesktopMode() { return {}; }
void SetDeviceWindow(int, int, int) {}
// Returns null for every path, so no picture ever loads.
Image* LoadImage(const String&, int, int, int, int) { return nullptr; }
void SetColor(float, float, float) {}
void SetAlpha(float) {}
void SetBlend(int) {}
void SetMatrix(float, float, float, float, float, float) {}
void Translate(float, float) {}
void DrawImage(const Image*, float, float, float, float, float, int) {}
void DrawRect(float, float, float, float) {}
void DrawOval(float, float, float, float) {}
void DrawLine(float, float, float, float) {}
void DrawPoly(const float*, int) {}
int KeyDown(int) { return 0; }
int KeyHit(int) { return 0; }
int MouseDown(int) { return 0; }
float MouseX() { return 0; }
float MouseY() { return 0; }
int TouchDown(int) { return 0; }
float TouchX(int) { return 0; }
float TouchY(int) { return 0; }
int JoyDown(int, int) { return 0; }
float JoyX(int, int) { return 0; }
float JoyY(int, int) { return 0; }
void SaveState(const String&) {}
String LoadState() { return String(); }
