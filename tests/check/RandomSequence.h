// A check value over a long run of the shared generator: Rnd over ranges with awkward
// rounding, Rand over positive and negative ranges, reseeding on the way.
#pragma once
#include <cstdint>
#include <cstring>
#include "Random.h"

constexpr uint64_t RANDOM_SEQUENCE_HASH = 0x1aa16682bd2e8ebcull;

inline uint64_t RandomSequenceHash() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint32_t v) {
        for (int i = 0; i < 4; i++) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    for (int seed : {1234, 1, 71, -5, 2000000000}) {
        SeedRnd(seed);
        for (int i = 0; i < 200000; i++) {
            float a = Rnd(-3.7f, 12.1f);
            float b = Rnd(0.7f, 1.3f) * 0.1f;
            uint32_t bits;
            std::memcpy(&bits, &a, 4);
            mix(bits);
            std::memcpy(&bits, &b, 4);
            mix(bits);
            mix((uint32_t)Rand(-3, -1));
            mix((uint32_t)Rand(0, 15));
        }
    }
    return h;
}
