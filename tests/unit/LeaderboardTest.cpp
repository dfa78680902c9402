// The platform leaderboard hooks do nothing on the desktop, whatever they are given.
#include <gtest/gtest.h>
#include <cstring>
#include "Velk.h"

// Snapshots the first 256 settings and 10000 scores, then calls every hook with ordinary and
// extreme arguments, with the leaderboard flag both off and on. Each call must return 0, both
// snapshots must match byte for byte, VELK_CanSend must stay 1 and VELK_OnlineBoard must stay 0.
TEST(Leaderboard, HooksLeaveTheStateAsItWas) {
    VELK_Set[0] = 7;
    VELK_Score[0] = 42;
    VELK_CanSend = 1;
    int set[256], score[10000];
    std::memcpy(set, VELK_Set, sizeof set);
    std::memcpy(score, VELK_Score, sizeof score);
    EXPECT_EQ(OpenLeaderboard(1, "org.driftmoor.tuvet"), 0);
    EXPECT_EQ(OpenLeaderboard(-1, ""), 0);
    EXPECT_EQ(LB_PostScore(0, 42), 0);
    VELK_HasLeaderboard = 1;
    EXPECT_EQ(LB_PostScore(-5, -2147483647 - 1), 0);
    VELK_HasLeaderboard = 0;
    EXPECT_EQ(std::memcmp(set, VELK_Set, sizeof set), 0);
    EXPECT_EQ(std::memcmp(score, VELK_Score, sizeof score), 0);
    EXPECT_EQ(VELK_CanSend, 1);
    EXPECT_EQ(VELK_OnlineBoard, 0);
}
