// The desktop loop with a stand-in application: key taps between updates, the close button,
// the ways Error ends the program, and the cap of four updates per render.
#include <unistd.h>
#include <chrono>
#include <thread>
#include "XvfbSupport.h"

namespace {

// Sends keys to our own window, by id, so tests sharing one display never cross.
void SendKey(const char* key) {
    std::string command = "xdotool key --window " + std::to_string(I_WindowId()) + " " + key;
    // An ASSERT inside a void helper ends only this helper, not the test that called it.
    ASSERT_EQ(std::system(command.c_str()), 0);
}

// Asks the window of this process to close, as its close button would. EXPECT lets the loop carry
// on if the request fails.
void CloseOwnWindow() { EXPECT_TRUE(I_RequestClose((long)getpid())); }

// Every app ends its loop after 30 s whatever happens, so a broken loop fails instead of hanging.
class LoopApp : public App {
public:
    int updates = 0, renders = 0;
    // Set when the app object is built, 30 s ahead.
    double deadline = I_Seconds() + 30;
    void GiveUpWhenLate() {
        // Setting deadline to 0 makes the close request go out only once.
        if (deadline > 0 && I_Seconds() > deadline) {
            deadline = 0;
            CloseOwnWindow();
        }
    }
    // Apps that override OnRender must call GiveUpWhenLate themselves; F4App ends through Error
    // instead.
    int OnRender() override {
        renders++;
        GiveUpWhenLate();
        return 0;
    }
};

struct TapApp : LoopApp {
    // -1 marks a value that was never read.
    int phase = 0, hits = -1, downWithHit = -1, hitsAfter = -1, downAfter = -1;
    int OnUpdate() override {
        updates++;
        if (updates == 1) {
            SendKey("a");                        // press and release inside one update
        } else if (phase == 0 && KeyHit(65) > 0) {
            hits = KeyHit(65);
            downWithHit = KeyDown(65);
            phase = 1;
        } else if (phase == 1) {
            hitsAfter = KeyHit(65);
            downAfter = KeyDown(65);
            phase = 2;
            CloseOwnWindow();
        }
        return 0;
    }
};

struct SlowApp : LoopApp {
    int sinceRender = 0, mostBetweenRenders = 0;
    int OnUpdate() override {
        updates++;
        sinceRender++;
        // 25 ms is longer than a step of about 16.7 ms, so the loop falls further behind with
        // every update.
        std::this_thread::sleep_for(std::chrono::milliseconds(25));   // longer than a 1/60 s step
        if (updates == 40) CloseOwnWindow();
        return 0;
    }
    int OnRender() override {
        renders++;
        GiveUpWhenLate();
        // Keeps the longest run of updates between two renders.
        if (sinceRender > mostBetweenRenders) mostBetweenRenders = sinceRender;
        sinceRender = 0;
        return 0;
    }
};

struct IdleApp : LoopApp {
    int OnUpdate() override {
        updates++;
        return 0;
    }
    int OnRender() override {
        renders++;
        GiveUpWhenLate();
        // The test never sets an update rate, so renders alone must end the loop.
        if (renders == 20) CloseOwnWindow();
        return 0;
    }
};

struct F4App : LoopApp {
    int OnUpdate() override {
        updates++;
        if (updates == 1) SendKey("F4");
        // 115 is F4. Error with an empty message ends the process with status 0.
        if (KeyHit(115)) Error("");
        return 0;
    }
    int OnRender() override {
        if (I_Seconds() > deadline) Error("F4 never arrived");
        return 0;
    }
};

// Loses the focus after the first update, watches ten renders without it, then gets it back.
struct FocusApp : LoopApp {
    int updatesAtLoss = -1, updatesWhileAway = -1, resumes = 0, rendersAway = 0, updatesAtResume = -1;
    int OnUpdate() override {
        updates++;
        if (updates == 1) {
            updatesAtLoss = updates;
            I_MoveFocus(false);
        }
        if (resumes > 0 && updates >= updatesAtResume + 3) CloseOwnWindow();
        return 0;
    }
    int OnRender() override {
        renders++;
        GiveUpWhenLate();
        // The ten renders are counted only while the window is unfocused after the loss. At the
        // tenth, the number of updates since the loss is recorded, and the test expects 0.
        if (updatesAtLoss > 0 && resumes == 0 && !I_WindowFocused() && ++rendersAway == 10) {
            updatesWhileAway = updates - updatesAtLoss;
            I_MoveFocus(true);
        }
        return 0;
    }
    int OnResume() override {
        resumes++;
        updatesAtResume = updates;
        return 0;
    }
};

void RunF4App() {
    // Runs in the child process of EXPECT_EXIT. Exit codes 2 and 3 tell a failed window and a loop
    // that returned apart from the expected 0.
    if (!I_OpenWindow(320, 240)) std::exit(2);
    static F4App app;
    app.New();
    SetUpdateRate(60);
    I_RunLoop();
    std::exit(3);   // the loop must not end on its own
}

}  // namespace

TEST(Loop, TapBetweenUpdatesIsOneHitAndHeldForThatUpdateOnly) {
    ASSERT_TRUE(I_OpenWindow(320, 240));
    TapApp app;
    app.New();
    SetUpdateRate(60);
    EXPECT_EQ(I_RunLoop(), 0);
    EXPECT_EQ(app.phase, 2);
    EXPECT_EQ(app.hits, 1);
    EXPECT_EQ(app.downWithHit, 1);
    EXPECT_EQ(app.hitsAfter, 0);
    EXPECT_EQ(app.downAfter, 0);
    I_CloseWindow();
}

TEST(Loop, SlowUpdatesRunAtMostFourPerRender) {
    ASSERT_TRUE(I_OpenWindow(320, 240));
    SlowApp app;
    app.New();
    SetUpdateRate(60);
    EXPECT_EQ(I_RunLoop(), 0);
    EXPECT_EQ(app.updates, 40);
    // 40 updates at most 4 per render need at least 10 renders: 40 / 4 = 10.
    EXPECT_EQ(app.mostBetweenRenders, 4);
    EXPECT_GE(app.renders, 10);
    I_CloseWindow();
}

TEST(Loop, NoUpdatesBeforeTheRateIsSet) {
    ASSERT_TRUE(I_OpenWindow(320, 240));
    IdleApp app;
    app.New();
    EXPECT_EQ(I_RunLoop(), 0);
    EXPECT_EQ(app.updates, 0);
    EXPECT_EQ(app.renders, 20);
    I_CloseWindow();
}

TEST(Loop, FocusLossSuspendsUpdatesAndRegainingItCallsOnResume) {
    ASSERT_TRUE(I_OpenWindow(320, 240));
    FocusApp app;
    app.New();
    SetUpdateRate(60);
    EXPECT_EQ(I_RunLoop(), 0);
    EXPECT_EQ(app.rendersAway, 10);
    EXPECT_EQ(app.updatesWhileAway, 0);
    EXPECT_EQ(app.resumes, 1);
    EXPECT_GE(app.updates, app.updatesAtResume + 3);
    I_CloseWindow();
}

TEST(LoopExit, F4ThroughErrorWithEmptyMessageExitsWithZero) {
    // EXPECT_EXIT runs RunF4App in a child process and checks only how that child ends.
    EXPECT_EXIT(RunF4App(), ::testing::ExitedWithCode(0), "");
}

TEST(LoopExit, ErrorWithMessagePrintsItAndExitsWithMinusOne) {
    // Exit status keeps the low 8 bits, so -1 is seen as 255, and the message must appear on
    // stderr.
    EXPECT_EXIT(Error("Something broke"), ::testing::ExitedWithCode(255), "Something broke");
}

TEST(LoopExit, ErrorWithEmptyMessageExitsWithZeroSilently) {
    // The pattern "^$" matches only when nothing at all is written to stderr.
    EXPECT_EXIT(Error(""), ::testing::ExitedWithCode(0), "^$");
}
