// One update of play: the walk and jump controls (keys, pads and the two touch zones), the
// Tuvet's walking, jumping, gravity and landing, its pose and body points, the level objects
// and the goal post, the level-end sequence, and the stage drawn back to front over the
// backdrop: objects, goal, floor, tries or skip icon, swap icon, control buttons, the Tuvet,
// the world label and the menu corner, with the camera aim and the curtains last.
#include <cmath>
#include "MyGame.h"

namespace {

constexpr float Gap = 140;   // world units between two level objects

bool World20() { return plr[19] == 20; }
int& SwapZones() { return VELK_Set[2]; }

// The tries left as puppets hanging at the top centre; f picks the frame, so every level
// shows its own faces.
void DrawTries(MyGame& g) {
    const int mid = jscrw / 2;
    const int l = g.LevIDT;
    auto puppet = [&](int x, int f) { g.DrawStick(19, x, 24, 8 + ((f % 8) + 8) % 8, 1, -1); };
    SetSize(0.3f, SAME_SIZE);
    if (g.TuvetLeft == 1) puppet(mid, l + 1);
    if (g.TuvetLeft == 2) {
        puppet(mid - 18, l + 6);
        puppet(mid + 18, l + 3);
    }
    if (g.TuvetLeft == 3) {
        puppet(mid - 36, l);
        puppet(mid + 36, l + 2);
        puppet(mid, l + 5);
    }
}

// Below one try the skip icon hangs there instead; after four or more extra failures it
// pulses. A tap on it ends the level as skipped from the next update's level-end start.
void SkipIcon(MyGame& g) {
    if (g.TuvetLeft >= 1) return;
    float size = 0.7f;
    if (g.TuvetLeft < -3 && Millisecs() % 700 < 350) size = 0.8f;
    SetSize(size, SAME_SIZE);
    g.DrawStick(90, jscrw / 2, 32, 8, 1, -1);
    if (MouseIn_Radius((float)(jscrw / 2), 32, 64) == 1 && mdAll > 0 && g.CurtainTrigger == 0) {
        g.CurtainTrigger = 3;
        PlaySFX(99, -1, 1, 0);
    }
}

// A touch at the bottom centre swaps the walk and jump sides, once per touch and not while
// the buttons still slide to their new places.
void SideSwap(MyGame& g) {
    // Any stored value but 1 is the normal layout; kept as 0 so the swap cannot overflow.
    if (SwapZones() != 1) SwapZones() = 0;
    const int touched = MouseIn_Radius((float)(jscrw / 2), (float)jscrh, 64);
    if (touched == 0) mdis[10] = 0;
    if (touched == 1 && g.Swoop == 0 && mdis[10] == 0) {
        SwapZones() = 1 - SwapZones();
        g.Swoop = jscrw - 48;
        mdis[10] = 1;
    }
    if (g.Swoop > 0) g.Swoop -= 48;
    if (g.Swoop < 0) g.Swoop = 0;
}

// The swap icon on its rod and the two control buttons on rods from the sides; all rise
// from below the screen as the curtains open, and a button dips while its control is held.
void ControlButtons(MyGame& g, int b1, int b2) {
    SetSize(0.5f, SAME_SIZE);
    float y = (float)(jscrh + 128) + 2 * plr[16];
    if (y < (float)(jscrh - 32)) y = (float)(jscrh - 32);
    g.DrawStick(90, jscrw / 2, (int)y, 9, 0.5f, 1);
    float dy = (float)(jscrh + 128) + 4 * plr[16];
    if (dy < (float)(jscrh - 48)) dy = (float)(jscrh - 48);
    const bool swapped = SwapZones() == 1;
    const int leftOn = swapped ? b2 : b1;
    const int rightOn = swapped ? b1 : b2;
    float cy = dy + (leftOn == 1 ? 8.0f : 0.0f);
    SetCol(0, 0, 0, KEEP_ALPHA);
    Rect(-128, cy, 176, 2, 0, 0);
    SetCol(255, 255, 255, 1);
    DrawImg(90, (float)(g.Swoop + 48), cy, swapped ? 5 : 4);
    cy = dy + (rightOn == 1 ? 8.0f : 0.0f);
    SetCol(0, 0, 0, KEEP_ALPHA);
    Rect((float)(jscrw - 48), cy, 176, 2, 0, 0);
    SetCol(255, 255, 255, 1);
    DrawImg(90, (float)(jscrw - 48 - g.Swoop), cy, swapped ? 4 : 5);
}

// The level end: started by the goal, a hit or a skip; 94 updates later, with the curtains
// shut, the level is graded and the next one built, or the same one rebuilt after a hit.
void LevelEnd(MyGame& g) {
    if (g.CurtainTrigger > 0 && plr[17] < 1) {
        plr[17] = 160;
        plr[16] = -64;   // the curtains jump three quarters shut
        if (g.CurtainTrigger == 2) {
            plr[4] = -24;   // the Tuvet is thrown up
            g.PlaySFX0(14, 1, 1, 0);
        }
    }
    if (plr[17] > 0) plr[17] -= 1;
    const bool atRebuild = std::fabs(plr[17] - 64) < 2;
    // After the last level the trigger stays, so the level number keeps the grading to once.
    if (atRebuild && (g.CurtainTrigger == 1 || g.CurtainTrigger == 3) && g.LevIDT <= g.MaxLevs) {
        int s = 4;
        if (g.TuvetLeft >= 1 && g.TuvetLeft <= 3) s = g.TuvetLeft;
        if (g.CurtainTrigger == 3) s = 5;
        g.CompleteTuvet(g.LevIDT, s);
        g.LevIDT += 1;
        if (g.LevIDT <= g.MaxLevs) {
            VELK_MenuPos[6] = g.LevIDT;
            g.GetLev();
            g.TuvetLeft = 3;
        } else {
            EndGame(5);
        }
    }
    if (atRebuild && g.CurtainTrigger == 2) {
        g.TuvetLeft -= 1;
        g.GetLev();
    }
    if (plr[17] < 1) plr[17] = 0;
}

}  // namespace

// The Tuvet's rotation: its walking tilt, nose up by its rising speed while airborne, and
// the spin after a hit that turns on as the curtain closes.
int MyGame::PoseRot() {
    SetRot(plr[5]);
    if (plr[7] < 1) SetRot(-2 * plr[4]);
    if (plr[7] > 0) SetRot(plr[5]);
    if (CurtainTrigger == 2) SetRot(-(160 - plr[16]) * 6);
    return 0;
}

int MyGame::Game() {
    Background();
    SetScrollSpeed(8, DEFAULT_VALUE);

    // Controls: keys and pads, then the two touch zones below the top 128 units.
    int b1 = PlayKey(CTRL_RIGHT, PLAYER_ANY) != 0 ? 1 : 0;
    int b2 = PlayKey(CTRL_B1, PLAYER_ANY) != 0 ? 1 : 0;
    const int leftZone = MouseIn(0, 128, 240, (float)jscrh);
    const int rightZone = MouseIn((float)(jscrw - 240), 128, 240, (float)jscrh);
    if (SwapZones() != 1) {
        if (leftZone == 1) b1 = 1;
        if (rightZone == 1) b2 = 1;
    } else {
        if (leftZone == 1) b2 = 1;
        if (rightZone == 1) b1 = 1;
    }
    if (plr[17] > 0) b1 = b2 = 0;
    if (CurtainTrigger == 1) b1 = 1;   // after the goal the Tuvet walks on by itself
    if (b2 == 0) kdis[10] = 0;
    if (b1 == 0) {
        plr[15] = 20;   // the next walking update steps at once
        plr[5] = 0;
    }

    // Walking: a step every 7 updates, quieter the further right the Tuvet is on screen,
    // the tilt changing side with each step.
    const float fv = 0.3f - plr[8] / (float)(jscrw * 3);
    float spd = World20() ? 4.0f : 6.25f;
    if (b1 == 1) {
        plr[1] += spd;
        plr[15] += 1;
        if (plr[15] > 6) {
            plr[15] = 0;
            if (plr[7] > 0 && fv > 0) PlaySFX1(3, 1, fv, 0);
            const int n = (int)plr[5];
            plr[5] = Rnd(-8, -4);
            if (n < 1) plr[5] = Rnd(4, 8);
        }
    }

    // Jumping: once per press, only from the ground.
    spd = World20() ? 11.0f : 20.0f;
    if (b2 == 1 && plr[7] > 0 && kdis[10] == 0) {
        plr[4] = -spd;
        kdis[10] = 1;
        PlaySFX0(8, -1, 1, 0);
    }

    // Pose and body points, from the position before this update's vertical motion.
    ResetDraw();
    SetSize(0.25f, SAME_SIZE);
    const float dy = (float)(jscrh - 128) + plr[2];
    plr[8] = plr[1] - scrx;
    plr[9] = dy;
    PoseRot();
    const float a = (VELK_DrawStyle[6] + 90) * D2R;
    plr[31] = plr[8] + std::sin(a) * 34;
    plr[32] = plr[9] + std::cos(a) * 34;
    plr[33] = plr[8];
    plr[34] = plr[9];
    plr[35] = plr[8] + std::sin(a) * -36;
    plr[36] = plr[9] + std::cos(a) * -36;
    SetCol(255, 255, 255, 1);

    // Vertical motion; a held jump falls back more slowly. Standing, the Tuvet sinks half a
    // unit each update and lands again, so the landing rule runs every grounded update.
    plr[2] += plr[4];
    const float gravity = World20() ? 0.25f : 0.75f;
    plr[4] += kdis[10] == 1 ? gravity : 2 * gravity;
    plr[7] -= 1;
    if (plr[2] > 0) {
        if (plr[7] < 1) PlaySFX0(4, -1, 1, 0);   // only after a real flight
        plr[2] = 0;
        plr[4] = 0.5f;
        plr[7] = 2;
        if (plr[19] == 4 || plr[19] == 14) plr[1] += 1;   // the ground drifts right
    }

    // Level objects, one every 140 units from the right edge of the first screen.
    float cx = (float)jscrw;
    const int last = (int)plr[71];
    for (int n = 0; n <= last && n < 500000; n++) {
        const int i = n * 10;
        const float rot = grid[i + 5];
        SetRot(rot);
        StepObject(n, cx, grid[i + 2] * 16, rot);
        cx += Gap;
    }

    // The goal post, one gap beyond the last (always empty) row.
    ResetDraw();
    SetSize(0.35f, SAME_SIZE);
    cx += Gap;
    DrawStick(9, (int)(cx - scrx), jscrh - 196, 0, 2, 1);
    if (plr[8] > cx - scrx && CurtainTrigger == 0) {
        CurtainTrigger = 1;
        PlaySFX0(11, 1, 1, 0);
    }
    ResetDraw();

    LevelEnd(*this);
    DrawFloor();

    if (VELK_ScreenshotMode == 0) {
        ResetDraw();
        SetSize(0.7f, SAME_SIZE);
        DrawTries(*this);
        SkipIcon(*this);
    }
    ResetDraw();
    SetSize(0.5f, SAME_SIZE);
    SideSwap(*this);
    if (VELK_ScreenshotMode == 0) {
        ResetDraw();
        ControlButtons(*this, b1, b2);
    }

    // The Tuvet on its rod, posed by the motion just made, at the position of the pose.
    ResetDraw();
    SetSize(0.25f, SAME_SIZE);
    PoseRot();
    DrawStick(1, (int)plr[8], (int)plr[9], 0, 2, 1);

    if (VELK_ScreenshotMode == 0) {
        ResetDraw();
        SetSize(0.5f, SAME_SIZE);
        const int w = (int)plr[19];
        const int l = (LevIDT - 1) % 5 + 1;
        Text((float)(jscrw - 16), 16, String("World ") + w + "-" + l, 2, 1, 0, 0);
    }

    // The camera keeps the Tuvet 108 units from the left edge; at a level end it stays.
    const int s = plr[17] > 60 ? 1 : -1;
    if (CurtainTrigger == 0) aimx = plr[1] - 108;

    // The menu corner, where the pause layer places its pause button.
    ResetDraw();
    SetSize(0.4f, SAME_SIZE);
    if (VELK_ScreenshotMode == 0) DrawStick(90, 24, 24, 0, 1, -1);

    Curtains(s);
    if (CurtainTrigger == 1) LastGot = TuvetLeft;
    return 0;
}
