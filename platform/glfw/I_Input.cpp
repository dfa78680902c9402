// Desktop backend: keyboard (GLFW keys mapped to Windows virtual-key numbers), mouse as touch
// point 0, and four gamepads. Presses are counted in the callbacks, so a tap that starts and
// ends between two updates still reads as one hit and as held during the next update.
#include <GLFW/glfw3.h>
#include <cmath>
#include <cstring>
#include "Glfw.h"

namespace {

int held[256];          // physical keys holding each virtual key (two Shift keys make one 16)
int hits[256];          // presses since the previous update
bool mouseHeld[3];
int mouseHits[3];
double cursorX, cursorY;   // screen coordinates
bool padPresent[4];
GLFWgamepadstate pads[4];

// GLFW key -> up to two virtual keys: the generic one and, for the modifiers, the sided one.
void VirtualKeys(int key, int& a, int& b) {
    a = b = -1;
    if ((key >= GLFW_KEY_A && key <= GLFW_KEY_Z) || (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) || key == GLFW_KEY_SPACE) {
        a = key;   // GLFW uses the same numbers for these
        return;
    }
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F24) { a = 112 + (key - GLFW_KEY_F1); return; }
    if (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_9) { a = 96 + (key - GLFW_KEY_KP_0); return; }
    switch (key) {
    case GLFW_KEY_ENTER: case GLFW_KEY_KP_ENTER: a = 13; break;
    case GLFW_KEY_ESCAPE: a = 27; break;
    case GLFW_KEY_BACKSPACE: a = 8; break;
    case GLFW_KEY_TAB: a = 9; break;
    case GLFW_KEY_LEFT: a = 37; break;
    case GLFW_KEY_UP: a = 38; break;
    case GLFW_KEY_RIGHT: a = 39; break;
    case GLFW_KEY_DOWN: a = 40; break;
    case GLFW_KEY_INSERT: a = 45; break;
    case GLFW_KEY_DELETE: a = 46; break;
    case GLFW_KEY_HOME: a = 36; break;
    case GLFW_KEY_END: a = 35; break;
    case GLFW_KEY_PAGE_UP: a = 33; break;
    case GLFW_KEY_PAGE_DOWN: a = 34; break;
    case GLFW_KEY_CAPS_LOCK: a = 20; break;
    case GLFW_KEY_SCROLL_LOCK: a = 145; break;
    case GLFW_KEY_NUM_LOCK: a = 144; break;
    case GLFW_KEY_PRINT_SCREEN: a = 44; break;
    case GLFW_KEY_PAUSE: a = 19; break;
    case GLFW_KEY_LEFT_SHIFT: a = 16; b = 160; break;
    case GLFW_KEY_RIGHT_SHIFT: a = 16; b = 161; break;
    case GLFW_KEY_LEFT_CONTROL: a = 17; b = 162; break;
    case GLFW_KEY_RIGHT_CONTROL: a = 17; b = 163; break;
    case GLFW_KEY_LEFT_ALT: a = 18; b = 164; break;
    case GLFW_KEY_RIGHT_ALT: a = 18; b = 165; break;
    case GLFW_KEY_LEFT_SUPER: a = 91; break;
    case GLFW_KEY_RIGHT_SUPER: a = 92; break;
    case GLFW_KEY_MENU: a = 93; break;
    case GLFW_KEY_KP_MULTIPLY: a = 106; break;
    case GLFW_KEY_KP_ADD: a = 107; break;
    case GLFW_KEY_KP_SUBTRACT: a = 109; break;
    case GLFW_KEY_KP_DECIMAL: a = 110; break;
    case GLFW_KEY_KP_DIVIDE: a = 111; break;
    case GLFW_KEY_SEMICOLON: a = 186; break;
    case GLFW_KEY_EQUAL: case GLFW_KEY_KP_EQUAL: a = 187; break;
    case GLFW_KEY_COMMA: a = 188; break;
    case GLFW_KEY_MINUS: a = 189; break;
    case GLFW_KEY_PERIOD: a = 190; break;
    case GLFW_KEY_SLASH: a = 191; break;
    case GLFW_KEY_GRAVE_ACCENT: a = 192; break;
    case GLFW_KEY_LEFT_BRACKET: a = 219; break;
    case GLFW_KEY_BACKSLASH: a = 220; break;
    case GLFW_KEY_RIGHT_BRACKET: a = 221; break;
    case GLFW_KEY_APOSTROPHE: a = 222; break;
    case GLFW_KEY_WORLD_1: a = 226; break;
    default: break;
    }
}

void Press(int vk, bool down) {
    if (vk < 0) return;
    if (down) {
        held[vk]++;
        hits[vk]++;
    } else if (held[vk] > 0) {
        held[vk]--;
    }
}

void OnKey(GLFWwindow*, int key, int, int action, int) {
    if (action == GLFW_REPEAT) return;   // auto-repeat is not a press
    int a, b;
    VirtualKeys(key, a, b);
    Press(a, action == GLFW_PRESS);
    Press(b, action == GLFW_PRESS);
}

void OnMouseButton(GLFWwindow*, int button, int action, int) {
    if (button < 0 || button > 2) return;
    mouseHeld[button] = action == GLFW_PRESS;
    if (action == GLFW_PRESS) mouseHits[button]++;
}

void OnCursor(GLFWwindow*, double x, double y) {
    cursorX = x;
    cursorY = y;
}

// Cursor coordinates are screen coordinates; the game works in framebuffer pixels.
float ToDevice(double v, int device, int window) {
    return window > 0 ? (float)(v * (double)device / (double)window) : (float)v;
}

bool ValidPad(int unit) { return unit >= 0 && unit < 4 && padPresent[unit]; }

// The library's button numbers -> GLFW gamepad buttons.
constexpr int ButtonMap[15] = {
    GLFW_GAMEPAD_BUTTON_A, GLFW_GAMEPAD_BUTTON_B, GLFW_GAMEPAD_BUTTON_X, GLFW_GAMEPAD_BUTTON_Y,
    GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER,
    GLFW_GAMEPAD_BUTTON_BACK, GLFW_GAMEPAD_BUTTON_START,
    GLFW_GAMEPAD_BUTTON_DPAD_LEFT, GLFW_GAMEPAD_BUTTON_DPAD_UP, GLFW_GAMEPAD_BUTTON_DPAD_RIGHT,
    GLFW_GAMEPAD_BUTTON_DPAD_DOWN,
    GLFW_GAMEPAD_BUTTON_LEFT_THUMB, GLFW_GAMEPAD_BUTTON_RIGHT_THUMB,
    GLFW_GAMEPAD_BUTTON_GUIDE,
};

}  // namespace

void I_InstallInput(GLFWwindow* window) {
    std::memset(held, 0, sizeof held);
    std::memset(hits, 0, sizeof hits);
    std::memset(mouseHeld, 0, sizeof mouseHeld);
    std::memset(mouseHits, 0, sizeof mouseHits);
    std::memset(padPresent, 0, sizeof padPresent);
    glfwSetKeyCallback(window, OnKey);
    glfwSetMouseButtonCallback(window, OnMouseButton);
    glfwSetCursorPosCallback(window, OnCursor);
    glfwGetCursorPos(window, &cursorX, &cursorY);
}

void I_SampleInput() {
    // Asked afresh every update, so pads plugged in or pulled out mid-game are picked up.
    for (int unit = 0; unit < 4; unit++) {
        int jid = GLFW_JOYSTICK_1 + unit;
        padPresent[unit] = glfwJoystickIsGamepad(jid) == GLFW_TRUE && glfwGetGamepadState(jid, &pads[unit]) == GLFW_TRUE;
    }
}

void I_InputUpdated() {
    std::memset(hits, 0, sizeof hits);
    std::memset(mouseHits, 0, sizeof mouseHits);
}

int KeyDown(int key) { return key >= 0 && key < 256 && (held[key] > 0 || hits[key] > 0) ? 1 : 0; }
int KeyHit(int key) { return key >= 0 && key < 256 ? hits[key] : 0; }

int MouseDown(int button) {
    return button >= 0 && button < 3 && (mouseHeld[button] || mouseHits[button] > 0) ? 1 : 0;
}

float MouseX() {
    int w, h;
    I_WindowSize(w, h);
    return ToDevice(cursorX, DeviceWidth(), w);
}

float MouseY() {
    int w, h;
    I_WindowSize(w, h);
    return ToDevice(cursorY, DeviceHeight(), h);
}

int TouchDown(int finger) { return finger == 0 ? MouseDown(0) : 0; }
float TouchX(int finger) { return finger == 0 ? MouseX() : 0; }
float TouchY(int finger) { return finger == 0 ? MouseY() : 0; }

int JoyDown(int button, int unit) {
    if (!ValidPad(unit) || button < 0 || button >= 15) return 0;
    return pads[unit].buttons[ButtonMap[button]] == GLFW_PRESS ? 1 : 0;
}

float JoyX(int stick, int unit) {
    if (!ValidPad(unit) || (stick != 0 && stick != 1)) return 0;
    return pads[unit].axes[stick == 0 ? GLFW_GAMEPAD_AXIS_LEFT_X : GLFW_GAMEPAD_AXIS_RIGHT_X];
}

// GLFW reports up as -1; the library expects up positive and negates it itself by default.
float JoyY(int stick, int unit) {
    if (!ValidPad(unit) || (stick != 0 && stick != 1)) return 0;
    return -pads[unit].axes[stick == 0 ? GLFW_GAMEPAD_AXIS_LEFT_Y : GLFW_GAMEPAD_AXIS_RIGHT_Y];
}
