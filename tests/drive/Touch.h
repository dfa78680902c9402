// A pointer press and release for headless runs, shared by the unit tests and the fuzzers.
#pragma once
#include "Headless.h"
#include "MyGame.h"

// Pressed for one update and let go for one, at a point of the virtual screen as the last
// render scaled it.
inline void Touch(float x, float y) {
    HL_SetMouse(x * VELK_Scale, y * VELK_Scale, true);
    HL_Step(1);
    HL_SetMouse(x * VELK_Scale, y * VELK_Scale, false);
    HL_Step(1);
}
