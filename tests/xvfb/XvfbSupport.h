// Helpers shared by the tests of the real backend: a scratch data folder with pictures made
// in memory, pixel reads and screenshots, keys sent with xdotool, and waits on a child process.
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "glfw/Glfw.h"

// A fresh folder under /tmp, removed by the caller's TearDown when wanted.
inline std::string MakeScratchFolder() {
    char name[] = "/tmp/driftmoor-test-XXXXXX";
    const char* made = mkdtemp(name);
    EXPECT_NE(made, nullptr);
    return made ? made : "/tmp";
}

inline void RemoveFolder(const std::string& folder) {
    std::string command = "rm -rf '" + folder + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

struct Rgb {
    int r, g, b;
};

// A picture of w x h pixels filled by colourAt(x, y), written as a PNG.
template <class F>
void WritePicture(const std::string& path, int w, int h, F colourAt) {
    std::vector<uint8_t> pixels((size_t)w * h * 4);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            Rgb c = colourAt(x, y);
            uint8_t* p = &pixels[((size_t)y * w + x) * 4];
            p[0] = (uint8_t)c.r;
            p[1] = (uint8_t)c.g;
            p[2] = (uint8_t)c.b;
            p[3] = 255;
        }
    }
    ASSERT_TRUE(I_WritePng(path, w, h, 4, pixels.data()));
}

// The back buffer, read once, then sampled.
struct Screen {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    void Read() { I_ReadPixels(rgb, w, h); }
    Rgb At(int x, int y) const {
        const uint8_t* p = &rgb[((size_t)y * w + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

inline ::testing::AssertionResult Near(const Rgb& got, const Rgb& want, int tolerance) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

// Mean difference per channel between two equal-sized reads over a box.
inline double MeanDifference(const Screen& a, const Screen& b, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; y++) {
        for (int x = x0; x < x1; x++) {
            Rgb p = a.At(x, y), q = b.At(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    }
    return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

// Renders, reads the back buffer into screen and keeps it as a PNG in the build folder.
inline void Shoot(Screen& screen, const char* name) {
    I_RenderPass();
    screen.Read();
    std::vector<uint8_t> rgb = screen.rgb;
    I_WritePng(std::string(DRIFTMOOR_DATA) + "/../" + name, screen.w, screen.h, 3, rgb.data());
}

// An xdotool action on our window, as "xdotool keydown --window <id> Right".
inline void X(const std::string& action, const std::string& args) {
    std::string command = "xdotool " + action + " --window " + std::to_string(I_WindowId()) + " " + args;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Takes in the window system's events until ready() holds (or a few seconds pass).
template <class F>
bool PollUntil(F ready) {
    for (int i = 0; i < 300; i++) {
        I_SwapAndPoll();
        if (ready()) return true;
        usleep(10000);
    }
    return false;
}

// The exit status, or -1000 when the program has not ended within the time given.
inline int WaitForExit(pid_t pid, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -500;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1000;
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A shell command's standard output.
inline std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// The id of the program's window once it is shown; empty when none is within 20 s, a safety
// net. The game centres its window while it is still hidden, so one found hidden may not yet
// be where it will stay, nor take what is sent to it.
inline std::string WaitForShownWindow(pid_t pid) {
    const std::string id =
        Shell("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null | head -n 1");
    return id.substr(0, id.find('\n'));
}

// Another program's window as the screen shows it.
struct WindowShot {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;   // empty when the window could not be read
    Rgb At(int x, int y) const {
        const uint8_t* p = &rgb[((size_t)y * w + x) * 3];
        return {p[0], p[1], p[2]};
    }
    // Pixels of the box that match.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(const Rgb&)>& match) const {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) n += match(At(x, y)) ? 1 : 0;
        return n;
    }
};

// The window's picture, cut from the whole screen and written to path; its pixels returned.
inline WindowShot ShootWindow(const std::string& window, const std::string& path) {
    std::string geometry = Shell("xdotool getwindowgeometry --shell " + window);
    int x = 0, y = 0, w = 0, h = 0;
    size_t at = geometry.find("X=");
    if (at != std::string::npos) std::sscanf(geometry.c_str() + at, "X=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d", &x, &y, &w, &h);
    const std::string crop = std::to_string(w) + "x" + std::to_string(h) + "+" + std::to_string(x) + "+" + std::to_string(y);
    Shell("xwd -root -silent | convert xwd:- -crop " + crop + " +repage '" + path + "'");
    Shell("convert '" + path + "' -depth 8 rgb:'" + path + ".rgb'");
    WindowShot s;
    s.w = w;
    s.h = h;
    std::ifstream in(path + ".rgb", std::ios::binary);
    s.rgb.assign(std::istreambuf_iterator<char>(in), {});
    std::remove((path + ".rgb").c_str());
    if (w <= 0 || s.rgb.size() != (size_t)w * h * 3) s.rgb.clear();
    return s;
}
