// The end-of-game screen: once an end has begun it counts its frames, shuts the curtains,
// slides in two words naming the reason, stops the music, plays the end sound, returns to
// the menu at frame 90 and clears itself after frame 160.
#include "MyGame.h"

namespace {

struct Words {
    const char* first;
    const char* second;
};

Words WordsOf(int reason) {
    switch (reason) {
    case 1: return {"Level", "Complete"};
    case 2: return {"Quit", "Game"};
    case 3: return {"You Got", "Cuddled"};
    case 4: return {"Out Of", "Time"};
    case 5: return {"!Well", "Done!"};
    default: return {"Game", "Over"};
    }
}

}  // namespace

int MyGame::GameOver_Tuvet() {
    ResetDraw();
    float use = (float)VELK_EndofGame;
    VELK_EndofGame += 1;
    const int frame = VELK_EndofGame;
    if (frame > 90) use = (float)(160 - frame);   // after the return to the menu the words leave

    int at = (int)((use - 40) * 32);
    if (at > 0) at = 0;
    int x = (int)(at * 0.5 + 120);
    if (x > 0) x = 0;

    if (frame <= 90) {
        DrawImg(50, (float)(jscrw / 2 + 480 - x), (float)(jscrh / 2), 0);
        DrawImg(50, (float)(jscrw / 2 - 480 + x), (float)(jscrh / 2), 0);
        DrawImg(50, (float)(jscrw / 2), (float)(x - 420), 0);
    }

    ResetDraw();
    SetCol(255, 255, 255, 1);
    SetSize(2, 2);
    float x1 = (float)jscrw * 0.35f, x2 = (float)jscrw * 0.65f;
    if (VELK_Orientation == 1) {
        x1 = (float)jscrw * 0.4f;
        x2 = (float)jscrw * 0.6f;
        SetSize(1.5f, 1.5f);
    }
    const Words words = WordsOf(VELK_EndReason);
    Text(x1, (float)(jscrh / 2 - at - 36), words.first, 1, 1, 0, 0);
    Text(x2, (float)(jscrh / 2 + at + 36), words.second, 1, 1, 0, 0);

    if (frame == 60) {
        StopTune();
        TrackOn = 0;
    }
    if (frame == 70) PlaySFX0(96, 1, 1, 0);
    if (frame == 90) Goto(1, -1);
    if (frame > 160) {
        VELK_EndofGame = 0;
        VELK_EndReason = 0;
    }
    return 0;
}
