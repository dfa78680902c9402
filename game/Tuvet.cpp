// Driftmoor's top: the application object, its start-up configuration and the one update
// dispatch that decides which screen or mode handler runs, in an order the rest relies on.
#include <algorithm>
#include "MyGame.h"

MyGame* TheGame = nullptr;

int Main() {
    TheGame = new MyGame();   // lives for the whole run
    TheGame->New();
    return 0;
}

MyGame* MyGame::New() {
    App::New();
    return this;
}

int MyGame::OnCreate() {
    SetGameNumber(543);
    SetKeyword("G caurc nKWck Nqzq BxboU ij dca ieJeTQ. Ujob ot qcC lQhs farq NihI6 jww I5qc BExddx.");
    AllowName(1);
    OpenLeaderboard(1, "org.driftmoor.tuvet");
    VELK_Levels = 1;
    ShowQuitButton(0);
    SetConsole(0);
    AllowMouseAnalogue(1);
    MixControls(1);
    HasQuit = 1;   // after the switches, so the main list offers Quit on the desktop
    MaxLevs = 25;
    SetUpdateRate(60);
    SetCLSCol(0, 0, 0, 1.0f);
    ResetDraw();
    VELK_Loader = 1;
    VELK_GameMode = 0;
    Load();
    // The music volume as the library clamps it: a stored value may be anything, and the
    // volume is written back from here on every update.
    VolumeSet = (float)std::clamp(VELK_Set[0], 0, 10);
    if (VELK_Set[3] > 0) {
        // A damaged or foreign save may hold any number: past the last level is as far as it goes.
        VELK_MenuPos[6] = VELK_Set[3] > MaxLevs + 1 ? MaxLevs + 1 : VELK_Set[3];
        LevIDT = VELK_MenuPos[6];
        VELK_MenuPos[7] = (VELK_MenuPos[6] + 4) / 5;
    }
    LockKeys();
    VELK_MenuPos[0] = 1;
    VELK_MenuPos[5] = jscrw - 32;
    VELK_OptCred = 0;
    FlushGame(1, 1, 1);
    DefaultCredits();
    AddCredit("", "", "", "", "", (int)SAME_SIZE);
    for (int i = 0; i < 10; i++) Joy_Disable[i] = 0;
    SendScores(0);
    VELK_ForceSend = 0;
    return 0;
}

int MyGame::OnUpdate() {
    Sprtup = 0;
    ResetDraw();
    UpdateWorld();
    if (VELK_Loader > 0) LoadScreen();
    int lock = 0;   // 1 once settings slot 0 holds this update's music volume
    if (VELK_Loader == 0) {
        if (VELK_GameMode != 0) VELK_MenuPos[10] = -64;
        if (VELK_OptCred == 0) {
            switch (VELK_GameMode) {
            case 0: MainMenu(); break;
            case 1: GotoMenu(); break;
            case 10:
                if (VELK_EndofGame > 0) VELK_Paused = 0;
                if (VELK_Paused == 0) {
                    Game();
                    VELK_Set[0] = (int)(VolumeSet * VolumeFade);
                    lock = 1;
                }
                InGame();
                break;
            case 11: GotoGame(); break;
            default: break;
            }
            if (VELK_EndofGame > 0) GameOver_Tuvet();
        }
        // Read afresh: a screen opened by the handler above is drawn in this update.
        if (VELK_OptCred == 1) {
            Options(0);
            lock = 1;
            VolumeSet = (float)VELK_Set[0];
        }
        if (VELK_OptCred == 2) Credits(0);
        if (VELK_OptCred == 3) EnterName(0);
        if (lock == 0) VELK_Set[0] = (int)VolumeSet;
    }
    Buffer();
    if (VELK_ForceSend == 1) {
        VELK_CanSend = 1;
        SendScores(0);
        VELK_ForceSend = 0;
    }
    UpdateAsyncEvents();
    return 0;
}

int MyGame::OnRender() {
    VolumeFade += 0.025f;
    if (VolumeFade > 1.0f) VolumeFade = 1.0f;
    RenderWorld(800);
    return 0;
}

int MyGame::OnResume() {
    VELK_CanSend = 1;
    OpenLeaderboard(-1, "");
    return 0;
}
