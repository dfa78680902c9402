// The shared generator's sequences: generated levels depend on them to the bit.
#include <gtest/gtest.h>
#include "Velk.h"
#include "RandomSequence.h"

TEST(Random, FirstValuesFromTheInitialSeed) {
    Seed = 1234;
    EXPECT_EQ(Rnd(), 0.7143076658248901f);
    EXPECT_EQ((uint32_t)Seed, 3067928073u);
    EXPECT_EQ(Rnd(), 0.2070130705833435f);
    EXPECT_EQ(Rnd(), 0.7495418190956116f);
}

// SeedRnd does not store its argument as it is: seeding with 1 leaves Seed at 927463856, and the
// ten Rand(1, 6) draws after it are fixed.
TEST(Random, SeedOneGivesTheKnownDice) {
    SeedRnd(1);
    EXPECT_EQ(Seed, 927463856);
    const int expected[10] = {1, 1, 2, 1, 5, 4, 3, 2, 5, 6};
    for (int want : expected) EXPECT_EQ(Rand(1, 6), want);
}

TEST(Random, SeedSeventyOneGivesTheKnownFloats) {
    SeedRnd(71);
    EXPECT_EQ(Rnd(0, 1), 0.5025528073310852f);
    EXPECT_EQ(Rnd(0, 1), 0.9868335127830505f);
    EXPECT_EQ(Rnd(0, 1), 0.33853983879089355f);
}

// A long run folded into one value fails on drift anywhere in the sequence, not only in its first
// draws.
TEST(Random, LongRunMatchesTheCheckValue) {
    EXPECT_EQ(RandomSequenceHash(), RANDOM_SEQUENCE_HASH);
}
