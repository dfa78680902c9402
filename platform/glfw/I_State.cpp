// Desktop backend: the saved state, one file in the XDG data folder, replaced atomically so
// that a crash or a full disk leaves the previous save whole.
#include <cstdio>
#include "Glfw.h"

void SaveState(const String& text) {
    std::string path = I_SaveFilePath();
    if (!I_WriteFileAtomic(path, text.ToBytes()))
        std::fprintf(stderr, "Driftmoor: could not save to %s; the previous save is kept\n", path.c_str());
}

String LoadState() {
    std::string bytes;
    if (!I_ReadFile(I_SaveFilePath(), bytes)) return String();
    return String(bytes);
}
