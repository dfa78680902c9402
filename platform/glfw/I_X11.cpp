// X11: our handlers of X errors (a window destroyed from outside, a lost display), and test
// support: the window's id (for xdotool), and asking a program's window to close the way a
// window manager's close button does (a WM_DELETE_WINDOW message), which Xvfb has no window
// manager to send.
#include "Glfw.h"
// After our headers: Xlib defines macros such as Status.
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>
#include <X11/Xatom.h>
#include <unistd.h>
#include <cstdio>

namespace {

long WindowPid(Display* display, Window window, Atom pidAtom) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && count == 1 && format == 32)
        pid = (long)*(unsigned long*)data;
    if (data) XFree(data);
    return pid;
}

Window FindByPid(Display* display, Window root, Atom pidAtom, long pid) {
    if (WindowPid(display, root, pidAtom) == pid) return root;
    Window rootOut = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, root, &rootOut, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; i++) found = FindByPid(display, children[i], pidAtom, pid);
    }
    if (children) XFree(children);
    return found;
}

bool windowGone = false;
bool otherErrorSeen = false;

// Called by Xlib inside its own calls: it may print and raise flags, but must not call Xlib.
int OnXError(Display*, XErrorEvent* e) {
    if (e->error_code == BadWindow || e->error_code == BadDrawable) {
        // Our window or its drawable went away under us (e.g. destroyed by another client).
        if (!windowGone) std::fprintf(stderr, "Driftmoor: the window was destroyed; the game ends.\n");
        windowGone = true;
        I_RequestEnd();
    } else if (!otherErrorSeen) {
        otherErrorSeen = true;   // Xlib's default would end the program; the game goes on
        std::fprintf(stderr, "Driftmoor: X error %d on request %d.%d; going on.\n", e->error_code, e->request_code,
                     e->minor_code);
    }
    return 0;
}

// Xlib ends the program if this returns: stop the threads first, then leave at once (the
// display is gone, so nothing of the window can be cleaned up).
int OnXConnectionLost(Display*) {
    std::fprintf(stderr, "Driftmoor: lost the connection to the display; the game ends.\n");
    I_StopServices();
    std::fflush(stderr);
    _exit(1);
}

}  // namespace

void I_GuardX11() {
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnXConnectionLost);
}

bool I_RequestClose(long pid) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window window = FindByPid(display, DefaultRootWindow(display), pidAtom, pid);
    if (window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }
    XCloseDisplay(display);
    return window != 0;
}

unsigned long I_WindowId() { return I_Window() ? (unsigned long)glfwGetX11Window(I_Window()) : 0; }

void I_MoveFocus(bool toOurWindow) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    Window target = toOurWindow ? (Window)I_WindowId() : None;
    XSetInputFocus(display, target, RevertToNone, CurrentTime);
    XFlush(display);
    XCloseDisplay(display);
}
