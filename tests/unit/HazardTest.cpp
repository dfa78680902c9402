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

namespace {

// One drawn part of a hazard: the image command and the black bar drawn just before it by
// DrawStick (bar 0: a plain image; -1 a string from y -128 down to it; +1 a rod from it down).
struct Part {
    int slot, frame;
    float x, y, size, rot;
    int bar;
};

struct Moving {
    const char* name;
    int kind;
    float phase, size, speed, rot;
    float phaseAfter;   // column 1 after the update
    std::vector<Part> parts;
    std::vector<Circle> circles;
};

constexpr int Row = 5;                     // object 5: frames n mod 4 = 1, 4 + n mod 3 = 6
constexpr float Slot = 799 + 140 * Row;    // its world x; the camera puts it at screen x 400
constexpr float G = 599 - 108;             // the hanging line of the 799 x 599 screen
float Sin(float deg) { return std::sin(deg * D2R); }
float Cos(float deg) { return std::cos(deg * D2R); }
float Trunc(float v) { return (float)(int)v; }

// The eight kinds at phases where every motion term counts, from the formulas of each kind
// with the row's numbers put in: object 5 at screen x 400, rotation column 30.
std::vector<Moving> MovingCases() {
    std::vector<Moving> out;
    {   // bobber, size 5 (cy 80), speed 5: phase 100 + 4 = 104; h = cos 104 x 80 + 80
        const float p = 104, h = Cos(p) * 80 + 80;
        out.push_back({"bobber", 1, 100, 5, 5, 30, p, {{2, 1, 400, Trunc(G - h), 0.25f, 30, -1}}, {{400, G - h, 64}}});
    }
    {   // bouncer: h = |2 cos 104 x 80|
        const float p = 104, h = std::fabs(2 * Cos(p) * 80);
        out.push_back({"bouncer", 2, 100, 5, 5, 30, p, {{2, 1, 400, Trunc(G - h), 0.25f, 30, -1}}, {{400, G - h, 64}}});
    }
    {   // flail, size 4 (cy 64): pivot at G - 64; link m at lag 5 (4 - m), radius 16 m
        const float p = 104, pivot = G - 64;
        Moving m{"flail", 3, 100, 4, 5, 30, p, {{3, 0, 400, pivot, 0.25f, 0, -1}}, {}};
        for (int k = 1; k <= 4; k++) {
            const float lag = 5.0f * (4 - k), t = p - lag;
            m.parts.push_back({3, 1, 400 + Sin(t) * 16 * k, pivot + Cos(t) * 16 * k, 0.25f, p + 90 - lag, 0});
        }
        const float bx = 400 + Sin(p) * 64, by = pivot + 64 * Cos(p);
        m.parts.push_back({2, 1, Trunc(bx), Trunc(by), 0.25f, 30, -1});
        m.circles = {{bx, by, 64}};
        out.push_back(m);
    }
    {   // pop-up, speed 5: phase 104 of 720; h = sin 104 x 160; the puppet's rod from below
        const float p = 104, h = Sin(p) * 160;
        out.push_back({"pop-up", 4, 100, 8, 5, 1.5f, p, {{3, 6, 400, Trunc(599 - 16 - h), 1, 1.5f, 1}},
                       {{400, 599 - 32 - h, 64}, {368, 599 + 32 - h, 64}, {432, 599 + 32 - h, 64}}});
    }
    {   // pendulum, size 4: swing = sin 104 x 90; link m at a = sin(104 - lag) x 90
        const float p = 104, pivot = G - 64, swing = Sin(p) * 90;
        Moving m{"pendulum", 5, 100, 4, 5, 30, p, {{3, 0, 400, pivot, 0.25f, 0, -1}}, {}};
        for (int k = 1; k <= 4; k++) {
            const float a = Sin(p - 5.0f * (4 - k)) * 90;
            m.parts.push_back({3, 1, 400 + Sin(a) * 16 * k, pivot + Cos(a) * 16 * k, 0.25f, a + 90, 0});
        }
        const float bx = 400 + Sin(swing) * 64, by = pivot + 64 * Cos(swing);
        m.parts.push_back({2, 1, Trunc(bx), Trunc(by), 0.25f, 30, -1});
        m.circles = {{bx, by, 64}};
        out.push_back(m);
    }
    for (float phase : {100.0f, 16.0f}) {   // crusher: d = 320 - (cos p x 700 + 8), at least -60, + 60
        const float p = phase + 4;
        float d = 320 - (Cos(p) * 700 + 8);
        if (d < -60) d = -60;
        d += 60;   // phase 104: 541.3 above the line; phase 20: resting on it (cos 20 > 372 / 700)
        Moving m{phase > 50 ? "crusher raised" : "crusher resting", 6, phase, 3, 5, 30, p, {}, {}};
        for (int k = 0; k < 16; k++) {
            const float y = G - d - 32 * k;
            m.parts.push_back({2, (Row + k) % 4, 400, k == 0 ? Trunc(y) : y, 0.125f, 0, k == 0 ? -1 : 0});
            m.circles.push_back({400, y, 30});
        }
        out.push_back(m);
    }
    {   // wheel, offset 50, speed 4: it rolls 4 x 0.2 + 1 = 1.8 to 48.2 and turns to 30 - 48.2
        const float x = 400 + 48.2f;
        out.push_back({"wheel", 7, 50, 3, 4, 30, 48.2f, {{3, 2, Trunc(x), G - 86, 0.75f, 30 - 48.2f, -1}}, {{x, G - 86, 168}}});
    }
    {   // windmill: phase 100.5; arm a, ring r at t = 90 a - 100.5, 64 r from the hub at G - 192
        const float p = 100.5f;
        Moving m{"windmill", 8, 100, 3, 5, 30, p, {}, {}};
        for (int a = 0; a < 4; a++) {
            for (int r = 1; r <= 3; r++) {
                const float t = 90.0f * a - p, x = 400 + Sin(t) * 64 * r, y = (G - 192) - Cos(t) * 64 * r;
                m.parts.push_back({2, (Row + a + r) % 4, Trunc(x), Trunc(y), 0.15f, p + 10.0f * a * r, -1});
                m.circles.push_back({x, y, 28});
            }
        }
        out.push_back(m);
    }
    return out;
}

// The hazard commands of the last update: images of slots 2 and 3, each with its bar.
std::vector<Part> HazardParts(std::vector<std::pair<float, float>>& bars) {
    std::vector<Part> out;
    for (int c = 0; c < Bufferup; c++) {
        const float* rec = &VELK_Buffer[c * CMD_FLOATS];
        if (rec[9] != (float)CMD_IMAGE || (rec[10] != 2 && rec[10] != 3)) continue;
        const float* bar = c > 0 ? rec - CMD_FLOATS : nullptr;
        int dir = 0;
        if (bar && bar[9] == (float)CMD_RECT && bar[1] == 0 && bar[2] == 0 && bar[3] == 0 && bar[13] == 1) {
            dir = bar[12] == -128 ? -1 : 1;
            bars.push_back({bar[11], bar[12] + bar[14]});   // left edge, lower end
        } else {
            bars.push_back({0, 0});
        }
        out.push_back({(int)rec[10], (int)rec[13], rec[11], rec[12], rec[4], rec[6], dir});
    }
    return out;
}

}  // namespace

// Every part, bar and hit circle of each kind at a phase where its motion moves it.
TEST(Hazard, EveryPartAndCircleOfEachKindWhileItMoves) {
    for (const Moving& k : MovingCases()) {
        MyGame& g = Start(1);
        ASSERT_GE(plr[71], (float)Row);
        ClearCourse();
        float* row = &grid[Row * 10];
        row[0] = (float)k.kind;
        row[1] = k.phase;
        row[2] = k.size;
        row[3] = k.speed;
        row[5] = k.rot;
        row[9] = 0;
        VELK_DebugMode = 1;
        StandAt(Slot - 400 - 2000);
        Camera(Slot - 400);
        HL_Step(1);
        ASSERT_EQ(g.CurtainTrigger, 0) << k.name;
        EXPECT_NEAR(row[1], k.phaseAfter, 1e-3) << k.name;
        std::vector<std::pair<float, float>> bars;
        const std::vector<Part> got = HazardParts(bars);
        ASSERT_EQ(got.size(), k.parts.size()) << k.name;
        for (size_t i = 0; i < got.size(); i++) {
            const Part &a = got[i], &e = k.parts[i];
            EXPECT_EQ(a.slot, e.slot) << k.name << " part " << i;
            EXPECT_EQ(a.frame, e.frame) << k.name << " part " << i;
            EXPECT_NEAR(a.x, e.x, 2e-3) << k.name << " part " << i;
            EXPECT_NEAR(a.y, e.y, 2e-3) << k.name << " part " << i;
            EXPECT_FLOAT_EQ(a.size, e.size) << k.name << " part " << i;
            const float rot = k.kind == 4 ? row[5] : e.rot;   // the pop-up shows its trembling rotation
            EXPECT_NEAR(std::remainder(a.rot - rot, 360.0f), 0, 2e-3) << k.name << " part " << i;
            EXPECT_EQ(a.bar, e.bar) << k.name << " part " << i;
            if (e.bar != 0) {   // 1 wide, centred on the image, from above down to it or from it down
                EXPECT_EQ(bars[i].first, e.x - 0.5f) << k.name << " part " << i;
                EXPECT_EQ(bars[i].second, e.bar < 0 ? e.y : e.y + 599 + 128) << k.name << " part " << i;
            }
        }
        const std::vector<Circle> circles = Circles();
        ASSERT_EQ(circles.size(), k.circles.size()) << k.name;
        for (size_t i = 0; i < circles.size(); i++) {
            EXPECT_NEAR(circles[i].x, k.circles[i].x, 2e-3) << k.name << " circle " << i;
            EXPECT_NEAR(circles[i].y, k.circles[i].y, 2e-3) << k.name << " circle " << i;
            EXPECT_EQ(circles[i].d, k.circles[i].d) << k.name << " circle " << i;
        }
    }
}

// The pop-up trembles: a rotation outside -2 .. 2 is replaced at once, and from then on it
// stays within 2 degrees of upright but does not stand still; its puppet shows the rotation.
TEST(Hazard, PopUpTremblesWithinTwoDegrees) {
    Start(1);
    ClearCourse();
    float* row = &grid[Row * 10];
    row[0] = 4;
    row[1] = 300;   // down in the floor, so no sound
    row[2] = 8;
    row[3] = 0;
    row[5] = 30;
    std::vector<float> seen;
    for (int u = 0; u < 200; u++) {
        StandAt(Slot - 400 - 2000);
        Camera(Slot - 400);
        HL_Step(1);
        ASSERT_GE(row[5], -2.0f) << u;
        ASSERT_LE(row[5], 2.0f) << u;
        const std::vector<const float*> puppet = Images(3, 6);
        ASSERT_EQ(puppet.size(), 1u);
        EXPECT_EQ(puppet[0][6], row[5]) << u;
        if (seen.empty() || seen.back() != row[5]) seen.push_back(row[5]);
    }
    // A new value on about one update in five: far more than a few changes in 200 updates.
    EXPECT_GT(seen.size(), 15u);
    EXPECT_LT(seen.size(), 80u);
}
