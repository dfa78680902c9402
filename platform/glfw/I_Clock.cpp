// Desktop backend: the clock, the date, the update rate and the ways the program ends.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include "Glfw.h"

using Clock = std::chrono::steady_clock;
static const Clock::time_point startTime = Clock::now();
static int updateRate = 0;

double I_Seconds() { return std::chrono::duration<double>(Clock::now() - startTime).count(); }

int Millisecs() {
    return (int)std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - startTime).count();
}

std::array<int, 7> GetDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0};
}

void SetUpdateRate(int hz) { updateRate = hz > 0 ? hz : 0; }
int UpdateRate() { return updateRate; }

// SIGINT, SIGTERM and SIGHUP (the terminal closed) only raise a flag: the loop ends at its
// next pass like the close button, so the threads are stopped and joined on the one way out.
// A second signal acts at once. A file size limit makes a write fail instead of ending the
// game, so a save beyond it fails like one on a full disk.
static volatile std::sig_atomic_t endRequested = 0;

static void OnEndSignal(int) { endRequested = 1; }

void I_CatchEndSignals() {
    struct sigaction action{};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

void I_RequestEnd() { endRequested = 1; }
bool I_EndRequested() { return endRequested != 0; }

void I_StopServices() {
    I_StopHttp();
    I_StopAudio();
}

void I_Exit(int status) {
    // HTTP first: its requests may still be running and must not hold the exit up.
    I_StopServices();
    I_CloseWindow();
    std::fflush(stdout);
    std::exit(status);
}

void Error(const String& message) {
    if (message.Length() == 0) I_Exit(0);
    std::fprintf(stderr, "%s\n", message.ToUtf8().c_str());
    I_Exit(-1);
}
