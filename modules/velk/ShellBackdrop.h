// The backdrop shared by the options, name-entry and credits screens: a turning clear colour
// under a faint grid of tiles drifting right and up.
#pragma once

// Sets the target clear colour for the lit style (0 dark, 1 light) and records the tiles.
void ShellBackdrop(int lit);
