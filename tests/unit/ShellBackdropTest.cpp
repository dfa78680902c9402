// The tiled backdrop of the options, name-entry and credits screens: all three drift alike,
// gliding by the fraction of each 64 ms rather than stepping.
#include "ShellFixture.h"

using namespace shell;

namespace {

struct Screen {
    const char* name;
    int (*draw)(int lit);
};

// Where the screen draws its first tile (column -1, row 0) at clock time ms.
std::pair<float, float> FirstTile(const Screen& screen, int ms) {
    HL_SetTime(ms);
    Sprtup = 0;
    screen.draw(0);
    for (const Cmd& c : Recorded()) {
        if (c.kind == CMD_IMAGE && c.image == 81) return {c.x, c.y};
    }
    ADD_FAILURE() << screen.name << " drew no tile";
    return {0, 0};
}

}  // namespace

TEST(ShellBackdrop, TheThreeScreensGlideTheSameWay) {
    Loaded();
    const Screen screens[] = {{"options", Options}, {"name entry", EnterName}, {"credits", Credits}};
    struct Case {
        int ms;
        float drift;
    } cases[] = {
        {0, 0},
        {32, 0.5f},                  // half of the first 64 ms: the grid has moved half a unit
        {100, 1.5625f},
        {64 * 64 - 16, 63.75f},      // just short of a whole tile
        {64 * 64, 0},                // one tile after 4096 ms, back where it began
        {3 * 4096 + 1000, 15.625f},
    };
    for (const Screen& s : screens) {
        for (const Case& c : cases) {
            const auto [x, y] = FirstTile(s, c.ms);
            EXPECT_FLOAT_EQ(x, -64 + c.drift) << s.name << " at " << c.ms << " ms";
            EXPECT_FLOAT_EQ(y, -c.drift) << s.name << " at " << c.ms << " ms";
        }
    }
}
