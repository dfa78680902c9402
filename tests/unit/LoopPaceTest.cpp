// The loop's pace on displays of different refresh rates: frames follow the updates, so the
// camera, which eases once per render, arrives after the same number of updates at 144 Hz
// as at 60 Hz.
#include <gtest/gtest.h>
#include <cmath>
#include "Headless.h"
#include "MyGame.h"

namespace {

struct Arrival {
    int updates = 0, renders = 0;
};

Arrival CameraArrival(int refreshHz) {
    HL_Reset();
    HL_Create();
    scrx = 0;
    aimx = 800;
    HL_StartDisplay(refreshHz);
    HL_DisplayRenders = 0;
    Arrival a;
    while (std::fabs(aimx - scrx) >= 1 && a.updates < 600) a.updates += HL_Refresh();
    a.renders = HL_DisplayRenders;
    return a;
}

}  // namespace

TEST(LoopPace, TheCameraArrivesAfterTheSameUpdatesAt60And144Hz) {
    Arrival at60 = CameraArrival(60);
    Arrival at144 = CameraArrival(144);
    // An eighth of the way per render: 800 * (7/8)^n < 1 after 51 renders.
    EXPECT_EQ(at60.updates, 51);
    EXPECT_EQ(at144.updates, at60.updates);
    EXPECT_EQ(at144.renders, at144.updates);
    EXPECT_EQ(HL_Refresh(), 0);   // the refresh right after an update has nothing new to show
}

TEST(LoopPace, ASlowDisplayStillRunsEveryUpdate) {
    HL_Reset();
    HL_Create();
    HL_StartDisplay(30);
    HL_DisplayRenders = 0;
    int updates = 0;
    for (int i = 0; i < 30; i++) updates += HL_Refresh();
    EXPECT_EQ(updates, 1 + 2 * 29);   // the schedule starts at the first refresh
    EXPECT_EQ(HL_DisplayRenders, 30);
}
