// Desktop backend: the program's entry and its loop. Each pass renders once and swaps, then
// runs the updates that are due on a fixed step (at most 4, restarting the schedule when
// they fall further behind), then sleeps until the next update unless vsync already paces it.
#include <GLFW/glfw3.h>
#include <sys/stat.h>
#include <chrono>
#include <cstdio>
#include <thread>
#include "Glfw.h"

namespace {

constexpr int MaxUpdatesPerPass = 4;

void SleepUntil(double when) {
    double wait = when - I_Seconds();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// The refresh rate of the window's monitor; 0 when unknown (Xvfb reports 0 Hz).
int RefreshRate() {
    GLFWmonitor* monitor = glfwGetWindowMonitor(I_Window());
    if (!monitor) monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    return mode ? mode->refreshRate : 0;
}

void RunUpdate(App* app) {
    I_SampleInput();
    app->OnUpdate();
    I_InputUpdated();
}

}  // namespace

void I_RenderPass() {
    I_BeginRender();
    if (App* app = I_TheApp()) app->OnRender();
    I_EndRender();
}

int I_RunLoop() {
    App* app = I_TheApp();
    GLFWwindow* window = I_Window();
    if (!app || !window) return -1;
    int refresh = RefreshRate();
    double passTime = 0;          // smoothed render-and-swap time: long when vsync waits for the display
    bool active = I_WindowFocused();
    if (!active) I_SuspendAudio(true);
    bool scheduled = false;
    double next = 0;
    while (!glfwWindowShouldClose(window)) {
        glfwPollEvents();
        if (glfwWindowShouldClose(window)) break;
        if (I_WindowIconified()) {
            // Nothing to show: wait for the window to come back, without spinning.
            glfwWaitEventsTimeout(0.25);
            scheduled = false;
            continue;
        }
        bool focused = I_WindowFocused();
        if (focused != active) {
            active = focused;
            I_SuspendAudio(!active);
            scheduled = false;
            if (active) {
                I_InputUpdated();   // presses from before the focus was lost are stale
                app->OnResume();
            }
        }
        double start = I_Seconds();
        I_RenderPass();
        glfwSwapBuffers(window);
        passTime = passTime * 0.9 + (I_Seconds() - start) * 0.1;

        int rate = UpdateRate();
        if (!active || rate <= 0) {
            glfwWaitEventsTimeout(1.0 / 60.0);
            continue;
        }
        double step = 1.0 / rate;
        if (!scheduled) {
            next = I_Seconds();
            scheduled = true;
        }
        int done = 0;
        while (done < MaxUpdatesPerPass && I_Seconds() >= next) {
            RunUpdate(app);
            next += step;
            done++;
        }
        double now = I_Seconds();
        if (done == MaxUpdatesPerPass && now >= next) next = now;   // too far behind: start again from now
        // Vsync paces the loop when the swap waits for the display; otherwise sleep.
        bool vsyncPaces = refresh > 0 && passTime >= 0.5 / refresh;
        if (!vsyncPaces) SleepUntil(next);
    }
    return 0;
}

int I_RunProgram(int, char**) {
    const std::string& folder = I_DataFolder();
    struct stat info{};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        std::fprintf(stderr,
                     "Driftmoor: the data folder %s is missing; it must sit beside the executable "
                     "(the build's 'data' target makes it).\n",
                     folder.c_str());
        return -1;
    }
    if (!I_OpenWindow(640, 480)) return -1;
    I_StartAudio();
    I_StartHttp();
    Main();
    App* app = I_TheApp();
    if (!app) Error("Main() registered no application");
    app->OnCreate();
    int status = I_RunLoop();
    I_StopHttp();
    I_StopAudio();
    I_CloseWindow();
    return status;
}
