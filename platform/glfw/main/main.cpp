// The program's entry: the game makes its application object, the backend runs it.
#include "../Glfw.h"

int main(int argc, char** argv) { return I_RunProgram(argc, argv); }
