// Prints a check value over a long run of the shared generator, so builds with different
// optimisation settings can be compared bit for bit.
#include <cstdio>
#include <cstring>
#include "RandomSequence.h"

int Millisecs() { return 0; }

int main(int argc, char** argv) {
    uint64_t sum = RandomSequenceHash();
    std::printf("%016llx\n", (unsigned long long)sum);
    if (argc > 1 && std::strcmp(argv[1], "--expect") == 0 && argc > 2) {
        return std::strtoull(argv[2], nullptr, 16) == sum ? 0 : 1;
    }
    return 0;
}
