// A still picture is drawn once. The real game in the real loop, resting on its main menu,
// draws and swaps no new frames and its frame-rate line says so; a key press, the window
// uncovered by another, a new size and full screen are each on screen in the next frame.
// Time is counted in the game's own updates, never on the clock; screenshots of the window
// as the X server shows it are kept in the build folder.
#include <unistd.h>
#include "Cover.h"
#include "XvfbSupport.h"
#include "MyGame.h"

namespace {

constexpr int RestUpdates = 60;     // a menu this long without a new frame is at rest
constexpr int StillUpdates = 300;   // five seconds of the game's time
constexpr int GiveUpUpdates = 1200; // for any one step: the test fails rather than hangs

std::string Id() { return std::to_string(I_WindowId()); }

WindowShot Shot(const char* name) {
    WindowShot s = ShootWindow(Id(), std::string(DRIFTMOOR_DATA) + "/../" + name);
    EXPECT_FALSE(s.rgb.empty()) << name;
    return s;
}

// Pixels that differ by more than a rounding between two shots of one size; -1 when unequal in size.
int Differing(const WindowShot& a, const WindowShot& b) {
    if (a.rgb.empty() || a.w != b.w || a.h != b.h || a.rgb.size() != b.rgb.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.h; y++)
        for (int x = 0; x < a.w; x++) n += Near(a.At(x, y), b.At(x, y), 2) ? 0 : 1;
    return n;
}

bool Magenta(const Rgb& p) { return p.r > 240 && p.g < 16 && p.b > 240; }

enum Step { LOADING, SETTLING, STILL, KEY, COVERED, RESIZED, FULL, DONE };
const char* const StepNames[] = {"loading", "settling", "still", "key", "covered", "resized", "full", "done"};

// The game with a script of checks run from its own updates and renders.
class StillGame : public MyGame {
public:
    Step step = LOADING;
    int updates = 0, stepStart = 0;
    long framesAtRest = -1, framesAfterStill = -1, skippedRendersStill = 0;
    int rendersStill = 0;
    float renderRateAtRest = -1;
    int menuAtRest = -1, menuAfterKey = -1;
    long framesAtChange = -1, framesAfterChange = -1;   // key press
    int magentaCovered = -1, magentaUncovered = -1, differingUncovered = -1;
    long framesAtUncover = -1;
    int resizeDrawn = -1, fullDrawn = -1;
    int fullW = 0, fullH = 0;
    int stuckAt = -1;                                   // the step given up on
    WindowShot rest, afterKey, uncovered, resized, full;

    int OnUpdate() override {
        MyGame::OnUpdate();
        updates++;
        if (step != DONE && updates - stepStart > GiveUpUpdates) Finish(true);
        switch (step) {
        case LOADING:
            if (VELK_Loader == 0 && VELK_GameMode == 0) Next(SETTLING);
            break;
        case SETTLING:
            // At rest once RestUpdates updates in a row brought no new frame.
            if (I_FramesShown() != lastFrames) {
                lastFrames = I_FramesShown();
                restSince = updates;
            } else if (updates - restSince >= RestUpdates) {
                framesAtRest = I_FramesShown();
                rendersAtRest = renders;
                Next(STILL);
            }
            break;
        case STILL:
            if (updates - stepStart == StillUpdates) {
                framesAfterStill = I_FramesShown();
                rendersStill = renders - rendersAtRest;
                renderRateAtRest = VELK_Data[2];
                menuAtRest = VELK_MenuPos[1];
                rest = Shot("screenshot-still-rest.png");
                Shell("xdotool key --window " + Id() + " Down");
                Next(KEY);
            }
            break;
        case KEY:
            if (framesAtChange < 0 && VELK_MenuPos[1] != menuAtRest) {
                // The menu draws before it reads the keys: the next update draws the move.
                menuAfterKey = VELK_MenuPos[1];
                framesAtChange = I_FramesShown();
                changeUpdate = updates;
            } else if (framesAtChange >= 0 && renderedAfterChange) {
                // The render after the update that drew the moved cursor has been swapped.
                framesAfterChange = I_FramesShown();
                afterKey = Shot("screenshot-still-key.png");
                CoverAndUncover();
            }
            break;
        case COVERED:
            if (I_FramesShown() > framesAtUncover) {
                uncovered = Shot("screenshot-still-uncovered.png");
                magentaUncovered = uncovered.rgb.empty() ? -1 : uncovered.Count(0, 0, uncovered.w, uncovered.h, Magenta);
                differingUncovered = Differing(afterKey, uncovered);
                Shell("xdotool windowsize " + Id() + " 800 600");
                widthBefore = DeviceWidth();
                Next(RESIZED);
            }
            break;
        case RESIZED:
            if (resizeDrawn >= 0) {
                resized = Shot("screenshot-still-resized.png");
                Shell("xdotool key --window " + Id() + " F11");
                widthBefore = DeviceWidth();
                Next(FULL);
            }
            break;
        case FULL:
            if (fullDrawn >= 0) {
                full = Shot("screenshot-still-full.png");
                Finish(false);
            }
            break;
        case DONE: break;
        }
        return 0;
    }

    int OnRender() override {
        renders++;
        if (step != DONE && I_Seconds() > deadline) Finish(true);   // a safety net only
        MyGame::OnRender();
        if (step == KEY && framesAtChange >= 0 && updates > changeUpdate) renderedAfterChange = true;
        // The first render at a new size: drawn and swapped in this very pass?
        if ((step == RESIZED || step == FULL) && DeviceWidth() != widthBefore && pendingSize < 0) {
            pendingSize = I_FramesShown();
            widthBefore = DeviceWidth();
            if (step == FULL) {
                fullW = DeviceWidth();
                fullH = DeviceHeight();
            }
        } else if (pendingSize >= 0) {
            (step == RESIZED ? resizeDrawn : fullDrawn) = (int)(I_FramesShown() - pendingSize);
            pendingSize = -1;
        }
        return 0;
    }

private:
    long lastFrames = -1;
    int restSince = 0, rendersAtRest = 0, renders = 0, changeUpdate = 0;
    bool renderedAfterChange = false;
    int widthBefore = 0;
    long pendingSize = -1;
    double deadline = I_Seconds() + 180;

    void Next(Step s) {
        step = s;
        stepStart = updates;
    }
    void Finish(bool late) {
        if (late) stuckAt = step;
        step = DONE;
        EXPECT_TRUE(I_RequestClose((long)getpid()));
    }
    void CoverAndUncover() {
        int x = 0, y = 0, w = 0, h = 0;
        std::string g = Shell("xdotool getwindowgeometry --shell " + Id());
        size_t at = g.find("X=");
        if (at != std::string::npos) std::sscanf(g.c_str() + at, "X=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d", &x, &y, &w, &h);
        CoverWindow* cover = LayCover(x + w / 4, y + h / 4, w / 2, h / 2);
        if (!cover) {
            Finish(true);
            return;
        }
        WindowShot covered = Shot("screenshot-still-covered.png");
        magentaCovered = covered.rgb.empty() ? -1 : covered.Count(0, 0, covered.w, covered.h, Magenta);
        framesAtUncover = I_FramesShown();
        LiftCover(cover);
        Next(COVERED);
    }
};

}  // namespace

TEST(StillScreen, RestingMenuDrawsNothingAndEveryChangeShowsInTheNextFrame) {
    const std::string scratch = MakeScratchFolder();
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    I_SetDataFolder(DRIFTMOOR_DATA);
    ASSERT_TRUE(I_OpenWindow(640, 480));
    I_MoveFocus(true);
    StillGame game;
    TheGame = &game;
    game.New();
    game.OnCreate();
    EXPECT_EQ(I_RunLoop(), 0);
    I_CloseWindow();
    RemoveFolder(scratch);

    ASSERT_EQ(game.stuckAt, -1) << "given up at the step '" << StepNames[game.stuckAt < 0 ? 0 : game.stuckAt]
                                << "' after " << game.updates << " updates";
    // At rest: the loop kept asking for renders, and none was drawn or counted.
    EXPECT_EQ(game.framesAfterStill, game.framesAtRest);
    EXPECT_GT(game.rendersStill, StillUpdates / 4 / 2);
    EXPECT_EQ(game.renderRateAtRest, 0.0f) << "the frame-rate line counts frames really drawn";
    // The key: the cursor moved down and the very next render was drawn and swapped.
    EXPECT_EQ(game.menuAfterKey, game.menuAtRest + 1);
    EXPECT_EQ(game.framesAfterChange, game.framesAtChange + 1);
    EXPECT_GT(Differing(game.rest, game.afterKey), 100) << "the cursor's move is on screen";
    // Covered, then uncovered: the picture is whole again, as it was.
    EXPECT_GT(game.magentaCovered, 10000) << "the cover lay over the game";
    EXPECT_EQ(game.magentaUncovered, 0);
    EXPECT_EQ(game.differingUncovered, 0);
    // A new size and full screen: drawn in the render that first sees them.
    EXPECT_EQ(game.resizeDrawn, 1);
    EXPECT_EQ(game.resized.w, 800);
    EXPECT_EQ(game.fullDrawn, 1);
    EXPECT_EQ(game.fullW, 1280);
    EXPECT_EQ(game.fullH, 1024);
    EXPECT_EQ(game.full.w, 1280);
}

namespace {

// A frame of the platform's own drawing calls: an opaque clear (or one that lets the old
// picture through), a red square and a line.
void DrawFrame(float red = 200, float clearAlpha = 1) {
    SetColor(0, 0, 0);
    SetAlpha(clearAlpha);
    DrawRect(-1, -1, (float)DeviceWidth() + 2, (float)DeviceHeight() + 2);
    SetAlpha(1);
    SetColor(red, 10, 10);
    DrawRect(10, 10, 50, 50);
    DrawLine(0, 100, 300, 120);
}

// Drawn, and the record taken as on screen, as the loop's swap leaves it.
void Show(void (*draw)()) {
    I_BeginRender();
    draw();
    I_EndRender();
    I_FrameSwapped();
}

}  // namespace

TEST(StillScreen, OnlyAnEqualRecordWithNothingElseChangedIsOnScreen) {
    struct Case {
        const char* name;
        void (*before)();   // between the frame on screen and the next one
        void (*draw)();
        bool onScreen;
    };
    const Case cases[] = {
        {"the same calls", [] {}, [] { DrawFrame(); }, true},
        {"a colour that packs to the same bytes", [] {}, [] { DrawFrame(200.2f); }, true},
        {"a colour one step brighter", [] {}, [] { DrawFrame(201); }, false},
        {"the transform moved by a pixel", [] {}, [] {
             Translate(1, 0);
             DrawFrame();
         }, false},
        {"a texture made", [] {
             const uint8_t white[4] = {255, 255, 255, 255};
             I_PlainTexture(1, 1, white);
         }, [] { DrawFrame(); }, false},
        {"the window exposed or resized", [] { I_PictureChanged(); }, [] { DrawFrame(); }, false},
        {"the back buffer swapped from elsewhere", [] { I_SwapAndPoll(); }, [] { DrawFrame(); }, false},
    };
    ASSERT_TRUE(I_OpenWindow(320, 240));
    for (const Case& c : cases) {
        for (int i = 0; i < 2; i++) Show([] { DrawFrame(); });
        c.before();
        I_BeginRender();
        c.draw();
        EXPECT_EQ(I_FrameOnScreen(), c.onScreen) << c.name;
        I_EndRender();
    }
    // A clear below full alpha blends over the buffer's old contents: never taken as shown.
    for (int i = 0; i < 3; i++) Show([] { DrawFrame(200, 0.5f); });
    I_BeginRender();
    DrawFrame(200, 0.5f);
    EXPECT_FALSE(I_FrameOnScreen());
    I_EndRender();
    I_CloseWindow();
}
