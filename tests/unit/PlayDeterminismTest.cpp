// Play repeats bit for bit: the same scripted input gives the same check value here (the
// sanitizer build) and in the -O2 and -O3 check programs, which compare against it.
#include <gtest/gtest.h>
#include "PlayRun.h"

TEST(PlayDeterminism, FiveThousandUpdatesGiveTheKnownCheckValue) {
    const uint64_t sum = PlayRunHash();
    EXPECT_EQ(sum, PLAY_RUN_HASH) << std::hex << sum;
    // The run went through level ends, lost tries, skips and side swaps.
    EXPECT_GT(TheGame->LevIDT, 2);
    int graded = 0;
    for (int l = 1; l <= 25; l++) graded += VELK_Score[l] > 0 ? 1 : 0;
    EXPECT_GT(graded, 1);
}
