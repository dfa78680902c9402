// The world theme table: each world's sky and ground colours and its display name.
#include "MyGame.h"

namespace {

struct Theme {
    float sky[3];
    float ground[3];
    const char* name;
};

constexpr Theme THEMES[20] = {
    {{50, 120, 255}, {40, 250, 40}, "Tuvet in a Field"},
    {{0, 40, 80}, {0, 80, 0}, "Nighttime Tuveting"},
    {{80, 60, 60}, {140, 10, 10}, "Volcano Tuvet"},
    {{60, 120, 180}, {40, 160, 200}, "Tuvet On Ice"},
    {{80, 150, 200}, {220, 220, 80}, "Tuvet at the Beach"},
    {{40, 180, 40}, {0, 100, 0}, "Woodland Tuvet"},
    {{140, 180, 240}, {180, 0, 0}, "Reddish Tuvet"},
    {{40, 60, 80}, {20, 35, 50}, "Moonlit Tuvet"},
    {{100, 0, 100}, {180, 0, 180}, "Tuvet of Purple"},
    {{180, 110, 0}, {220, 220, 80}, "Tuvet Entombed"},
    {{0, 0, 80}, {0, 0, 40}, "A Starry Tuvet"},
    {{140, 180, 240}, {0, 0, 180}, "Tuvet's Blues"},
    {{240, 80, 40}, {120, 0, 0}, "Sunset Tuvet"},
    {{80, 180, 180}, {40, 40, 180}, "Arctic Tuvet"},
    {{0, 60, 0}, {0, 30, 0}, "Tuvet of the Forest"},
    {{80, 80, 0}, {100, 100, 20}, "Pyramid Tuvet"},
    {{80, 120, 180}, {200, 200, 40}, "Pharaoh Tuvet"},
    {{100, 100, 180}, {100, 180, 100}, "Tuvet in the Morning"},
    {{80, 0, 0}, {200, 0, 0}, "In Red We Tuvet"},
    {{0, 0, 0}, {200, 200, 200}, "Tuvet in Space"},
};

// Colours of a world number outside 1..20; its name is left as it was.
constexpr float DEFAULT_SKY[3] = {0, 130, 200};
constexpr float DEFAULT_GROUND[3] = {0, 140, 0};

}  // namespace

// Sets the draw colour (keeping the alpha) to a world's sky (layer 1) or ground (layer 2);
// the sky layer also names the world. Any other layer changes nothing.
int MyGame::LevInk(int fTheme, int fLayer) {
    const bool known = fTheme >= 1 && fTheme <= 20;
    const Theme* theme = known ? &THEMES[fTheme - 1] : nullptr;
    if (fLayer == 1) {
        const float* c = known ? theme->sky : DEFAULT_SKY;
        SetCol(c[0], c[1], c[2], KEEP_ALPHA);
        if (known) WorldName = theme->name;
    }
    if (fLayer == 2) {
        const float* c = known ? theme->ground : DEFAULT_GROUND;
        SetCol(c[0], c[1], c[2], KEEP_ALPHA);
    }
    return 0;
}
