// Load over any stored text: no crash, no sanitizer report, and whatever it rebuilds comes
// back unchanged through a Save and a Load (but the game-number stamp, which Save writes, and the screenshot slot, which Load clears).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include "Headless.h"
#include "Velk.h"

namespace {

struct Snapshot {
    int set[201], name[16], idA, idB, scores[10000];
    void Take() {
        std::memcpy(set, VELK_Set, sizeof set);
        std::memcpy(name, VELK_Username, sizeof name);
        idA = VELK_UserIDA;
        idB = VELK_UserIDB;
        std::memcpy(scores, VELK_Score, sizeof scores);
        set[6] = 0;
        set[23] = 0;
    }
    bool operator==(const Snapshot& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

Snapshot first, second;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VELK_GameNum = 543;
    VELK_UserIDB = 0;
    HL_SavedState.assign((const char*)data, size);
    Load();
    first.Take();
    Save();
    Load();
    second.Take();
    if (!(first == second)) std::abort();
    return 0;
}
