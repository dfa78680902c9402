// Inside the GLFW backend only: how its files (entry and loop, window, frame record, renderer,
// textures, input, clock, saved state, capture, X11 test support) reach each other, plus the few hooks
// that the tests and benchmarks of the real renderer use in place of the game's own loop.
#pragma once
#include <cstdint>
#include <vector>
#include "../Internal.h"

struct GLFWwindow;

// ---- Entry and loop (I_Main.cpp) -------------------------------------------------------------
// Finds the data folder, opens the window, calls Main() and runs the loop; returns the exit status.
int I_RunProgram(int argc, char** argv);
// Runs the registered application until the window is closed (returns 0) or Error ends it.
int I_RunLoop();
// One render pass drawn whole, without the swap (tests): reset, OnRender (when an app is
// registered), the record drawn.
void I_RenderPass();

// ---- Clock and exit (I_Clock.cpp) -----------------------------------------------------------
double I_Seconds();              // monotonic seconds since start
[[noreturn]] void I_Exit(int status);   // stops HTTP and audio, closes the window, exits
void I_StopServices();           // stops HTTP and joins the audio threads; safe to call again
// SIGINT and SIGTERM, a window destroyed from outside: the loop ends at its next pass, status 0.
void I_CatchEndSignals();
void I_RequestEnd();             // async-signal-safe
bool I_EndRequested();

// ---- Window (I_Video.cpp) ---------------------------------------------------------------------
// glfwInit plus a centred, titled window with an OpenGL 2.1 context and vsync; false after
// printing why not (no display, no OpenGL).
bool I_OpenWindow(int width, int height);
void I_CloseWindow();            // destroys the window; safe to call twice
GLFWwindow* I_Window();
bool I_WindowFocused();
bool I_WindowIconified();
void I_WindowSize(int& w, int& h);   // in screen coordinates (cursor positions use them)
void I_SwapAndPoll();            // shows the back buffer and takes in the window system's events

// ---- Frame record (I_Frame.cpp) -------------------------------------------------------------
// The drawing calls of a render are recorded, then drawn at its end, or not at all when the
// picture is the one on screen already.
void I_BeginRender();            // a new record; identity transform, white, alpha 1, blend 0
void I_EndRender();              // draws the record (full-device viewport and scissor)
void I_DrawRecorded();           // draws what is recorded so far, before drawing outside the record
// True when the record equals the one last swapped to the screen and nothing else changed
// the picture since: the loop then neither draws nor swaps.
bool I_FrameOnScreen();
void I_FrameSwapped();           // the drawn record is on screen now
// The picture may differ whatever is recorded: the window's size, mode, focus, exposure or
// minimising, a texture made, the back buffer swapped from elsewhere.
void I_PictureChanged();
long I_FramesShown();            // frames drawn and swapped by the loop since the start

// ---- Renderer (I_Render.cpp) --------------------------------------------------------------------
constexpr int I_MaxPolyPoints = 32768;   // a polygon's 16-bit indices
void I_InitRenderer();           // after the context exists: white texture, GL state
void I_GlBegin();                // full-device viewport and scissor, identity transform, white, blend 0
void I_GlStyle(uint32_t rgba, int blend);   // colour bytes r, g, b, a in memory order
void I_GlMatrix(const float* m);            // ix, iy, jx, jy, tx, ty
void I_GlImage(const Image* image, float x, float y, float rotation, float scaleX, float scaleY, int frame);
void I_GlRect(float x, float y, float w, float h);
void I_GlOval(float x, float y, float w, float h);
void I_GlLine(float x1, float y1, float x2, float y2);
void I_GlPoly(const float* xy, int points);   // 3 .. I_MaxPolyPoints points
void I_GlEnd();                  // draws what is still batched
bool I_GlCleared();              // the whole device was cleared opaque since I_GlBegin
void I_FinishRender();           // waits until the GPU has drawn everything (benchmarks, read-back)
int I_DrawCalls();               // draw calls (and clears) issued since the renderer began the frame
void I_FlushBatch();             // draws what is batched, before the texture binding changes
void I_TextureBound(unsigned texture);   // the texture now bound, as the renderer must know it
// The benchmarks' reference path: count vertices (x, y, u, v each, colour per vertex) drawn as
// triangles with a texture (0: the white texture) in one draw call.
void I_DrawTriangles(unsigned texture, int blend, const float* xyuv, const uint32_t* rgba, int count);

// ---- Textures (I_Texture.cpp) -----------------------------------------------------------------
// Where a frame lies: its visible box as corners about the image's handle (x0 == x1 when the
// frame is wholly clear) and as texture coordinates.
struct I_Frame {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};
// A texture's frames and its white texel, which shapes drawn with it take their colour from.
struct I_Atlas {
    float whiteU = 0.5f, whiteV = 0.5f;
    std::vector<I_Frame> frames;
};
const I_Atlas& I_AtlasOf(unsigned texture);   // no frames for a texture not made by LoadImage
void I_ForgetTextures();                      // a new context: the old textures are gone
// The benchmarks' and tests' reference: a w x h sheet as it is, with one white row below it.
unsigned I_PlainTexture(int w, int h, const uint8_t* rgba);
long I_TextureBytes(unsigned texture);        // the texture's storage: width x height x texel size

// ---- Input (I_Input.cpp) ---------------------------------------------------------------------------
void I_InstallInput(GLFWwindow* window);
void I_SampleInput();            // before each update: pads
void I_InputUpdated();           // after each update: key and button hits start again from 0

// ---- Capture (I_Capture.cpp): read-back for tests ---------------------------------------------------
// The back buffer as RGB, top row first.
void I_ReadPixels(std::vector<uint8_t>& rgb, int& w, int& h);
bool I_WritePng(const std::string& path, int w, int h, int channels, const uint8_t* pixels);

// ---- X11 (I_X11.cpp): error handlers, test support --------------------------------------------
// Sends the window of process pid the window manager's close message; false when no such window.
bool I_RequestClose(long pid);
unsigned long I_WindowId();      // the X11 window of our window, 0 when none
// Our handlers of X errors, set again before each render because GLFW resets the error
// handler after its own calls: a window destroyed from outside ends the loop (status 0), a
// lost connection to the display stops the threads and exits with status 1.
void I_GuardX11();
// Gives the keyboard focus to our window, or takes it away from every window.
void I_MoveFocus(bool toOurWindow);
