// The eight hazards in play: their hit circles (seen through the debug discs) and the exact
// reach at which they start to hit, phases run backwards, the pop-up and crusher sounds,
// the wheel's roll and cut-off, the windmill's fixed turn, and rows of no kind.
#include <cmath>
#include <cstring>
#include "PlayFixture.h"

using namespace play;

namespace {

constexpr float Cam = 399;   // pinned camera: object 0 (world x 799) stands at screen x 400

// The Tuvet standing on the ground at world x `x`, no level end under way.
void StandAt(float x) {
    MyGame& g = *TheGame;
    g.CurtainTrigger = 0;
    plr[17] = 0;
    plr[16] = -256;
    plr[1] = x;
    plr[2] = 0;
    plr[4] = 0.5f;
    plr[7] = 2;
    Camera(Cam);
}

struct Kind {
    int kind;
    float phase, size, speed;
    int count;
    float diameter;
    float x, y;   // the first circle's centre after one update
};

const Kind kinds[] = {
    {1, 180, 5, 0, 1, 64, 400, 491},
    {2, 90, 5, 0, 1, 64, 400, 491},
    {3, 0, 8, 0, 1, 64, 400, 491},
    {4, 90, 8, 0, 3, 64, 400, 407},
    {5, 0, 8, 0, 1, 64, 400, 491},
    {6, 0, 3, 0, 16, 30, 400, 491},
    {7, 50, 3, 3, 1, 168, 400 + 50 - 1.6f, 405},
    {8, 0, 3, 0, 12, 28, 400 + 64 * std::sin(-0.5f * D2R), 491 - 192 - 64 * std::cos(-0.5f * D2R)},
};

}  // namespace

// For every kind: the circles it tests, and the Tuvet walking in from the left is missed
// 0.05 units short of the first circle's reach and hit 0.05 units into it.
TEST(Hazard, HitCirclesAndTheirReach) {
    for (const Kind& k : kinds) {
        MyGame& g = Start(1);
        ASSERT_EQ(jscrh, 599);
        float* row = OnlyObject(k.kind, k.phase, k.size, k.speed, 0);
        VELK_DebugMode = 1;
        float saved[10];
        std::memcpy(saved, row, sizeof saved);
        StandAt(Cam - 2000);
        HL_Step(1);
        ASSERT_EQ(g.CurtainTrigger, 0) << k.kind;
        const std::vector<Circle> circles = Circles();
        ASSERT_EQ((int)circles.size(), k.count) << k.kind;
        for (const Circle& c : circles) EXPECT_EQ(c.d, k.diameter) << k.kind;
        EXPECT_NEAR(circles[0].x, k.x, 1e-3) << k.kind;
        EXPECT_NEAR(circles[0].y, k.y, 1e-3) << k.kind;
        // The front body point, 34 ahead of the centre on the line y = 471, touches first.
        float touch = 1e9f;
        for (const Circle& c : circles) {
            const float r = (c.d + 32) * 0.5f, dy = c.y - 471;
            if (std::fabs(dy) < r) touch = std::min(touch, c.x - std::sqrt(r * r - dy * dy));
        }
        ASSERT_LT(touch, 1e9f) << k.kind;
        for (float delta : {-0.05f, 0.05f}) {
            std::memcpy(row, saved, sizeof saved);
            StandAt(Cam + touch - 34 + delta);
            HL_Step(1);
            EXPECT_NEAR(plr[31], touch + delta, 1e-3) << k.kind;
            EXPECT_EQ(g.CurtainTrigger, delta > 0 ? 2 : 0) << k.kind << " " << delta;
        }
        // After a hit every circle is still tested (and shown); none changes the trigger.
        std::memcpy(row, saved, sizeof saved);
        StandAt(Cam + touch - 34 + 1);
        g.CurtainTrigger = 1;
        HL_Step(1);
        EXPECT_EQ(g.CurtainTrigger, 1) << k.kind;
        EXPECT_EQ((int)Circles().size(), k.count) << k.kind;
    }
}

TEST(Hazard, NegativeSpeedsRunThePhaseBackwards) {
    struct Case {
        int kind;
        float phase, speed;
        int updates;
        float expect;
    } cases[] = {
        {1, 2, -5, 1, -2}, {1, 2, -5, 91, -2}, {2, 2, -5, 90, -358}, {3, 2, -5, 91, -2},
        {5, 2, -5, 91, -2}, {6, 2, -5, 91, -2}, {4, 2, -5, 1, 718}, {4, 2, -5, 181, 718},
        {4, 719, 5, 1, 3}, {1, 358, 5, 1, 2},
    };
    for (const Case& c : cases) {
        Start(1);
        float* row = OnlyObject(c.kind, c.phase, 8, c.speed, 0);
        for (int u = 0; u < c.updates; u++) {
            StandAt(Cam - 2000);
            HL_Step(1);
        }
        EXPECT_EQ(row[1], c.expect) << c.kind << " " << c.phase << " " << c.updates;
    }
}

// The pop-up sounds once per rise, the crusher once per landing, only within one screen
// width of the Tuvet, at a volume falling to 0 at that distance.
TEST(Hazard, SoundsOncePerRiseOrLandingAndOnlyNearby) {
    struct Case {
        int kind, sound;
        float phase, tuvetX;
        int plays;
        float volume;
    } cases[] = {
        {4, 15, 700, 400, 1, 1 - 399.0f / 799}, {4, 15, 700, 1, 1, 1 - 798.0f / 799}, {4, 15, 700, 0, 0, 0},
        {6, 16, 280, 400, 1, 1 - 399.0f / 799}, {6, 16, 280, 1, 1, 1 - 798.0f / 799}, {6, 16, 280, 0, 0, 0},
        {4, 15, 700, 1598, 0, 0}, {6, 16, 280, 1597, 1, 1 - 798.0f / 799},
    };
    for (const Case& c : cases) {
        MyGame& g = Start(1);
        OnlyObject(c.kind, c.phase, 8, 5, 0);
        const float cycle = c.kind == 4 ? 180 : 90;   // updates per cycle at speed 5
        for (int round = 1; round <= 2; round++) {
            HL_ClearAudioCalls();
            for (int u = 0; u < cycle; u++) {
                StandAt(c.tuvetX);
                HL_Step(1);
            }
            ASSERT_EQ(g.CurtainTrigger, 0);
            EXPECT_EQ(Plays(c.sound), c.plays) << c.kind << " at " << c.tuvetX << " round " << round;
            if (c.plays > 0) {
                EXPECT_NEAR(LastVolume(c.sound), c.volume, 1e-5) << c.kind << " at " << c.tuvetX;
            }
        }
    }
}

TEST(Hazard, WheelRollsAtLeastAtSpeed3OnceNearAndIsGoneFarLeft) {
    struct Case {
        float offset, speed;
        int rowNo;
        float after;
        bool shown;
    } cases[] = {
        {50, -4, 0, 50 - (3 * 0.2f + 1), true},     // negative speeds roll at 3
        {50, 1, 0, 50 - (3 * 0.2f + 1), true},
        {50, 6, 0, 50 - (6 * 0.2f + 1), true},
        {50, 3, 8, 50, true},                        // its slot still far beyond the right edge
        {-1598 + 1, 3, 0, -1598 + 1 - (3 * 0.2f + 1), false},
        {-1598 + 2, 3, 0, -1598 + 2 - (3 * 0.2f + 1), true},
    };
    for (const Case& c : cases) {
        MyGame& g = Start(1);
        ClearCourse();
        float* row = &grid[c.rowNo * 10];
        row[0] = 7;
        row[1] = c.offset;
        row[3] = c.speed;
        VELK_DebugMode = 1;
        StandAt(0);
        Camera(0);
        HL_Step(1);
        EXPECT_EQ(row[1], c.after) << c.offset;
        EXPECT_GE(row[3], 3.0f);
        EXPECT_EQ(Circles().size(), c.shown ? 1u : 0u) << c.offset;
        EXPECT_EQ(Images(3, 2).size(), c.shown ? 1u : 0u) << c.offset;
        // Far left, standing right on it hits nothing.
        if (!c.shown) {
            StandAt(row[1] + 799 - 2);
            Camera(0);
            HL_Step(1);
            EXPECT_EQ(g.CurtainTrigger, 0);
        }
    }
}

TEST(Hazard, WindmillTurnsHalfADegreeWhateverItsSpeed) {
    for (float speed : {0.0f, 6.0f, -6.0f, 2.4f}) {
        Start(1);
        float* row = OnlyObject(8, 0, 3, speed, 0);
        StandAt(Cam - 2000);
        HL_Step(1);
        EXPECT_EQ(row[1], 0.5f) << speed;
        for (int u = 1; u < 720; u++) {
            StandAt(Cam - 2000);
            HL_Step(1);
        }
        EXPECT_NEAR(row[1], 0.0f, 1e-3) << speed;
    }
}

TEST(Hazard, RowsOfNoKindDrawNothingHitNothingAndKeepTheirPlace) {
    MyGame& g = Start(1);
    ClearCourse();
    StandAt(Cam - 2000);
    HL_Step(1);
    const float goalX = Images(9)[0][11];
    const float bad[] = {0, 9, -1, 12, 100, 0.5f};
    for (int n = 0; n < 6; n++) {
        grid[n * 10] = bad[n];
        grid[n * 10 + 1] = 90;
        grid[n * 10 + 2] = 8;
        grid[n * 10 + 3] = 5;
    }
    StandAt(Cam - 2000);
    HL_Step(1);
    EXPECT_TRUE(Images(2).empty());
    EXPECT_TRUE(Images(3).empty());
    EXPECT_EQ(Images(9)[0][11], goalX);
    VELK_DebugMode = 1;
    StandAt(Cam - 2000);
    HL_Step(1);
    EXPECT_TRUE(Circles().empty());
    for (int n = 0; n < 6; n++) {
        StandAt(799 + 140 * (float)n);
        HL_Step(1);
        EXPECT_EQ(g.CurtainTrigger, 0) << n;
        EXPECT_EQ(grid[n * 10 + 1], 90.0f) << n;
    }
}
