// Headless backend: scripted keyboard, mouse, touches and pads.
#include <cstring>
#include "Headless.h"

// keyDown holds the held state of key codes 0 to 255. keyHits counts presses since the last
// HL_ClearKeyHits, which HL_Update calls after each OnUpdate, so KeyHit reports the presses of one
// update.
static bool keyDown[256];
static int keyHits[256];
static float mouseX, mouseY;
static bool mouseDown;
static bool touchDown[10];
static float touchX[10], touchY[10];
static bool padConnected[4];
static bool padButton[4][16];
// The indices are unit, then stick (0 or 1), then axis (0 is x, 1 is y).
static float padStick[4][2][2];

// HL_Reset calls this to put every key, pointer, touch and pad back to released, zero and
// disconnected.
void HL_ResetInput() {
    std::memset(keyDown, 0, sizeof keyDown);
    std::memset(keyHits, 0, sizeof keyHits);
    mouseX = mouseY = 0;
    mouseDown = false;
    std::memset(touchDown, 0, sizeof touchDown);
    std::memset(touchX, 0, sizeof touchX);
    std::memset(touchY, 0, sizeof touchY);
    std::memset(padConnected, 0, sizeof padConnected);
    std::memset(padButton, 0, sizeof padButton);
    std::memset(padStick, 0, sizeof padStick);
}

void HL_ClearKeyHits() { std::memset(keyHits, 0, sizeof keyHits); }

static bool ValidKey(int key) { return key >= 0 && key < 256; }

// A hit counts only on an up-to-down change, so HL_SetKey(k, true) called twice gives KeyHit 1,
// not 2. Codes outside 0 to 255 are ignored.
void HL_SetKey(int key, bool down) {
    if (!ValidKey(key)) return;
    if (down && !keyDown[key]) keyHits[key]++;
    keyDown[key] = down;
}

// This counts a hit without touching keyDown, so KeyHit sees the press while KeyDown stays 0.
void HL_TapKey(int key) {
    if (ValidKey(key)) keyHits[key]++;
}

void HL_SetMouse(float x, float y, bool leftDown) {
    mouseX = x;
    mouseY = y;
    mouseDown = leftDown;
}

// The position is stored even when down is false. Fingers outside 0 to 9 are ignored.
void HL_SetTouch(int finger, bool down, float x, float y) {
    if (finger < 0 || finger >= 10) return;
    touchDown[finger] = down;
    touchX[finger] = x;
    touchY[finger] = y;
}

void HL_SetPadConnected(int unit, bool connected) {
    if (unit >= 0 && unit < 4) padConnected[unit] = connected;
}

// Setting a button or stick also marks the pad connected, so JoyDown and JoyX read it without a
// separate HL_SetPadConnected call.
void HL_SetPadButton(int unit, int button, bool down) {
    if (unit < 0 || unit >= 4 || button < 0 || button >= 16) return;
    padConnected[unit] = true;
    padButton[unit][button] = down;
}

void HL_SetPadStick(int unit, int stick, float x, float y) {
    if (unit < 0 || unit >= 4 || stick < 0 || stick > 1) return;
    padConnected[unit] = true;
    padStick[unit][stick][0] = x;
    padStick[unit][stick][1] = y;
}

int KeyDown(int key) { return ValidKey(key) && keyDown[key] ? 1 : 0; }
int KeyHit(int key) { return ValidKey(key) ? keyHits[key] : 0; }
// Only button 0 is scripted, so any other button reads 0.
int MouseDown(int button) { return button == 0 && mouseDown ? 1 : 0; }
float MouseX() { return mouseX; }
float MouseY() { return mouseY; }

// The mouse is touch point 0 while no real touch 0 is down, as on the desktop backend.
int TouchDown(int finger) {
    if (finger < 0 || finger >= 10) return 0;
    if (finger == 0 && mouseDown) return 1;
    return touchDown[finger] ? 1 : 0;
}
// With the mouse down at (5, 7) and no touch 0 down, TouchX(0) is 5. Once HL_SetTouch(0, true,
// ...) is called, the touch coordinates are used instead.
float TouchX(int finger) {
    if (finger < 0 || finger >= 10) return 0;
    return finger == 0 && mouseDown && !touchDown[0] ? mouseX : touchX[finger];
}
float TouchY(int finger) {
    if (finger < 0 || finger >= 10) return 0;
    return finger == 0 && mouseDown && !touchDown[0] ? mouseY : touchY[finger];
}

// A disconnected pad reads as all buttons up and sticks at zero, even though
// HL_SetPadConnected(unit, false) leaves its stored buttons and sticks in place.
static bool ValidPad(int unit) { return unit >= 0 && unit < 4 && padConnected[unit]; }
int JoyDown(int button, int unit) {
    return ValidPad(unit) && button >= 0 && button < 16 && padButton[unit][button] ? 1 : 0;
}
float JoyX(int stick, int unit) { return ValidPad(unit) && (stick == 0 || stick == 1) ? padStick[unit][stick][0] : 0; }
float JoyY(int stick, int unit) { return ValidPad(unit) && (stick == 0 || stick == 1) ? padStick[unit][stick][1] : 0; }
