// Desktop backend: the saved state, one file of the player's alone in the XDG data folder,
// replaced atomically so that a crash or a full disk leaves the previous save whole; an
// unreadable one is kept aside, and so is one the library finds damaged, before it is first
// saved over.
#include "Glfw.h"

void SaveState(const String& text) { I_SaveStateFile(I_SaveFilePath(), text.ToBytes()); }

String LoadState() {
    std::string path = I_SaveFilePath();
    if (path.empty()) return String();
    return String(I_LoadStateFile(path));
}

void KeepDamagedState() { I_KeepLoadedStateAside(); }
