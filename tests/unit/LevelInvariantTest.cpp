// Properties every one of the 100 generated levels keeps, and the generator's side effects:
// art packs, the curtain hold after a finished level, and the saved progress slots.
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "Headless.h"
#include "MyGame.h"

namespace {

// Picks the level and runs the generator, which fills grid, plr and astar for it.
void Build(MyGame& g, int lev) {
    g.LevIDT = lev;
    g.GetLev();
}

// Five levels per world: levels 1 to 5 are world 1, levels 96 to 100 are world 20.
int WorldOf(int lev) { return (lev - 1) / 5 + 1; }

// The highest kind each world may place. Index 0 is unused. World 14 drops back to 2.
int TopMatchOf(int world) {
    const int table[21] = {0, 2, 3, 4, 2, 5, 6, 7, 8, 8, 8, 8, 8, 8, 2, 8, 8, 8, 8, 8, 8};
    return table[world];
}

// Everything the generator lays out for the current level, for comparisons.
std::vector<float> Layout() {
    std::vector<float> v;
    // Rows 0 to 50, with columns 1, 2, 3 and 5 only for non-empty rows, so leftovers in an empty
    // row's other columns are not compared.
    for (int n = 0; n <= 50; n++) {
        v.push_back(grid[n * 10]);
        if (grid[n * 10] != 0)
            for (int c : {1, 2, 3, 5}) v.push_back(grid[n * 10 + c]);
    }
    for (int c : {11, 12, 18, 19, 71}) v.push_back(plr[c]);
    for (int i = 0; i < 310; i++) v.push_back(astar[i]);
    return v;
}

class AllLevels : public ::testing::Test {
protected:
    // Each test starts from an 800 × 600 screen and a flushed game.
    void SetUp() override {
        jscrw = 800;
        jscrh = 600;
        FlushGame(1, 1, 1);
    }
    MyGame g;
};

}  // namespace

TEST_F(AllLevels, KindsStayWithinTheirWorld) {
    for (int lev = 1; lev <= 100; lev++) {
        Build(g, lev);
        const int world = WorldOf(lev);
        // Kind 7 is allowed only in worlds 7 to 13 and from 15 on; kind 8 only in worlds 8 to 13
        // and from 15 on. plr[19] must hold the world number.
        const bool wheels = (world >= 7 && world <= 13) || world >= 15;
        const bool windmills = (world >= 8 && world <= 13) || world >= 15;
        EXPECT_EQ(plr[19], (float)world);
        for (int n = 0; n <= 50; n++) {
            const int kind = (int)grid[n * 10];
            EXPECT_GE(kind, 0);
            EXPECT_LE(kind, TopMatchOf(world)) << "level " << lev << " row " << n;
            if (kind == 7) {
                EXPECT_TRUE(wheels) << "level " << lev;
            }
            if (kind == 8) {
                EXPECT_TRUE(windmills) << "level " << lev;
            }
        }
    }
}

TEST_F(AllLevels, AtMostOneWheel) {
    int levelsWithWheel = 0;
    for (int lev = 1; lev <= 100; lev++) {
        Build(g, lev);
        int wheels = 0;
        // A row counts when its kind is 7. More than one such row in a level fails, and none in
        // all 100 levels would also fail.
        for (int n = 0; n <= 50; n++) wheels += grid[n * 10] == 7;
        EXPECT_LE(wheels, 1) << "level " << lev;
        levelsWithWheel += wheels;
    }
    EXPECT_GT(levelsWithWheel, 0);   // the rule is exercised, not vacuous
}

TEST_F(AllLevels, ColumnsHoldTheirRanges) {
    for (int lev = 1; lev <= 100; lev++) {
        Build(g, lev);
        const bool space = WorldOf(lev) == 20;
        for (int n = 0; n <= 50; n++) {
            const float* r = &grid[n * 10];
            if (r[0] == 0) continue;
            SCOPED_TRACE(testing::Message() << "level " << lev << " row " << n);
            EXPECT_EQ(r[1], std::trunc(r[1]));
            EXPECT_GE(r[1], 0);
            // Kinds 3 and 4 take an even size from 8 to 16. Every other kind takes a whole size
            // from 3 to 8. Phases are whole and not negative, and rotations lie in [0, 360).
            if (r[0] == 3 || r[0] == 4) {
                // Flails and pop-ups: an even size of at least 8.
                EXPECT_GE(r[2], 8);
                EXPECT_LE(r[2], 16);
                EXPECT_EQ(std::fmod(r[2], 2.0f), 0.0f);
            } else {
                EXPECT_GE(r[2], 3);
                EXPECT_LE(r[2], 8);
                EXPECT_EQ(r[2], std::trunc(r[2]));
            }
            // The whole-number speed, recovered in world 20 from its 0.4 multiple.
            const float whole = space ? std::round(std::fabs(r[3]) / 0.4f) : std::fabs(r[3]);
            EXPECT_GE(whole, 2);
            EXPECT_LE(whole, 6);
            EXPECT_EQ(std::fabs(r[3]), space ? whole * 0.4f : whole);
            EXPECT_GE(r[5], 0);
            EXPECT_LT(r[5], 360);
        }
    }
}

TEST_F(AllLevels, WorldTwentySpeedsAreSlowed) {
    for (int lev = 96; lev <= 100; lev++) {
        Build(g, lev);
        for (int n = 0; n <= 50; n++) {
            if (grid[n * 10] == 0) continue;
            const float s = std::fabs(grid[n * 10 + 3]);
            bool known = false;
            // Exact float equality with k × 0.4 for k from 2 to 6, so each speed must be one of
            // these five values and nothing near them.
            for (int k = 2; k <= 6; k++) known |= s == (float)k * 0.4f;
            EXPECT_TRUE(known) << "level " << lev << " row " << n << " speed " << grid[n * 10 + 3];
            EXPECT_GE(s, 0.8f);
            EXPECT_LE(s, 2.4f);
        }
    }
}

TEST_F(AllLevels, LastVisitedRowIsEmptyAndNearTheWorldsLength) {
    for (int lev = 1; lev <= 100; lev++) {
        Build(g, lev);
        const int world = WorldOf(lev);
        // The last visited row lies from world + 6 to world + 10 and is whole, and its row is
        // empty. Level 1 allows 7 to 11, and its worked value is 9.
        EXPECT_GE(plr[71], (float)(world + 6)) << "level " << lev;
        EXPECT_LE(plr[71], (float)(world + 10)) << "level " << lev;
        EXPECT_EQ(grid[(int)plr[71] * 10], 0.0f) << "level " << lev;
        EXPECT_EQ(plr[71], std::trunc(plr[71]));
    }
}

TEST_F(AllLevels, FirstTwoLevelsPlaceSingleObjects) {
    for (int lev = 1; lev <= 2; lev++) {
        Build(g, lev);
        for (int n = 1; n <= 50; n++)
            EXPECT_FALSE(grid[n * 10] != 0 && grid[(n - 1) * 10] != 0) << "level " << lev << " row " << n;
    }
}

TEST_F(AllLevels, WindmillsStandAlone) {
    for (int lev = 1; lev <= 100; lev++) {
        Build(g, lev);
        for (int n = 0; n <= 50; n++) {
            // A kind 8 row needs empty rows on both sides; row 0 has no row above it and row 50
            // none below it.
            if (grid[n * 10] != 8) continue;
            if (n > 0) {
                EXPECT_EQ(grid[(n - 1) * 10], 0.0f) << "level " << lev << " row " << n;
            }
            if (n < 50) {
                EXPECT_EQ(grid[(n + 1) * 10], 0.0f) << "level " << lev << " row " << n;
            }
        }
    }
}

TEST_F(AllLevels, SameLayoutWhateverWasDrawnBefore) {
    for (int lev = 1; lev <= 100; lev++) {
        Build(g, lev);
        const std::vector<float> first = Layout();
        // Reseeding and drawing a level-dependent number of random values before rebuilding must
        // not change the layout. The generator therefore does not depend on earlier draws.
        SeedRnd(lev * 977 + 5);
        for (int i = 0; i < lev * 3 + 1; i++) Rnd(0, 1);
        FlushGame(1, 1, 1);   // an empty pool too: only the layout's own columns may matter
        Build(g, lev);
        EXPECT_EQ(Layout(), first) << "level " << lev;
    }
}

TEST_F(AllLevels, ScenerySpreadsAndHidesTheRest) {
    // Rows 0 to 100 are pre-filled with 5 so that rows the generator leaves behind can be spotted.
    for (int n = 0; n <= 100; n++) astar[n * 10] = 5;
    Build(g, 7);
    for (int n = 0; n <= 30; n++) {
        const float* r = &astar[n * 10];
        EXPECT_GE(r[0], 9);
        EXPECT_LE(r[0], 16);
        EXPECT_GE(r[1], -256);
        EXPECT_LT(r[1], 800 + 256);
        EXPECT_GE(r[2], 0);
        EXPECT_LT(r[2], 600 - 128);
        // Rows 0 to 30 get a value from 9 to 16, an x from -256 up to 1056, a y from 0 up to 472,
        // and (n + 45) / 90 computed in double and rounded once to float. Row 0 gives 45 / 90 =
        // 0.5.
        EXPECT_EQ(r[3], (float)((double)(n + 45) / 90.0)) << n;
    }
    // Rounded once: rounding n / 90 first and then the sum is one unit off for these two.
    EXPECT_EQ(astar[26 * 10 + 3], 0x1.93e93ep-1f);   // 71 / 90
    EXPECT_EQ(astar[30 * 10 + 3], 0x1.aaaaaap-1f);   // 75 / 90
    EXPECT_EQ(astar[0 * 10 + 3], 0.5f);
    // Every row from 31 to 100 must be cleared.
    for (int n = 31; n <= 100; n++) EXPECT_EQ(astar[n * 10], 0.0f);
    EXPECT_GE(plr[18], 400);
    // plr[18] is at least 400 and below half of plr[71] × 140 + 1600.
    EXPECT_LT(plr[18], (plr[71] * 140 + 1600) * 0.5f);
}

TEST_F(AllLevels, OutsideOneToHundredNothingIsBuilt) {
    // Levels outside 1 to 100 must leave the marker values in plr[71] and grid[0] in place.
    for (int lev : {0, -3, 101}) {
        plr[71] = 42;
        grid[0] = 6;
        Build(g, lev);
        EXPECT_EQ(plr[71], 42.0f);
        EXPECT_EQ(grid[0], 6.0f);
    }
}

TEST(LevelSideEffects, CurtainHoldOnlyAfterAWonOrSkippedLevel) {
    // Triggers 1 and 3 set the hold in plr[26] to 60. Triggers 0 and 2 leave the 7 in place. Every
    // case resets the trigger to 0.
    struct Case { int trigger; float hold; } cases[] = {{0, 7}, {1, 60}, {2, 7}, {3, 60}};
    for (const Case& c : cases) {
        MyGame g;
        plr[26] = 7;
        g.CurtainTrigger = c.trigger;
        g.LevIDT = 4;
        g.GetLev();
        EXPECT_EQ(plr[26], c.hold) << "trigger " << c.trigger;
        EXPECT_EQ(g.CurtainTrigger, 0);
    }
}

TEST(LevelSideEffects, ResetsTheCreatureAndKeepsTheLiveVolume) {
    MyGame g;
    plr[1] = 300;
    plr[2] = -40;
    plr[4] = 5;
    plr[7] = -3;
    kdis[0] = 0;
    g.VolumeSet = 7;
    g.VolumeFade = 0.55f;
    g.LevIDT = 12;
    g.GetLev();
    // Building level 12 zeroes plr[1], plr[2] and plr[4], sets plr[7] to 8 and kdis[0] to 1, and
    // stores 12 in VELK_Set[3]. VELK_Set[0] ends at Int(7 × 0.55) = Int(3.85) = 3.
    EXPECT_EQ(plr[1], 0.0f);
    EXPECT_EQ(plr[2], 0.0f);
    EXPECT_EQ(plr[4], 0.0f);
    EXPECT_EQ(plr[7], 8.0f);
    EXPECT_EQ(kdis[0], 1);
    EXPECT_EQ(VELK_Set[3], 12);
    EXPECT_EQ(VELK_Set[0], 3);   // Int(7 x 0.55) again after the save
}

// An image that stands in a slot until a loader replaces it: a missing data folder makes
// every load leave its slot empty, so a slot that turns empty was loaded.
TEST(LevelSideEffects, ArtPacksReloadOnlyWhenTheWorldWantsAnother) {
    // Before each step the marker goes into slots 5 and 6, so a slot found empty afterwards shows
    // that a load ran for it. The pack numbers in PackLoadA and PackLoadB follow the world of each
    // step.
    I_SetDataFolder("/nonexistent-driftmoor-data");
    static Image marker;
    MyGame g;
    g.PackLoadA = 1;
    g.PackLoadB = 1;
    struct Step { int lev; bool smallLoads, largeLoads; int packA, packB; } steps[] = {
        {1, false, false, 1, 1},   // world 1: the packs of the loading screen
        {21, false, false, 1, 1},  // world 5 uses the same packs
        {11, true, false, 3, 0},   // world 3: no large pack, slot 6 keeps its image
        {26, true, true, 6, 1},    // world 6 wants large pack 1 again
        {31, true, false, 1, 1},
        {36, true, true, 2, 2},
        {41, true, false, 1, 2},
    };
    for (const Step& s : steps) {
        VELK_Img[5] = &marker;
        VELK_Img[6] = &marker;
        g.LevIDT = s.lev;
        g.GetLev();
        EXPECT_EQ(VELK_Img[5] == nullptr, s.smallLoads) << "level " << s.lev;
        EXPECT_EQ(VELK_Img[6] == nullptr, s.largeLoads) << "level " << s.lev;
        EXPECT_EQ(g.PackLoadA, s.packA);
        EXPECT_EQ(g.PackLoadB, s.packB);
    }
    // The size entries hold the values last set for slots 5 and 6 even though both images stay
    // empty.
    EXPECT_EQ(VELK_ImgD[5], 16);
    EXPECT_EQ(VELK_ImgW[5], 256.0f);
    EXPECT_EQ(VELK_ImgD[6], 4);
    EXPECT_EQ(VELK_ImgW[6], 512.0f);
    // Clears the slots so the static marker is not left in the image table for later tests.
    VELK_Img[5] = VELK_Img[6] = nullptr;
}
