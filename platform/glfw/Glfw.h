// Inside the GLFW backend only: how its files (entry and loop, window, renderer, input,
// clock, saved state, capture, X11 test support) reach each other, plus the few hooks that
// the tests and benchmarks of the real renderer use in place of the game's own loop.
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
// One render pass of the loop without the swap: reset, OnRender (when an app is registered), flush.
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

// ---- Renderer (I_Render.cpp) --------------------------------------------------------------------
void I_InitRenderer();           // after the context exists: white texture, GL state
void I_BeginRender();            // full-device viewport and scissor, identity transform, white, alpha 1, blend 0
void I_EndRender();              // draws what is still batched
void I_FinishRender();           // waits until the GPU has drawn everything (benchmarks, read-back)
int I_DrawCalls();               // draw calls issued since the last I_BeginRender
// The benchmarks' reference path: count vertices (x, y, u, v each, colour per vertex) drawn as
// triangles with the image's texture (null: the white texture) in one draw call.
void I_DrawTriangles(const Image* image, int blend, const float* xyuv, const uint32_t* rgba, int count);
// Texture coordinates of a frame's corners and of the image's white texel, as the renderer uses them.
void I_FrameUV(const Image* image, int frame, float& u0, float& v0, float& u1, float& v1);
void I_WhiteUV(const Image* image, float& u, float& v);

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
