// The platform layer: everything the library and the game ask of the machine.
// Two backends implement it and are chosen at link time: platform/glfw (window, OpenGL,
// OpenAL, libcurl) for the game, platform/headless (virtual clock, recorded calls) for tests.
// Everything here is called from the one program thread, inside OnCreate, OnUpdate,
// OnRender or OnResume, unless a comment says otherwise.
#pragma once
#include <array>
#include "String.h"

// ---- Application -----------------------------------------------------------------------
// The game derives its one application object from App and calls New() once from Main().
// The backend then calls OnCreate once, OnUpdate at the update rate, OnRender once per
// displayed frame and OnResume when the window regains the focus.
class App {
public:
    virtual ~App() = default;
    virtual int OnCreate() { return 0; }
    virtual int OnResume() { return 0; }
    virtual int OnUpdate() { return 0; }
    virtual int OnRender() { return 0; }
    // Registers this object as the application; a second one is fatal.
    App* New();
};

App* I_TheApp();                 // the registered application, or null
void I_ForgetApp();              // tests only: lets a fresh application register

// Defined by the game: creates the application object. Called once by the backend.
int Main();

void SetUpdateRate(int hz);      // updates per second; 0 until the game sets it
int UpdateRate();
int Millisecs();                 // monotonic milliseconds since start
std::array<int, 7> GetDate();    // local year, month, day, hour, minute, second, 0
// Ends the program: an empty message exits at once with status 0; any other message is
// printed to stderr and the program exits with status -1.
[[noreturn]] void Error(const String& message);

// ---- Device ----------------------------------------------------------------------------
int DeviceWidth();               // drawing area in device pixels
int DeviceHeight();
struct DisplayMode {
    int w = 0, h = 0;
    int Width() const { return w; }
    int Height() const { return h; }
};
DisplayMode DesktopMode();
enum { WINDOW_FULLSCREEN = 1, WINDOW_RESIZABLE = 2, WINDOW_DECORATED = 4 };
void SetDeviceWindow(int width, int height, int flags);

// ---- Drawing (inside OnRender) -----------------------------------------------------------
// Before every OnRender the backend resets the transform to identity, the colour to white,
// alpha to 1 and blend to 0.
class Image;                     // a PNG cut into frames, each with a handle point
// Frames run left to right, then row by row; flags 1 puts each handle at the frame centre.
// Returns null when the file cannot be read. Paths are relative to the data folder.
Image* LoadImage(const String& path, int frameWidth, int frameHeight, int frameCount, int flags);
int ImageFrames(const Image* image);
int ImageFrameWidth(const Image* image);
int ImageFrameHeight(const Image* image);

void SetColor(float r, float g, float b);    // 0..255
void SetAlpha(float a);                      // 0..1
void SetBlend(int mode);                     // 0 alpha, 1 additive
// (x, y) lands at (ix*x + jx*y + tx, iy*x + jy*y + ty).
void SetMatrix(float ix, float iy, float jx, float jy, float tx, float ty);
void Translate(float x, float y);            // moves the origin through the current transform
// Draws the frame about its handle at (x, y), scaled, then turned counter-clockwise on screen.
// A null image or a frame outside 0..frames-1 draws nothing.
void DrawImage(const Image* image, float x, float y, float rotation, float scaleX, float scaleY, int frame);
void DrawRect(float x, float y, float w, float h);
void DrawOval(float x, float y, float w, float h);
void DrawLine(float x1, float y1, float x2, float y2);
void DrawPoly(const float* xy, int points);  // a filled convex polygon; the library draws triangles

// ---- Input (sampled once per update) ---------------------------------------------------------
// Keys are Windows virtual-key numbers (13 Enter, 27 Escape, 37-40 arrows, 65-90 letters,
// 112-123 F1-F12, ...). KeyHit counts presses since the previous update, so a tap shorter
// than one update still counts.
int KeyDown(int key);
int KeyHit(int key);
int MouseDown(int button);       // 0 left, 1 right, 2 middle
float MouseX();                  // device pixels
float MouseY();
// Touch points 0..9; the left mouse button and the mouse position are touch point 0.
int TouchDown(int finger);
float TouchX(int finger);
float TouchY(int finger);
// Pads 0..3. Buttons 0-5 face and shoulder buttons, 6, 7 and 14 back/start/guide,
// 8-11 d-pad left, up, right, down. Sticks 0 left, 1 right; -1..1, y negative when pushed down,
// so that the library's default inversion reads up as up.
int JoyDown(int button, int unit);
float JoyX(int stick, int unit);
float JoyY(int stick, int unit);

// ---- Sound ---------------------------------------------------------------------------------
// 32 effect channels and one music stream. Without an audio device every call is a no-op.
class Sound;                     // a decoded WAV sample
Sound* LoadSound(const String& path);        // null when unreadable
void PlaySound(const Sound* sound, int channel, int flags);   // restarts the channel; flags != 0 loops
void StopChannel(int channel);
void SetChannelVolume(int channel, float volume);   // 0..1
void SetChannelPan(int channel, float pan);         // -1 left .. 1 right
void SetChannelRate(int channel, float rate);       // 1 = recorded pitch
void PlayMusic(const String& path, int flags);      // stops any music; flags != 0 loops
void PauseMusic();
void ResumeMusic();
void StopMusic();
void SetMusicVolume(float volume);                  // 0..1

// ---- Saved state -----------------------------------------------------------------------------
// One text, stored whole; a crash or a full disk never leaves a torn or lost save.
void SaveState(const String& text);
String LoadState();              // the text stored last, by this run or an earlier one, or ""
// The text LoadState gave fails the library's checks: the backend keeps it, whole, beside
// the save before the next SaveState replaces it, and says so.
void KeepDamagedState();

// ---- HTTP ------------------------------------------------------------------------------------
class HttpRequest;
class IOnHttpRequestComplete {
public:
    virtual ~IOnHttpRequestComplete() = default;
    virtual int OnHttpRequestComplete(HttpRequest* req) = 0;
};
// An HTTP GET that runs beside the game. The completion reaches the listener exactly once,
// on success and failure alike, and only inside UpdateAsyncEvents(). Deleting a request
// that is still out cancels it without a completion.
class HttpRequest {
public:
    HttpRequest() = default;
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    HttpRequest* New(const String& method, const String& url, IOnHttpRequestComplete* listener);
    void Send();                 // returns at once
    String ResponseText() const; // the body; empty after a failed connection
    int Status() const;          // HTTP status, 0 after a failed connection
    struct Impl;                 // the backend's own state of the request
    Impl* impl = nullptr;
};
void UpdateAsyncEvents();        // delivers finished requests; the last step of an update

// ---- Random module -----------------------------------------------------------------------------
// A linear congruential generator with a 24-bit result, exact to the bit: levels depend on it.
extern int Seed;
float Rnd();
float Rnd(float range);
float Rnd(float low, float high);
