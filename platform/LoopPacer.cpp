// The loop's schedule, shared by the desktop loop and the headless backend's display model.
#include "Internal.h"

bool LoopPacer::UpdateDue(double now, double step) {
    if (!scheduled) {
        next = now;
        scheduled = true;
    }
    // A nanosecond of slack: an update and a refresh at the same instant count as together.
    if (ranThisPass >= MaxUpdatesPerPass || now + 1e-9 < next) return false;
    next += step;
    ranThisPass++;
    updatedSinceRender = true;
    return true;
}

void LoopPacer::EndPass(double now) {
    if (ranThisPass == MaxUpdatesPerPass && now >= next) next = now;   // too far behind: start again from now
    ranThisPass = 0;
}

bool LoopPacer::TakeRender() {
    bool due = updatedSinceRender;
    updatedSinceRender = false;
    return due;
}
