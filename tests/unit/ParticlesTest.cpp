// The particle pool: free slots draw nothing, live ones move, fade, draw and free themselves.
#include <gtest/gtest.h>
#include "Headless.h"
#include "Velk.h"

namespace {
// Exercises the particle pool: each slot is ten floats in `part`, where `Spawn` writes kind,
// position, velocity and life into a zeroed slot, and `Fresh` gives a reset pool, a camera at the
// origin, an 800 x 600 screen and 16-wide images in slots 70 to 72. Each test then calls
// `DoParticles`, which moves, fades and draws live slots. The tests check the draw records in
// `VELK_Draw` and the count in `Sprtup`, then read the slot's own fields to see how it moved or
// faded.
float* Spawn(int n, int kind, float x, float y, float vx, float vy, float life) {
    float* p = &part[n * 10];
    std::fill(p, p + 10, 0.0f);
    p[0] = (float)kind;
    p[1] = x;
    p[2] = y;
    p[3] = vx;
    p[4] = vy;
    p[7] = life;
    return p;
}

void Fresh() {
    HL_Reset();
    ResetParticles();
    scrx = scry = 0;
    jscrw = 800;
    jscrh = 600;
    Sprtup = 0;
    for (int slot = 70; slot <= 72; slot++) VELK_ImgD[slot] = 16;   // as the loading screen leaves them
}
}  // namespace

TEST(Particles, FreePoolDrawsNothing) {
    Fresh();
    // After the reset, slot 0's kind field is 0, so the slot is free and its field 5 is never
    // read.
    part[5] = 99;   // a free slot's other fields do not matter
    DoParticles();
    EXPECT_EQ(Sprtup, 0);
    EXPECT_EQ(VELK_DrawStyle[0], 1.0f);
}

// The first case of the kinds test fades a spark from 0.5 to 0.485, so 0.015 per update; a life of
// 1 lasts 1 / 0.015 = 66.7, so 67 updates.
TEST(Particles, SparkLivesSixtySevenUpdates) {
    Fresh();
    float* p = Spawn(17, PART_SPARK, 400, 300, 1, 0, 1);
    p[5] = 350;
    p[6] = 20;
    p[9] = 4;
    int drawn = 0;
    // The loop ends on the update whose fade sets the kind to 0.
    for (int u = 0; u < 100 && p[0] > 0; u++) {
        Sprtup = 0;
        SetCol(0, 0, 0, 1);
        DoParticles();
        ASSERT_EQ(Sprtup, 1);
        const float* r = VELK_Draw;
        if (u == 0) {
            EXPECT_EQ(r[10], 71);               // spark image
            EXPECT_EQ(r[13], 17 % 16);          // frame by slot
            EXPECT_EQ(r[11], 401);              // drawn after the move
            EXPECT_EQ(r[4], 0.3f);
            EXPECT_EQ(r[6], 10);                // (350 + 20) mod 360
            EXPECT_EQ(r[0], 1.0f);              // alpha = life before the fade
            EXPECT_FLOAT_EQ(r[1], 25.5f);       // ink 4: green
            EXPECT_EQ(r[2], 255);
        }
        drawn++;
    }
    EXPECT_EQ(drawn, 67);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[7], 0);
    EXPECT_EQ(VELK_DrawStyle[4], 1.0f);         // the style is reset afterwards
}

TEST(Particles, NumberRisesEverFasterUpToItsLimit) {
    Fresh();
    VELK_Font = 99;
    VELK_ImgD[99] = 128;
    float* p = Spawn(0, PART_NUMBER, 400, 300, 0, 0, 1);
    p[8] = 42;
    DoParticles();
    EXPECT_EQ(p[2], 300);          // no movement in the first update
    EXPECT_EQ(Sprtup, 2);          // two digits as text
    EXPECT_EQ(VELK_Draw[13], '4' - 32);
    EXPECT_FLOAT_EQ(p[4], -0.02f);
    DoParticles();
    EXPECT_FLOAT_EQ(p[2], 299.98f);
    for (int i = 0; i < 30; i++) DoParticles();
    // The climb speed stops growing at -0.35.
    EXPECT_EQ(p[4], -0.35f);
}

TEST(Particles, BouncingParticleKicksUpAtItsFloor) {
    Fresh();
    SeedRnd(3);
    float* p = Spawn(2, PART_BOUNCING, 100, 100, 1, 2, 1);
    p[8] = 101;
    // Start y 100 plus vy 2 gives 102, past the floor held in field 8.
    DoParticles();                 // y 102 passes the floor at 101
    EXPECT_LE(p[4], -2.5f);
    EXPECT_GE(p[4], -4.0f);
    EXPECT_LT(p[3], 1.0f);
    EXPECT_GE(p[3], 0.985f);
}

TEST(Particles, KindsTakeTheirImageSizeAndFade) {
    struct Case {
        int kind;
        int image;
        float size, lifeAfter;
    };
    // The life drops from 0.5 by 0.02 for smoke, 0.01 for slow smoke and 0.015 for sparks. Kind 7
    // falls back to image 70 at size 1.
    const Case cases[] = {
        {PART_SMOKE, 72, 3, 0.48f},      {PART_SLOWSMOKE, 72, 3, 0.49f}, {PART_FALLING, 70, 0.3f, 0.48f},
        {PART_BOUNCING, 70, 0.3f, 0.48f}, {PART_SPARK, 71, 0.3f, 0.485f}, {PART_SLOWSPARK, 71, 0.5f, 0.485f},
        {7, 70, 1, 0.48f},
    };
    for (const Case& c : cases) {
        Fresh();
        float* p = Spawn(3, c.kind, 400, 300, 0, 0, 0.5f);
        // Field 8 at 1000 keeps the bouncing kind's floor out of reach.
        p[8] = 1000;
        DoParticles();
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        ASSERT_EQ(Sprtup, 1);
        EXPECT_EQ(VELK_Draw[10], c.image);
        EXPECT_FLOAT_EQ(VELK_Draw[4], c.size);
        EXPECT_FLOAT_EQ(VELK_Draw[0], 0.5f);
        EXPECT_FLOAT_EQ(p[7], c.lifeAfter);
    }
}

TEST(Particles, LeavingTheScreenFreesAfterOneDraw) {
    struct Case {
        float x, y;
        bool kept;
    };
    // The margin is 128 past each screen edge. A particle at -129, 729 or 929 is drawn once and
    // then freed.
    const Case cases[] = {{-129, 300, false}, {-128, 300, true}, {400, 729, false}, {929, 300, false}, {400, -129, false}};
    for (const Case& c : cases) {
        Fresh();
        float* p = Spawn(9, PART_SPARK, c.x, c.y, 0, 0, 1);
        DoParticles();
        EXPECT_EQ(Sprtup, 1);
        EXPECT_EQ(p[0] > 0, c.kept) << c.x << ", " << c.y;
    }
}

TEST(Particles, ResetFreesEverySlotAndNothingBeyond) {
    // Slots past the reset's range must keep the 3.0 fill, while the slot starting at 2500 has
    // only its kind cleared.
    std::fill(part, part + 2600, 3.0f);
    ResetParticles();
    for (int n = 0; n < PARTICLES; n++) EXPECT_EQ(part[n * 10], 0);
    EXPECT_EQ(part[2500], 0);
    EXPECT_EQ(part[2501], 3);
}
