// The world theme table: sky and ground colours and names, the default row, the alpha kept.
#include <gtest/gtest.h>
#include "MyGame.h"

namespace {

// A world and a layer (1 for sky, 2 for ground) with the red, green and blue LevInk should leave
// in the draw style.
struct InkCase {
    int world, layer;
    float r, g, b;
};

// Draw style entries 1 to 3 hold the colour; entry 0 holds the alpha, which the last test checks.
void ExpectColour(float r, float g, float b) {
    EXPECT_EQ(VELK_DrawStyle[1], r);
    EXPECT_EQ(VELK_DrawStyle[2], g);
    EXPECT_EQ(VELK_DrawStyle[3], b);
}

}  // namespace

TEST(Theme, SkyAndGroundColoursByWorld) {
    // Worlds 0, 21 and -5 all fall back to one default row: sky 0, 130, 200 and ground 0, 140, 0;
    // some worlds share colours, such as the ground of 5 and 10.
    const InkCase cases[] = {
        {1, 1, 50, 120, 255},  {1, 2, 40, 250, 40},   {2, 1, 0, 40, 80},     {3, 2, 140, 10, 10},
        {4, 1, 60, 120, 180},  {5, 2, 220, 220, 80},  {7, 1, 140, 180, 240}, {8, 2, 20, 35, 50},
        {10, 2, 220, 220, 80}, {12, 1, 140, 180, 240}, {13, 1, 240, 80, 40}, {14, 2, 40, 40, 180},
        {16, 2, 100, 100, 20}, {17, 1, 80, 120, 180}, {19, 2, 200, 0, 0},    {20, 1, 0, 0, 0},
        {20, 2, 200, 200, 200}, {0, 1, 0, 130, 200},  {21, 1, 0, 130, 200},  {21, 2, 0, 140, 0},
        {-5, 2, 0, 140, 0},
    };
    MyGame g;
    for (const InkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " layer " << c.layer);
        // Resetting before each call means a colour left by the previous case cannot make this one
        // pass.
        ResetDraw();
        g.LevInk(c.world, c.layer);
        ExpectColour(c.r, c.g, c.b);
    }
}

TEST(Theme, SkyNamesTheWorldGroundDoesNot) {
    const struct { int world; const char* name; } names[] = {
        {1, "Tuvet in a Field"},    {2, "Nighttime Tuveting"},   {3, "Volcano Tuvet"},
        {4, "Tuvet On Ice"},        {5, "Tuvet at the Beach"},   {6, "Woodland Tuvet"},
        {7, "Reddish Tuvet"},       {8, "Moonlit Tuvet"},        {9, "Tuvet of Purple"},
        {10, "Tuvet Entombed"},     {11, "A Starry Tuvet"},      {12, "Tuvet's Blues"},
        {13, "Sunset Tuvet"},       {14, "Arctic Tuvet"},        {15, "Tuvet of the Forest"},
        {16, "Pyramid Tuvet"},      {17, "Pharaoh Tuvet"},       {18, "Tuvet in the Morning"},
        {19, "In Red We Tuvet"},    {20, "Tuvet in Space"},
    };
    MyGame g;
    for (const auto& n : names) {
        g.LevInk(n.world, 1);
        EXPECT_EQ(g.WorldName, String(n.name));
        // The ground call uses a different world (n.world % 20 + 1, so 20 wraps to 1), which would
        // show any rename by layer 2.
        g.LevInk(n.world % 20 + 1, 2);
        EXPECT_EQ(g.WorldName, String(n.name)) << "the ground layer renamed the world";
    }
    g.LevInk(21, 1);
    g.LevInk(0, 1);
    // After the loop's last pass set world 20, worlds 21 and 0 on the sky layer leave the name as
    // "Tuvet in Space".
    EXPECT_EQ(g.WorldName, String("Tuvet in Space"));
}

TEST(Theme, KeepsTheAlphaAndDrawsNothing) {
    MyGame g;
    Sprtup = 0;
    ResetDraw();
    // LevInk must change only the colour: the alpha set here stays in entry 0, and Sprtup stays 0,
    // so no command is added.
    Alpha(0.5f);
    g.LevInk(6, 1);
    EXPECT_EQ(VELK_DrawStyle[0], 0.5f);
    g.LevInk(21, 2);
    EXPECT_EQ(VELK_DrawStyle[0], 0.5f);
    EXPECT_EQ(Sprtup, 0);
}
