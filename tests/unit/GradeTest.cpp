// Level grades: a finished level keeps the better of its old and new grade in the order
// 3 > 2 > 1 > 4 > 5 > 0, and the progress slots are set around the save.
#include <gtest/gtest.h>
#include "MyGame.h"

TEST(Grade, OnlyABetterGradeReplacesTheOld) {
    // Rows: the stored grade; columns: the finish 1..5 (and an unknown 6); cell: kept grade.
    const int stored[6] = {0, 1, 2, 3, 4, 5};
    const int finish[6] = {1, 2, 3, 4, 5, 6};
    const int kept[6][6] = {
        //  fin 1  2  3  4  5  6
        {1, 2, 3, 4, 5, 0},   // stored 0: any grade is taken
        {1, 2, 3, 1, 1, 1},   // stored 1
        {2, 2, 3, 2, 2, 2},   // stored 2
        {3, 3, 3, 3, 3, 3},   // stored 3: best
        {1, 2, 3, 4, 4, 4},   // stored 4: any win with tries left is better
        {1, 2, 3, 4, 5, 5},   // stored 5: a skip never replaces a win
    };
    MyGame g;
    for (int s = 0; s < 6; s++) {
        for (int f = 0; f < 6; f++) {
            VELK_Score[7] = stored[s];
            g.CompleteTuvet(7, finish[f]);
            EXPECT_EQ(VELK_Score[7], kept[s][f]) << "stored " << stored[s] << " finish " << finish[f];
        }
    }
}

TEST(Grade, TheOrderIsThreeTwoOneFourFiveNone) {
    // Finishing a level with every grade, in every order, keeps the highest-ranked one.
    const int order[6] = {3, 2, 1, 4, 5, 0};   // best first
    auto rank = [&](int grade) { for (int i = 0; i < 6; i++) if (order[i] == grade) return i; return 6; };
    MyGame g;
    for (int a = 1; a <= 5; a++) {
        for (int b = 1; b <= 5; b++) {
            VELK_Score[2] = 0;
            g.CompleteTuvet(2, a);
            g.CompleteTuvet(2, b);
            const int best = rank(a) < rank(b) ? a : b;
            EXPECT_EQ(VELK_Score[2], best) << a << " then " << b;
        }
    }
}

TEST(Grade, ProgressSlotsAroundTheSave) {
    MyGame g;
    g.VolumeSet = 7;
    g.VolumeFade = 0.55f;
    VELK_Set[3] = 10;
    g.CompleteTuvet(3, 2);
    EXPECT_EQ(VELK_Set[3], 4);   // the level after the one just finished, even when lower
    EXPECT_EQ(VELK_Set[0], 3);   // the live, faded volume again
    g.CompleteTuvet(25, 5);
    EXPECT_EQ(VELK_Set[3], 26);
}

TEST(Grade, ALevelOutsideTheScoreSlotsKeepsNoGrade) {
    MyGame g;
    g.CompleteTuvet(10000, 3);
    g.CompleteTuvet(-1, 3);
    EXPECT_EQ(VELK_Set[3], 0);
}
