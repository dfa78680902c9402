// The shared generator's integer draws and long-run bits, the world clearing, the mode
// switch and the guarded settings access.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include "Headless.h"
#include "Velk.h"

namespace {
// FNV-1a over the bits of a long mixed sequence of draws.
uint64_t SequenceCheck(int draws) {
    // Reseeds first so every call starts from the same state and yields the same hash.
    SeedRnd(1234);
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < draws; i++) {
        uint32_t v = 0;
        // Cycles through four kinds of draw; a change in any one of them, or in their order,
        // changes the hash.
        switch (i % 4) {
        // memcpy takes the float's exact bits, so even a difference in the last bit changes the
        // result.
        case 0: { float f = Rnd(); std::memcpy(&v, &f, 4); break; }
        case 1: { float f = Rnd(-50.5f, 1000.25f); std::memcpy(&v, &f, 4); break; }
        // A negative int cast to uint32_t keeps its two's-complement bits.
        case 2: v = (uint32_t)Rand(-7, 12); break;
        default: { float f = Rnd(0.25f, 0.9f); std::memcpy(&v, &f, 4); break; }
        }
        h = (h ^ v) * 1099511628211ull;
    }
    // XORing the final Seed makes the generator's end state count as well.
    return h ^ (uint32_t)Seed;
}
}  // namespace

TEST(World, LongSequenceKeepsItsBitsOnEveryBuild) {
    // Computed once; the same value must come out of the sanitizer and optimised builds.
    EXPECT_EQ(SequenceCheck(1000000), 0xb680024fee148046ull);
}

TEST(World, RandRanges) {
    struct Case {
        float a, b;
        int lo, hi;
    };
    // The widest range, 0..15, has 16 values, so count[32] is large enough.
    const Case cases[] = {{1, 6, 1, 6}, {0, 15, 0, 15}, {-3, -1, -3, -1}, {-5, 2, -5, 2}, {5, 5, 5, 5}, {-4, -4, -4, -4}};
    SeedRnd(99);
    for (const Case& c : cases) {
        int count[32] = {};
        for (int i = 0; i < 20000; i++) {
            int v = Rand(c.a, c.b);
            // ASSERT stops the case before an out-of-range v could index count.
            ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
            ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
            count[v - c.lo]++;
        }
        for (int v = c.lo; v <= c.hi; v++) EXPECT_GT(count[v - c.lo], 0) << v << " never drawn in " << c.a << ".." << c.b;
    }
}

TEST(World, RandUsesExactlyOneDrawAndFloorsNegatives) {
    SeedRnd(5);
    int before = Seed;
    // Rand followed by Rnd must leave Seed where two Rnd calls from the same start do, which shows
    // Rand takes exactly one step.
    Rand(-3, -1);
    Rnd();
    int afterTwo = Seed;
    Seed = before;
    Rnd();
    Rnd();
    EXPECT_EQ(Seed, afterTwo);
    // A draw just below a whole negative number floors away from zero: never 0 for -3..-1.
    Seed = 0;
    for (int i = 0; i < 1000; i++) EXPECT_NE(Rand(-3, -1), 0);
}

TEST(World, ClockSeedAndPlainSeeds) {
    HL_Reset();
    HL_SetTime(777);
    struct Case {
        int seed, stored;
    };
    const Case cases[] = {{CLOCK_SEED, 777}, {-5, -5}, {0, 0}, {123456, 123456}};
    for (const Case& c : cases) {
        // CLOCK_SEED stores the current time, 777 here; every other seed, 0 and negatives
        // included, is stored as given.
        SeedRnd(c.seed);
        EXPECT_EQ(VELK_Seed, c.stored);
    }
}

TEST(World, FlushGameClearsWhatItIsAskedTo) {
    struct Case {
        int g, p, o;
    };
    // Only a 1 clears a table; the last case shows that an argument of 2 keeps obj.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {1, 0, 2}};
    for (const Case& c : cases) {
        HL_Reset();
        HL_SetTime(4242);
        // Each table is marked at its last cleared index and at the first index past it, such as
        // grid 4999999 and 5000000, to check where clearing stops.
        grid[4999999] = 1;
        grid[5000000] = 2;
        plr[1023] = 3;
        obj[5099] = 4;
        obj[5100] = 5;
        part[0] = 4;
        part[2500] = 6;
        part[2501] = 7;
        // Filling astar with -1 shows which entries FlushGame rewrites.
        std::fill(astar, astar + 2510, -1.0f);
        VELK_EndofGame = 9;
        VELK_EndReason = 2;
        FlushGame(c.g, c.p, c.o);
        SCOPED_TRACE(testing::Message() << "FlushGame(" << c.g << ", " << c.p << ", " << c.o << ")");
        EXPECT_EQ(grid[4999999], c.g == 1 ? 0 : 1);
        EXPECT_EQ(grid[5000000], 2);
        EXPECT_EQ(plr[1023], c.p == 1 ? 0 : 3);
        EXPECT_EQ(obj[5099], c.o == 1 ? 0 : 4);
        EXPECT_EQ(obj[5100], 5);
        // Always: particles freed, scenery laid out anew from the clock, the end cleared.
        EXPECT_EQ(part[0], 0);
        EXPECT_EQ(part[2500], 0);
        EXPECT_EQ(part[2501], 7);
        EXPECT_GE(astar[0], 0);
        EXPECT_GE(astar[2503], 0.25f);
        EXPECT_EQ(VELK_Seed, 4242);
        EXPECT_EQ(VELK_EndofGame, 0);
        EXPECT_EQ(VELK_EndReason, 0);
    }
}

TEST(World, GotoSwitchesModeAndMaybeType) {
    struct Case {
        int mode, type;
        int wantMode, wantType;
    };
    // Cases run in order: the first sets type 7, the next three pass -1 and must keep it, and the
    // last shows that a type of 0 is applied.
    const Case cases[] = {{11, 7, 11, 7}, {10, -1, 10, 7}, {1, -1, 1, 7}, {0, -1, 0, 7}, {11, 0, 11, 0}};
    for (const Case& c : cases) {
        Goto(c.mode, c.type);
        EXPECT_EQ(VELK_GameMode, c.wantMode);
        EXPECT_EQ(VELK_GameType, c.wantType);
    }
}

TEST(World, SetSetGuardsItsSlots) {
    VELK_Set[3] = 12;
    VELK_Set[250] = 8;
    struct Case {
        int slot, value, result;
    };
    // Slots 250, -1 and 255 return 0 and store nothing; -3717 returns slot 3's 12 without writing,
    // as the repeat shows; any other value is stored and returned.
    const Case cases[] = {
        {250, 5, 0}, {-1, 5, 0}, {255, 5, 0}, {3, -3717, 12}, {100, 1, 1}, {249, 4, 4}, {0, 0, 0}, {3, -3717, 12},
    };
    for (const Case& c : cases) EXPECT_EQ(SetSet(c.slot, c.value), c.result) << c.slot << ", " << c.value;
    EXPECT_EQ(VELK_Set[250], 8);
    EXPECT_EQ(VELK_Set[100], 1);
    EXPECT_EQ(VELK_Set[249], 4);
}

TEST(World, ResetGridClearsEveryCellItOwnsNegativeZeroIncluded) {
    grid[0] = 5;
    // A negative zero must come back as positive zero, which only the sign bit can show, since
    // -0.0 == 0.0.
    grid[12345] = -0.0f;
    grid[4999999] = -1;
    grid[5000000] = 7;   // past the cleared part
    ResetGrid();
    EXPECT_FALSE(std::signbit(grid[12345]));
    EXPECT_EQ(grid[0], 0.0f);
    EXPECT_EQ(grid[12345], 0.0f);
    EXPECT_EQ(grid[4999999], 0.0f);
    EXPECT_EQ(grid[5000000], 7.0f);
    // Restores the cell past the cleared part so later tests see a zeroed grid.
    grid[5000000] = 0;
}
