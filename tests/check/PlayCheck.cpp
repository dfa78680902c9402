// Prints the check value of a long scripted run of play, so builds with different
// optimisation settings can be compared bit for bit.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "PlayRun.h"

int main(int argc, char** argv) {
    const uint64_t sum = PlayRunHash();
    std::printf("%016llx\n", (unsigned long long)sum);
    if (argc > 2 && std::strcmp(argv[1], "--expect") == 0) return std::strtoull(argv[2], nullptr, 16) == sum ? 0 : 1;
    return 0;
}
