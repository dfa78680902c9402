// A plain window of another X client over part of the screen (Cover.h).
#include "Cover.h"
#include <X11/Xlib.h>

struct CoverWindow {
    Display* display;
    Window window;
};

CoverWindow* LayCover(int x, int y, int w, int h) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    XSetWindowAttributes a{};
    a.override_redirect = True;
    a.background_pixel = 0xff00ff;
    Window window = XCreateWindow(display, DefaultRootWindow(display), x, y, (unsigned)w, (unsigned)h, 0,
                                  CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XSelectInput(display, window, ExposureMask);
    XMapRaised(display, window);
    // Its first exposure comes once it is mapped and its background painted.
    XEvent e;
    XWindowEvent(display, window, ExposureMask, &e);
    XSync(display, False);
    return new CoverWindow{display, window};
}

void LiftCover(CoverWindow* cover) {
    if (!cover) return;
    XUnmapWindow(cover->display, cover->window);
    XDestroyWindow(cover->display, cover->window);
    XCloseDisplay(cover->display);
    delete cover;
}
