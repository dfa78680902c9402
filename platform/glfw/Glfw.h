// Inside the GLFW backend only.
#pragma once
#include "../Internal.h"

// Finds the data folder, opens the window, calls Main() and runs the loop; returns the exit status.
int I_RunProgram(int argc, char** argv);
