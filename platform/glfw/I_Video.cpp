// Desktop backend: the one window, its OpenGL context, its size in framebuffer pixels, focus
// and iconified state, the desktop mode and the switch between full screen and a window. Each
// change of these, and the window exposed or damaged, has the next frame drawn anew.
#include <GLFW/glfw3.h>
#include <GL/gl.h>
#include <cstdio>
#include "Glfw.h"

static GLFWwindow* window = nullptr;
static bool focused = true;
static bool iconified = false;
static int fbW = 0, fbH = 0;       // framebuffer pixels
static int winW = 0, winH = 0;     // screen coordinates

static void OnGlfwError(int code, const char* text) { std::fprintf(stderr, "Driftmoor: GLFW error %d: %s\n", code, text); }
static void OnFocus(GLFWwindow*, int on) {
    focused = on == GLFW_TRUE;
    I_PictureChanged();
}
static void OnIconify(GLFWwindow*, int on) {
    iconified = on == GLFW_TRUE;
    I_PictureChanged();
}
static void OnFramebufferSize(GLFWwindow*, int w, int h) {
    fbW = w;
    fbH = h;
    I_PictureChanged();
}
static void OnWindowSize(GLFWwindow*, int w, int h) {
    winW = w;
    winH = h;
    I_PictureChanged();
}
// Uncovered or damaged: what the window shows is no longer the last frame.
static void OnRefresh(GLFWwindow*) { I_PictureChanged(); }

// The monitor holding the centre of the window, else the primary one.
static GLFWmonitor* WindowMonitor() {
    if (GLFWmonitor* full = glfwGetWindowMonitor(window)) return full;
    int wx = 0, wy = 0;
    glfwGetWindowPos(window, &wx, &wy);
    int cx = wx + winW / 2, cy = wy + winH / 2;
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    for (int i = 0; i < count; i++) {
        int mx = 0, my = 0;
        glfwGetMonitorPos(monitors[i], &mx, &my);
        const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
        if (mode && cx >= mx && cx < mx + mode->width && cy >= my && cy < my + mode->height) return monitors[i];
    }
    return glfwGetPrimaryMonitor();
}

// Top-left corner that centres a w x h window on the monitor.
static void CentreOn(GLFWmonitor* monitor, int w, int h, int& x, int& y) {
    x = y = 0;
    if (!monitor) return;
    int mx = 0, my = 0;
    glfwGetMonitorPos(monitor, &mx, &my);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (!mode) return;
    x = mx + (mode->width - w) / 2;
    y = my + (mode->height - h) / 2;
}

bool I_OpenWindow(int width, int height) {
    glfwSetErrorCallback(OnGlfwError);
    if (!glfwInit()) {
        std::fprintf(stderr, "Driftmoor: cannot open a window: no usable display (is DISPLAY set?)\n");
        return false;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 1);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_DECORATED, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);   // shown once centred
    glfwWindowHint(GLFW_DOUBLEBUFFER, GLFW_TRUE);
    window = glfwCreateWindow(width, height, "Driftmoor", nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "Driftmoor: cannot create a window with OpenGL 2.1\n");
        I_CloseWindow();
        return false;
    }
    int x = 0, y = 0;
    CentreOn(glfwGetPrimaryMonitor(), width, height, x, y);
    glfwSetWindowPos(window, x, y);
    glfwSetWindowFocusCallback(window, OnFocus);
    glfwSetWindowIconifyCallback(window, OnIconify);
    glfwSetFramebufferSizeCallback(window, OnFramebufferSize);
    glfwSetWindowSizeCallback(window, OnWindowSize);
    glfwSetWindowRefreshCallback(window, OnRefresh);
    glfwShowWindow(window);
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    glfwGetFramebufferSize(window, &fbW, &fbH);
    glfwGetWindowSize(window, &winW, &winH);
    focused = glfwGetWindowAttrib(window, GLFW_FOCUSED) == GLFW_TRUE;
    iconified = glfwGetWindowAttrib(window, GLFW_ICONIFIED) == GLFW_TRUE;
    I_InstallInput(window);
    I_InitRenderer();
    // Pictures are refused from their header when no texture could hold them (the renderer
    // keeps one white row below each sheet).
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    I_SetImageLimit(maxTexture, maxTexture - 1);
    return true;
}

// GLFW itself stays initialised until the process ends: glfwTerminate would unload the OpenGL
// driver, whose own unreleased memory leak checkers then report as ours.
void I_CloseWindow() {
    if (window) glfwDestroyWindow(window);
    window = nullptr;
}

GLFWwindow* I_Window() { return window; }

void I_SwapAndPoll() {
    if (!window) return;
    glfwSwapBuffers(window);
    I_PictureChanged();   // whatever the back buffer held is on screen now
    glfwPollEvents();
}
bool I_WindowFocused() { return focused; }
bool I_WindowIconified() { return iconified; }

void I_WindowSize(int& w, int& h) {
    w = winW;
    h = winH;
}

int DeviceWidth() { return iconified ? 0 : fbW; }
int DeviceHeight() { return iconified ? 0 : fbH; }

DisplayMode DesktopMode() {
    GLFWmonitor* monitor = window ? WindowMonitor() : glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    return mode ? DisplayMode{mode->width, mode->height} : DisplayMode{};
}

void SetDeviceWindow(int width, int height, int flags) {
    if (!window) return;
    GLFWmonitor* monitor = WindowMonitor();
    if (flags & WINDOW_FULLSCREEN) {
        // Desktop-sized on the window's own monitor, whatever size was asked for.
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        if (!mode) return;
        glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    } else {
        if (width <= 0 || height <= 0) return;
        glfwSetWindowAttrib(window, GLFW_RESIZABLE, (flags & WINDOW_RESIZABLE) ? GLFW_TRUE : GLFW_FALSE);
        glfwSetWindowAttrib(window, GLFW_DECORATED, (flags & WINDOW_DECORATED) ? GLFW_TRUE : GLFW_FALSE);
        int x = 0, y = 0;
        CentreOn(monitor, width, height, x, y);
        glfwSetWindowMonitor(window, nullptr, x, y, width, height, GLFW_DONT_CARE);
    }
    glfwSwapInterval(1);
    glfwGetFramebufferSize(window, &fbW, &fbH);
    glfwGetWindowSize(window, &winW, &winH);
    I_PictureChanged();
}
