// Desktop backend: the program's entry and its loop. Each pass runs the updates that are due
// on a fixed step (LoopPacer: at most 4, restarting the schedule when they fall further
// behind), renders once if an update ran since the last frame, then sleeps until the next
// update. Rendering follows the updates, never the display's refresh, so the camera easing and
// the music fade keep their speed on any monitor; vsync only paces the swap. A render whose
// picture is already on screen (I_FrameOnScreen) is neither drawn nor swapped: a still screen
// costs the game its updates and a comparison, and the sleep paces the loop all the same.
// Every way out (close button, a window destroyed from outside, SIGINT, SIGTERM, SIGHUP,
// Error, F4) stops and joins the audio and HTTP threads before the process ends.
#include <GLFW/glfw3.h>
#include <sys/stat.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include "Glfw.h"

namespace {

void SleepUntil(double when) {
    double wait = when - I_Seconds();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void RunUpdate(App* app) {
    I_SampleInput();
    app->OnUpdate();
    I_InputUpdated();
}

void RenderAndSwap(GLFWwindow* window) {
    I_GuardX11();
    I_BeginRender();
    if (App* app = I_TheApp()) app->OnRender();
    if (I_FrameOnScreen()) return;
    I_EndRender();
    glfwSwapBuffers(window);
    I_FrameSwapped();
}

bool Ending(GLFWwindow* window) { return glfwWindowShouldClose(window) || I_EndRequested(); }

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
    bool active = I_WindowFocused();
    if (!active) I_SuspendAudio(true);
    LoopPacer pacer;
    while (!Ending(window)) {
        I_GuardX11();
        glfwPollEvents();
        if (Ending(window)) break;
        if (I_WindowIconified()) {
            // Nothing to show: wait for the window to come back, without spinning.
            glfwWaitEventsTimeout(0.25);
            pacer.Restart();
            continue;
        }
        bool focused = I_WindowFocused();
        if (focused != active) {
            active = focused;
            I_SuspendAudio(!active);
            pacer.Restart();
            if (active) {
                I_InputUpdated();   // presses from before the focus was lost are stale
                app->OnResume();
            }
        }
        int rate = UpdateRate();
        if (!active || rate <= 0) {
            // No updates run: keep the picture fresh at a modest pace.
            RenderAndSwap(window);
            glfwWaitEventsTimeout(1.0 / 60.0);
            continue;
        }
        double step = 1.0 / rate;
        while (pacer.UpdateDue(I_Seconds(), step)) {
            RunUpdate(app);
            if (Ending(window)) break;
        }
        pacer.EndPass(I_Seconds());
        if (Ending(window)) break;
        if (pacer.TakeRender()) RenderAndSwap(window);
        SleepUntil(pacer.Next());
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
    I_CatchEndSignals();
    I_GuardX11();
    I_StartAudio();
    I_StartHttp();
    // Any exit() from elsewhere (a library giving up) still stops and joins the threads first.
    std::atexit(I_StopServices);
    Main();
    App* app = I_TheApp();
    if (!app) Error("Main() registered no application");
    app->OnCreate();
    int status = I_RunLoop();
    I_StopServices();
    I_CloseWindow();
    return status;
}
