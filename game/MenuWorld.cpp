// The world and level page: one page of five level tiles per world in the world's sky and
// ground colours, levels unlocked by progress, page arrows and a sliding strip of pages, the
// reduced-motion switch, the total of the grades and the online top five.
#include "MyGame.h"

namespace {

constexpr int TILE = 96;    // tile side
constexpr int PITCH = 106;  // tile to tile

// The grade marks of a won level: three, two or one of the small pack's star tokens.
void GradeMarks(int levID, int grade, float bx, float by) {
    struct Mark { int k, x; };
    static constexpr Mark THREE[] = {{2, 18}, {6, 48}, {0, 78}};
    static constexpr Mark TWO[] = {{4, 28}, {0, 68}};
    static constexpr Mark ONE[] = {{2, 48}};
    const Mark* marks = grade == 3 ? THREE : grade == 2 ? TWO : ONE;
    const int count = grade == 3 ? 3 : grade == 2 ? 2 : grade == 1 ? 1 : 0;
    for (int i = 0; i < count; i++) DrawImg(19, bx + (float)marks[i].x, by + 48, 8 + (levID + marks[i].k) % 8);
}

}  // namespace

int MyGame::Menu_World() {
    int fout = -1;
    int dx = jscrw / 2 + (1 - VELK_MenuPos[7]) * jscrw + VELK_MenuPos[8];
    const int dy = jscrh - 160;
    int Unlocked = 1, TuvetTot = 0;
    if (mdAll == 0) mdis[1] = 0;

    if (VELK_MenuPos[7] < 1) VELK_MenuPos[7] = 1;
    if (VELK_MenuPos[7] > VELK_MenuPos[9]) VELK_MenuPos[7] = VELK_MenuPos[9];
    const float arrowY = (float)(dy + 72);
    if (VELK_MenuPos[7] > 1) {
        SetSize(-0.8f, 0.8f);   // mirrored: points left
        DrawStick(90, 64, dy + 72, 4, 2.0f, 1);
        if (MouseIn_Radius(64, arrowY, 48) && mdAll != 0 && mdis[1] == 0) {
            mdis[1] = 1;
            VELK_MenuPos[7]--;
            VELK_MenuPos[6] -= 5;
            VELK_MenuPos[8] = -jscrw;
            PlaySFX1(99, -1, 1, 0);
        }
    }
    if (VELK_MenuPos[7] < VELK_MenuPos[9]) {
        SetSize(0.8f, SAME_SIZE);
        DrawStick(90, jscrw - 64, dy + 72, 4, 2.0f, 1);
        if (MouseIn_Radius((float)(jscrw - 64), arrowY, 48) && mdAll != 0 && mdis[1] == 0) {
            mdis[1] = 1;
            VELK_MenuPos[7]++;
            VELK_MenuPos[6] += 5;
            VELK_MenuPos[8] = jscrw;
            PlaySFX1(99, -1, 1, 0);
        }
    }

    // Reduced motion: one toggle per touch; an old value other than 0 or 1 reads as off.
    ResetDraw();
    SetSize(0.5f, SAME_SIZE);
    if (VELK_Set[9] != 1) VELK_Set[9] = 0;
    const int motion = Button(90, (float)(jscrw - 38), 72, 11 - VELK_Set[9]);
    if (motion == 0 || mdAll == 0) mdis[17] = 0;
    if (motion != 0 && mdAll != 0 && mdis[17] == 0) {
        mdis[17] = 1;
        VELK_Set[9] = 1 - VELK_Set[9];
        PlaySFX(99, -1, 1, 0);
    }

    ResetDraw();
    if (VELK_MenuPos[8] > 0) VELK_MenuPos[8] = VELK_MenuPos[8] > 64 ? VELK_MenuPos[8] - 64 : 0;
    if (VELK_MenuPos[8] < 0) VELK_MenuPos[8] = VELK_MenuPos[8] < -64 ? VELK_MenuPos[8] + 64 : 0;

    const int worlds = MaxLevs / 5;
    for (int world = 1; world <= worlds; world++) {
        const bool shown = -jscrw < dx && dx < jscrw;
        for (int n = 0; n < 5; n++) {
            float bx = (float)(n * PITCH + dx - 265);
            float by = (float)(dy + 32);
            const int levID = (world - 1) * 5 + n + 1;
            const int grade = levID < 10000 ? VELK_Score[levID] : 0;
            if (grade > 0 && levID + 1 > Unlocked) Unlocked = levID + 1;
            if (grade >= 1 && grade <= 3) TuvetTot += grade;
            if (!shown) continue;

            SetCol(0, 0, 0, 0.7f);   // the shadow stays where the tile rests
            Rect(bx - 2, by - 2, TILE + 4, TILE + 4, 0, 0);
            SetCol(0, 0, 0, 1);
            if (grade == 3) SetCol(255, 180, 100, KEEP_ALPHA);
            const bool selected = levID == VELK_MenuPos[6];
            if (selected) {
                SetCol(100, 200, 255, KEEP_ALPHA);
                bx -= 4;
                by -= 8;
            }
            Rect(bx - 2, by - 2, TILE + 4, TILE + 4, 0, 0);

            // A first tap selects a tile, a second one after letting go starts it.
            const bool touched = MouseIn(bx - 2, by - 2, TILE + 4, TILE + 4) != 0;
            if (touched && !selected && levID <= Unlocked && mdis[1] == 0) {
                mdis[1] = 1;
                PlaySFX1(99, -1, 1, 0);
                VELK_MenuPos[6] = levID;
            }
            if (touched && levID == VELK_MenuPos[6] && levID <= Unlocked && mdis[1] == 0) {
                mdis[1] = 1;
                PlaySFX1(98, -1, 1, 0);
                fout = levID;
                LevIDT = levID;
            }

            LevInk(world, 1);
            Rect(bx, by, TILE, 80, 0, 0);
            LevInk(world, 2);
            Rect(bx, by + 79, TILE, 17, 0, 0);

            SetCol(255, 255, 255, 1);
            SetSize(0.2f, SAME_SIZE);
            GradeMarks(levID, grade, bx, by);
            if (grade == 5) {   // skipped
                SetSize(0.5f, SAME_SIZE);
                DrawImg(90, bx + 48, by + 48, 8);
            }
            SetSize(0.5f, SAME_SIZE);
            Text(bx + TILE, by + TILE, String(levID), 2.1f, 2.1f, 0, 0);
            ResetDraw();
            if (levID > Unlocked) {
                SetCol(60, 0, 0, 0.95f);   // locked
                Rect(bx - 2, by - 2, TILE + 4, TILE + 4, 0, 0);
            }
        }
        if (shown) {
            SetCol(255, 255, 255, 1);
            SetSize(1, SAME_SIZE);
            Text((float)dx, (float)(dy - 28), String("World ") + String(world), 1, 1, 0, 0);
            SetSize(0.5f, SAME_SIZE);
            Text((float)dx, (float)(dy + 2), WorldName, 1, 1, 0, 0);
        }
        dx += jscrw;
    }
    if (Unlocked > MaxLevs) Unlocked = MaxLevs;
    VELK_MenuPos[9] = (Unlocked - 1) / 5 + 1;

    const bool left = PlayKey(CTRL_LEFT, PLAYER_ANY) != 0, right = PlayKey(CTRL_RIGHT, PLAYER_ANY) != 0;
    if (!left && !right) kdis[1] = 0;
    if (left && kdis[1] == 0 && VELK_MenuPos[6] > 1) {
        kdis[1] = 1;
        VELK_MenuPos[6]--;
        PlaySFX(98, -1, 1, 0);
    }
    if (right && kdis[1] == 0 && VELK_MenuPos[6] < Unlocked) {
        kdis[1] = 1;
        VELK_MenuPos[6]++;
        PlaySFX(98, -1, 1, 0);
    }

    // Back is the second button, and Escape (or a pad's back button) too, as a player expects.
    const bool fire = PlayKey(CTRL_B1, PLAYER_ANY) != 0;
    const bool back = PlayKey(CTRL_B2, PLAYER_ANY) != 0 || PlayKey(CTRL_BACK, PLAYER_ANY) != 0;
    if (!fire && !back) kdis[2] = 0;
    if (fire && kdis[2] == 0) {
        kdis[2] = 1;
        PlaySFX1(98, -1, 1, 0);
        LockKeys();
        fout = VELK_MenuPos[6];
        LevIDT = VELK_MenuPos[6];
        PlaySFX(99, -1, 1, 0);
    }
    if (back && kdis[2] == 0) {
        kdis[2] = 1;
        PlaySFX1(98, -1, 1, 0);
        LockKeys();
        VELK_MenuPos[0] = 1;
        PlaySFX1(99, -1, 1, 0);   // on the same channel: this is the one heard
    }

    // The selection stays within the unlocked levels and the page follows it.
    if (VELK_MenuPos[6] < 1) VELK_MenuPos[6] = 1;
    if (VELK_MenuPos[6] > Unlocked) VELK_MenuPos[6] = Unlocked;
    const int p = (VELK_MenuPos[6] - 1) / 5 + 1;
    if (p < VELK_MenuPos[7]) {
        VELK_MenuPos[7] = p;
        VELK_MenuPos[8] = -jscrw;
    }
    if (p > VELK_MenuPos[7]) {
        VELK_MenuPos[7] = p;
        VELK_MenuPos[8] = jscrw;
    }

    ResetDraw();   // the total of the grades
    SetSize(0.5f, SAME_SIZE);
    DrawImg(19, (float)(jscrw - 64), (float)(jscrh - 194), 13);
    Text((float)(jscrw - 68), (float)(jscrh - 190), String(TuvetTot), 1, 1, 0, 0);

    ResetDraw();
    SetSize(0.4f, SAME_SIZE);
    if (VELK_OnlineBoard == 1) {
        Text(16, (float)(jscrh - 270), "Top Online Players", 0, 0, 0, 0);
        for (int y = 0; y < 5; y++) {
            if (VELK_OnScore[y] <= 0) continue;
            const float row = (float)(jscrh - 250 + 20 * y);
            Text(16, row, VELK_OnName[y], 0, 0, 0, 0);
            Text(176, row, String(VELK_OnScore[y]), 0, 0, 0, 0);
        }
    }
    return fout;
}
