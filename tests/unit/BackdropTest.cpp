// The stage behind the puppets: the sky as the clear colour, the haze's wrap, the large piece
// of each world, the scenery's drift, wrap and size, and reduced motion.
#include <cmath>
#include "StageFixture.h"

using stage::Images;
using stage::Puppets;

namespace {

// The loaded game with level `lev` built, the camera at scrx and still.
MyGame& InLevel(int lev, float camera = 0) {
    MyGame& g = stage::Loaded();
    g.LevIDT = lev;
    g.GetLev();
    scrx = camera;
    VELK_ScrollX = 0;
    return g;
}

// Scenery records 0..30 parked on screen, standing still and hidden, so a test moves only
// the ones it sets.
void ParkScenery() {
    for (int n = 0; n < 31; n++) {
        astar[n * 10] = 0;
        astar[n * 10 + 1] = 100;
        astar[n * 10 + 2] = 100;
        astar[n * 10 + 3] = 0;
    }
}

}  // namespace

TEST(Backdrop, SkyBecomesTheClearColour) {
    struct Case {
        int world;
        int r, g, b;
        const char* name;
    };
    const Case cases[] = {
        {1, 50, 120, 255, "Tuvet in a Field"}, {13, 240, 80, 40, "Sunset Tuvet"}, {20, 0, 0, 0, "Tuvet in Space"},
        {0, 0, 130, 200, "Tuvet in Space"},    // outside the table: the default sky, the name kept
    };
    MyGame& g = stage::Loaded();
    for (const Case& c : cases) {
        plr[19] = (float)c.world;
        SetCLSCol(1, 2, 3, 0.5f);
        g.Background();
        EXPECT_EQ(VELK_DrawStyle[15], (float)c.r) << "world " << c.world;
        EXPECT_EQ(VELK_DrawStyle[16], (float)c.g) << "world " << c.world;
        EXPECT_EQ(VELK_DrawStyle[17], (float)c.b) << "world " << c.world;
        EXPECT_EQ(VELK_DrawStyle[14], 1.0f);
        EXPECT_EQ(g.WorldName, String(c.name));
    }
}

TEST(Backdrop, HazeTilesItsCycleInThreeCopies) {
    struct Case {
        float offset, camera;
        int still;
        float x[3];   // copies k = -1, 0, 1
    };
    const Case cases[] = {
        {3090, 0, 0, {1042, 3090, -1006}},        // 3090 stays ...
        {3100, 0, 0, {1052, -3044, -996}},        // ... 3100 comes round to -3044
        {3096, 0, 0, {1048, 3096, -1000}},        // the bound itself stays
        {0, 10000, 0, {1096, -3000, -952}},       // a negative remainder below -3096 goes up
        {1029.2281494140625f, 0, 0, {-1018.7718505859375f, 1029.2281494140625f, 3077.2281494140625f}},
        {0, 10000, 1, {240, 2288, -1808}},        // reduced motion: the haze moves with the world
    };
    for (const Case& c : cases) {
        MyGame& g = InLevel(1, c.camera);
        VELK_Set[9] = c.still;
        plr[11] = c.offset;
        plr[12] = -77;
        stage::Fresh();
        g.Background();
        std::vector<stage::Cmd> haze = Images(51);
        ASSERT_EQ(haze.size(), 3u);
        for (int k = 0; k < 3; k++) {
            EXPECT_FLOAT_EQ(haze[k].x, c.x[k]) << "offset " << c.offset << " camera " << c.camera << " copy " << k - 1;
            EXPECT_EQ(haze[k].y, -77);
            EXPECT_EQ(haze[k].frame, 0);
            EXPECT_EQ(haze[k].sx, 2);
            EXPECT_EQ(haze[k].sy, 2);
            EXPECT_EQ(haze[k].alpha, 0.25f);
            EXPECT_EQ(haze[k].r + haze[k].g + haze[k].b, 765.0f);
        }
    }
}

// Every world's large piece and scenery size, from its level built as in play.
TEST(Backdrop, LargePieceAndScenerySizeByWorld) {
    struct Piece {
        int frame, dir;
        int x, y;   // x: -1 for the scrolling place plr[18] - scrx / 2
        float size;
    };
    const std::vector<Piece> none;
    const std::vector<Piece> pack1 = {{0, -1, 600, 64, 0.5f}, {3, 1, -1, 600 - 196, 0.5f}};
    const std::vector<Piece> pack2 = {{0, -1, 600, 64, 0.5f}};
    const std::vector<Piece> world13 = {{0, 1, 600, 600 - 120, 0.5f}};
    const std::vector<Piece> pack3 = {{3, 1, -1, 600 - 256, 1.0f}};
    struct Case {
        int world;
        const std::vector<Piece>* pieces;
        float scenerySize;
    };
    const Case cases[] = {
        {1, &pack1, 0.75f},  {2, &pack2, 0.3f},    {3, &none, 0.75f},   {4, &none, 0.75f},
        {5, &pack1, 0.75f},  {6, &pack1, 0.75f},   {7, &pack1, 0.75f},  {8, &pack2, 0.3f},
        {9, &pack2, 0.75f},  {10, &none, 0.3f},    {11, &pack2, 0.3f},  {12, &pack1, 0.75f},
        {13, &world13, 0.75f}, {14, &none, 0.75f}, {15, &pack2, 0.75f}, {16, &none, 0.3f},
        {17, &pack3, 0.75f}, {18, &pack1, 0.75f},  {19, &pack1, 0.75f}, {20, &none, 0.3f},
    };
    MyGame& g = stage::Loaded();
    for (const Case& c : cases) {
        g.LevIDT = (c.world - 1) * 5 + 1;
        g.GetLev();
        ASSERT_EQ(plr[19], (float)c.world);
        scrx = 333;
        VELK_ScrollX = 0;
        stage::Fresh();
        g.Background();
        std::vector<stage::Puppet> large = Puppets(6);
        ASSERT_EQ(large.size(), c.pieces->size()) << "world " << c.world;
        for (size_t i = 0; i < large.size(); i++) {
            const Piece& want = (*c.pieces)[i];
            const int x = want.x >= 0 ? want.x : (int)(plr[18] - 333 * 0.5f);
            EXPECT_EQ(large[i].image.frame, want.frame) << "world " << c.world;
            EXPECT_EQ(large[i].dir, want.dir) << "world " << c.world;
            EXPECT_EQ(large[i].image.x, (float)x) << "world " << c.world;
            EXPECT_EQ(large[i].image.y, (float)want.y) << "world " << c.world;
            EXPECT_EQ(large[i].image.sx, want.size) << "world " << c.world;
            EXPECT_EQ(large[i].thick, 1);
        }
        std::vector<stage::Puppet> scenery = Puppets(5);
        ASSERT_FALSE(scenery.empty()) << "world " << c.world;
        for (const stage::Puppet& p : scenery) {
            EXPECT_EQ(p.image.sx, c.scenerySize) << "world " << c.world;
            EXPECT_EQ(p.image.rot, 0);
            EXPECT_EQ(p.dir, -1);
            EXPECT_EQ(p.thick, 0.5f);
        }
    }
}

TEST(Backdrop, SceneryDriftsWithItsShareOfTheCameraAndWraps) {
    struct Case {
        float x, step, factor;
        int still;
        float xAfter;
        bool wraps;
    };
    const Case cases[] = {
        {100, 10, 0.5f, 0, 105, false},
        {100, 10, 0.5f, 1, 110, false},         // reduced motion: exactly with the world
        {-250, -6, 1, 0, -256, false},          // at -256 it stays ...
        {-250, -10, 1, 0, -260 + 1312, true},   // ... beyond, it re-enters on the right
        {1050, 6, 1, 0, 1056, false},           // at jscrw + 256 it stays ...
        {1050, 10, 1, 0, 1060 - 1312, true},    // ... beyond, it re-enters on the left
    };
    for (const Case& c : cases) {
        MyGame& g = InLevel(1);
        VELK_Set[9] = c.still;
        ParkScenery();
        float* rec = &astar[7 * 10];
        rec[0] = 12;
        rec[1] = c.x;
        rec[2] = 50;
        rec[3] = c.factor;
        VELK_ScrollX = c.step;
        SeedRnd(4242);
        const float yWant = Rnd(0, 600 - 128);
        const int frameWant = Rand(9, 16);
        SeedRnd(4242);
        g.Background();
        EXPECT_FLOAT_EQ(rec[1], c.xAfter) << "from " << c.x << " step " << c.step;
        EXPECT_EQ(rec[2], c.wraps ? yWant : 50) << "from " << c.x;
        EXPECT_EQ(rec[0], c.wraps ? (float)frameWant : 12) << "from " << c.x;
    }
}

TEST(Backdrop, SceneryShowsFramesEightToFourteenAndHidesSixteen) {
    MyGame& g = InLevel(1);
    ParkScenery();
    const float values[] = {0, 1, 9, 12, 15, 16};
    for (int i = 0; i < 6; i++) {
        astar[i * 10] = values[i];
        astar[i * 10 + 1] = 10.7f + 100 * (float)i;
        astar[i * 10 + 2] = 20.9f;
    }
    stage::Fresh();
    g.Background();
    std::vector<stage::Puppet> shown = Puppets(5);
    ASSERT_EQ(shown.size(), 4u);
    const int frames[] = {0, 8, 11, 14};
    const float xs[] = {110, 210, 310, 410};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(shown[i].image.frame, frames[i]);
        EXPECT_EQ(shown[i].image.x, xs[i]) << "whole units";
        EXPECT_EQ(shown[i].image.y, 20);
    }
}

// Moving the camera as play does: with reduced motion every layer keeps its place relative
// to the level; without it each trails by its own factor.
TEST(Backdrop, ReducedMotionMovesEveryLayerWithTheWorld) {
    for (int still : {1, 0}) {
        MyGame& g = InLevel(2, 0);   // world 1, large pack 1: a scrolling rod piece
        VELK_Set[9] = still;
        for (int n = 0; n < 31; n++) astar[n * 10 + 1] = 300;   // far from either wrap
        aimx = 0;
        float scenery0 = 0, rod0 = 0, haze0 = 0;
        for (int frame = 0; frame < 40; frame++) {
            stage::Fresh();
            g.Background();
            const float sceneryWorld = astar[1] + scrx;   // record 0's place in the world
            const float hazeWorld = Images(51)[1].x + scrx * (still ? 1.0f : 0.3f);
            const float rodWorld = Puppets(6)[1].image.x + scrx * (still ? 1.0f : 0.5f);
            if (frame == 0) {
                scenery0 = sceneryWorld;
                haze0 = hazeWorld;
                rod0 = rodWorld;
            }
            if (still) {
                EXPECT_NEAR(sceneryWorld, scenery0, 0.01f) << "frame " << frame;
            }
            EXPECT_NEAR(hazeWorld, haze0, 0.01f) << "frame " << frame << " still " << still;
            EXPECT_NEAR(rodWorld, rod0, 1.0f) << "frame " << frame << " still " << still;
            // The camera eases toward a point ahead, as the render moves it.
            aimx = 200;
            VELK_ScrollX = (scrx - aimx) / 8;
            scrx -= VELK_ScrollX;
        }
        g.Background();   // the last camera step reaches the scenery too
        EXPECT_GT(scrx, 190);
        const float moved = astar[1] + scrx - scenery0;
        EXPECT_NEAR(moved, still ? 0 : scrx * (1 - astar[3]), 0.01f) << "still " << still;
    }
}
