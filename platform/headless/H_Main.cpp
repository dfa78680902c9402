// Headless backend: the clock, the application driver, the device and the saved state.
#include <cmath>
#include "Headless.h"

// This is a virtual clock in milliseconds, moved only by HL_Step, HL_SetTime and HL_AdvanceTime.
static double clockMs = 0;
static int updateRate = 0;
static int deviceW = 640, deviceH = 480;
static int desktopW = 1280, desktopH = 1024;
static int windowFlags = -1;
std::string HL_SavedState;
std::string HL_KeptState;
int HL_SaveCount = 0;
// KeepDamagedState sets this flag. The next SaveState then copies the previous saved text into
// HL_KeptState before overwriting it, and later saves do not.
static bool keepPending = false;

void HL_ResetInput();
void HL_ResetDrawing();
void HL_ClearKeyHits();

void HL_Reset() {
    clockMs = 0;
    updateRate = 0;
    deviceW = 640;
    deviceH = 480;
    desktopW = 1280;
    desktopH = 1024;
    windowFlags = -1;
    HL_SavedState.clear();
    HL_KeptState.clear();
    keepPending = false;
    HL_SaveCount = 0;
    HL_ResetInput();
    HL_ResetDrawing();
    HL_ResetAudio();
    HL_ResetHttp();
}

// Main() is expected to register the app that I_TheApp returns. OnCreate runs on every call.
void HL_Create() {
    if (!I_TheApp()) Main();
    I_TheApp()->OnCreate();
}

void HL_Update() {
    I_TheApp()->OnUpdate();
    // Hits are cleared after OnUpdate, so a press scripted before this update is seen exactly
    // once.
    HL_ClearKeyHits();
}

void HL_Step(int updates) {
    for (int i = 0; i < updates; i++) {
        // Each update adds 1000/60 ms as a double, so one step gives Millisecs 16 and three steps
        // give exactly 50.
        clockMs += 1000.0 / 60.0;
        HL_Update();
        HL_Render();
    }
}

void HL_SetTime(int ms) { clockMs = ms; }
void HL_AdvanceTime(int ms) { clockMs += ms; }
void HL_SetDeviceSize(int w, int h) { deviceW = w; deviceH = h; }
void HL_SetDesktopSize(int w, int h) { desktopW = w; desktopH = h; }
int HL_WindowFlags() { return windowFlags; }
// Losing focus only suspends audio. Regaining it also calls OnResume once an app exists.
void HL_LoseFocus() { I_SuspendAudio(true); }
void HL_GainFocus() {
    I_SuspendAudio(false);
    if (I_TheApp()) I_TheApp()->OnResume();
}

// The rate is only recorded; HL_Step always advances at 60 updates a second.
void SetUpdateRate(int hz) { updateRate = hz; }
int UpdateRate() { return updateRate; }
int Millisecs() { return (int)std::floor(clockMs); }

static std::array<int, 7> date = {2026, 12, 12, 13, 30, 0, 0};
void HL_SetDate(const std::array<int, 7>& d) { date = d; }
std::array<int, 7> GetDate() { return date; }

// The status is -1 for a non-empty message and 0 for an empty one. It is thrown so the test
// program keeps running.
void Error(const String& message) { throw HL_Exit{message.Length() ? -1 : 0, message.ToUtf8()}; }

int DeviceWidth() { return deviceW; }
int DeviceHeight() { return deviceH; }
DisplayMode DesktopMode() { return DisplayMode{desktopW, desktopH}; }

void SetDeviceWindow(int width, int height, int flags) {
    windowFlags = flags;
    deviceW = width;
    deviceH = height;
}

void SaveState(const String& text) {
    if (keepPending) HL_KeptState = HL_SavedState;
    keepPending = false;
    HL_SavedState = text.ToBytes();
    HL_SaveCount++;
}

String LoadState() { return String(HL_SavedState); }

void KeepDamagedState() { keepPending = true; }
