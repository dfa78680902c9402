// A still picture is drawn once. The real game in the real loop, resting on its main menu,
// draws and swaps no new frames, yet its frame-rate line counts every render; a key press,
// the window uncovered by another, a new size and full screen are each on screen, whole, in
// the next frame. Time is counted in the game's own updates, never on the clock; screenshots
// of the window as the X server shows it are kept in the build folder.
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

enum Step { LOADING, SETTLING, STILL, LINE, UNLINED, KEY, COVERED, RESIZED, FULL, DONE };
const char* const StepNames[] = {"loading", "settling", "still",   "frame-rate line", "line off",
                                 "key",     "covered",  "resized", "full",            "done"};

// The game with a script of checks run from its own updates and renders.
class StillGame : public MyGame {
public:
    Step step = LOADING;
    int updates = 0, stepStart = 0;
    long framesAtRest = -1, framesAfterStill = -1;
    int rendersStill = 0;
    // F1 on at rest: the line's figures, how often they changed, frames drawn meanwhile.
    float updateFigure = -1, renderFigure = -1;
    int lineChanges = 0;
    long framesLine = -1;
    int menuAtRest = -1, menuAfterKey = -1;
    long framesAtChange = -1, framesAfterChange = -1;   // key press
    int magentaCovered = -1, magentaUncovered = -1, differingUncovered = -1;
    long framesAtUncover = -1;
    int resizeDrawn = -1, fullDrawn = -1;
    int fullW = 0, fullH = 0;
    int stuckAt = -1;                                   // the step given up on
    WindowShot rest, afterKey, uncovered, resized, full;
    WindowShot resizedAfresh, fullAfresh;               // the same lists drawn anew, read back

    int OnUpdate() override {
        MyGame::OnUpdate();
        updates++;
        if (step != DONE && updates - stepStart > GiveUpUpdates) Finish(true);
        switch (step) {
        case LOADING:
            if (VELK_Loader == 0 && VELK_GameMode == 0) Next(SETTLING);
            break;
        case SETTLING:
            if (Resting()) {
                framesAtRest = I_FramesShown();
                rendersAtRest = renders;
                Next(STILL);
            }
            break;
        case STILL:
            if (updates - stepStart == StillUpdates) {
                framesAfterStill = I_FramesShown();
                rendersStill = renders - rendersAtRest;
                menuAtRest = VELK_MenuPos[1];
                rest = Shot("screenshot-still-rest.png");
                Shell("xdotool key --window " + Id() + " F1");
                Next(LINE);
            }
            break;
        case LINE:
            if (VELK_DebugMode != 1) break;
            if (framesAtLine < 0) {
                framesAtLine = I_FramesShown();
                lineSince = updates;
            }
            // The figures this update's list wrote on the line: each change is a new picture.
            if (VELK_Data[1] != shown[0] || VELK_Data[2] != shown[1] || VELK_Data[3] != shown[2]) {
                lineChanges++;
                shown[0] = VELK_Data[1];
                shown[1] = VELK_Data[2];
                shown[2] = VELK_Data[3];
            }
            if (updates - lineSince == StillUpdates) {
                framesLine = I_FramesShown() - framesAtLine;
                updateFigure = VELK_Data[1];
                renderFigure = VELK_Data[2];
                Shell("xdotool key --window " + Id() + " F1");
                Next(UNLINED);
            }
            break;
        case UNLINED:
            if (VELK_DebugMode == 0 && Resting()) {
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
                resizedAfresh = DrawnAfresh();
                Shell("xdotool key --window " + Id() + " F11");
                widthBefore = DeviceWidth();
                Next(FULL);
            }
            break;
        case FULL:
            if (fullDrawn >= 0) {
                full = Shot("screenshot-still-full.png");
                fullAfresh = DrawnAfresh();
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
    long lastFrames = -1, framesAtLine = -1;
    int restSince = 0, rendersAtRest = 0, renders = 0, changeUpdate = 0, lineSince = 0;
    float shown[3] = {-1, -1, -1};
    bool renderedAfterChange = false;
    int widthBefore = 0;
    long pendingSize = -1;
    double deadline = I_Seconds() + 180;

    void Next(Step s) {
        step = s;
        stepStart = updates;
    }
    // At rest once RestUpdates updates in a row brought no new frame.
    bool Resting() {
        if (I_FramesShown() != lastFrames) {
            lastFrames = I_FramesShown();
            restSince = updates;
        }
        return updates - restSince >= RestUpdates;
    }
    // What the game's list should look like at the window's size now: drawn again into the
    // back buffer, not swapped, and read back. The loop's next render still finds its record
    // on screen.
    WindowShot DrawnAfresh() {
        I_BeginRender();
        MyGame::OnRender();
        I_EndRender();
        WindowShot s;
        I_ReadPixels(s.rgb, s.w, s.h);
        return s;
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
    // At rest: the loop kept asking for renders, and none was drawn.
    EXPECT_EQ(game.framesAfterStill, game.framesAtRest);
    EXPECT_GT(game.rendersStill, StillUpdates / 4 / 2);
    // F1 on, still at rest: the line counts every render of the list, drawn or found on screen
    // already, so its render figure keeps near the update figure (the loop renders at least
    // once per four updates); a frame is drawn only when the line's figures change.
    EXPECT_GE(game.renderFigure * 4 + 4, game.updateFigure) << "Render " << game.renderFigure;
    EXPECT_GT(game.renderFigure, 4) << "more renders than the frames a changing line draws";
    EXPECT_GE(game.framesLine, 1) << "the line itself is on screen";
    EXPECT_LE(game.framesLine, game.lineChanges);
    // The key: the cursor moved down and the very next render was drawn and swapped.
    EXPECT_EQ(game.menuAfterKey, game.menuAtRest + 1);
    EXPECT_EQ(game.framesAfterChange, game.framesAtChange + 1);
    EXPECT_GT(Differing(game.rest, game.afterKey), 100) << "the cursor's move is on screen";
    // Covered, then uncovered: the picture is whole again, as it was.
    EXPECT_GT(game.magentaCovered, 10000) << "the cover lay over the game";
    EXPECT_EQ(game.magentaUncovered, 0);
    EXPECT_EQ(game.differingUncovered, 0);
    // A new size and full screen: drawn in the render that first sees them, and the window
    // shows the whole picture at that size, as the list draws it afresh.
    EXPECT_EQ(game.resizeDrawn, 1);
    EXPECT_EQ(game.resized.w, 800);
    EXPECT_EQ(Differing(game.resized, game.resizedAfresh), 0) << "after the resize";
    EXPECT_EQ(game.fullDrawn, 1);
    EXPECT_EQ(game.fullW, 1280);
    EXPECT_EQ(game.fullH, 1024);
    EXPECT_EQ(game.full.w, 1280);
    EXPECT_EQ(Differing(game.full, game.fullAfresh), 0) << "in full screen";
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

// Draws DrawFrame in the real loop until the new window's first events (mapped, exposed,
// focused, sized) are all taken in: RestRenders renders in a row with no frame drawn.
class Settle : public App {
public:
    static constexpr int RestRenders = 30, GiveUpRenders = 3000;
    int renders = 0;
    bool still = false;
    int OnRender() override {
        DrawFrame();
        renders++;
        if (I_FramesShown() != lastFrames) {
            lastFrames = I_FramesShown();
            since = renders;
        } else if (!closing && (renders - since == RestRenders || renders == GiveUpRenders)) {
            still = renders - since == RestRenders;
            closing = true;
            EXPECT_TRUE(I_RequestClose((long)getpid()));
        }
        return 0;
    }

private:
    long lastFrames = -1;
    int since = 0;
    bool closing = false;
};

}  // namespace

TEST(StillScreen, OnlyAnEqualRecordWithNothingElseChangedIsOnScreen) {
    struct Case {
        const char* name;
        void (*before)();   // between the frame on screen and the next one
        void (*draw)();
        // Renders drawn before one is found on screen: none, one for a new record, two when
        // something besides the record changed the picture (each back buffer must take it).
        int drawn;
    };
    const Case cases[] = {
        {"the same calls", [] {}, [] { DrawFrame(); }, 0},
        {"a colour that packs to the same bytes", [] {}, [] { DrawFrame(200.2f); }, 0},
        {"a colour one step brighter", [] {}, [] { DrawFrame(201); }, 1},
        {"the transform moved by a pixel", [] {}, [] {
             Translate(1, 0);
             DrawFrame();
         }, 1},
        {"a texture made", [] {
             const uint8_t white[4] = {255, 255, 255, 255};
             I_PlainTexture(1, 1, white);
         }, [] { DrawFrame(); }, 2},
        {"the window exposed or resized", [] { I_PictureChanged(); }, [] { DrawFrame(); }, 2},
        {"the back buffer swapped from elsewhere", [] { I_SwapAndPoll(); }, [] { DrawFrame(); }, 2},
    };
    ASSERT_TRUE(I_OpenWindow(320, 240));
    // The window's own first events would mark the picture changed at the first poll: taken
    // in beforehand, so that only a case's own change can.
    I_ForgetApp();
    Settle settle;
    settle.New();
    SetUpdateRate(0);
    EXPECT_EQ(I_RunLoop(), 0);
    I_ForgetApp();
    ASSERT_TRUE(settle.still) << "frames still drawn after " << settle.renders << " renders";
    for (const Case& c : cases) {
        for (int i = 0; i < 2; i++) Show([] { DrawFrame(); });
        c.before();
        // As the loop goes on: a render found on screen is neither drawn nor swapped.
        for (int render = 0; render <= c.drawn; render++) {
            I_BeginRender();
            c.draw();
            bool onScreen = I_FrameOnScreen();
            EXPECT_EQ(onScreen, render == c.drawn) << c.name << ", render " << render + 1;
            if (onScreen) break;
            I_EndRender();
            I_FrameSwapped();
        }
    }
    // Only a frame that opens with an opaque clear of the whole device stands alone, whatever
    // the buffer held: any other is never taken as shown.
    const std::pair<const char*, void (*)()> loose[] = {
        {"a clear below full alpha", [] { DrawFrame(200, 0.5f); }},
        {"an opaque clear after another call", [] {
             DrawRect(0, 0, 5, 5);
             DrawFrame();
         }},
    };
    for (const auto& [name, draw] : loose) {
        for (int i = 0; i < 3; i++) Show(draw);
        I_BeginRender();
        draw();
        EXPECT_FALSE(I_FrameOnScreen()) << name;
        I_EndRender();
    }
    I_CloseWindow();
}
