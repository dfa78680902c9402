// The one application object: the game's own state and every game method. Each method is
// defined in the file of its concern (see the comment beside it).
#pragma once
#include "Velk.h"

class MyGame : public virtual App, public virtual IOnHttpRequestComplete {
public:
    // Tuvet.cpp: start-up and per-update dispatch
    int OnCreate() override;
    int OnResume() override;
    int OnUpdate() override;
    int OnRender() override;
    int OnHttpRequestComplete(HttpRequest* req) override;   // Online.cpp
    MyGame* New();

    // Online.cpp: score submission and the online board
    int GetURL(const String& URL, const String& Send, int OrmSafe);
    int SendScores(int special);
    int ManageOnline(const String& ftxt);
    // GameSound.cpp: the game's sound players and the puppet's strings and rods
    int PlaySFX0(int fs, float fpitch, float fvol, float fpan);
    int PlaySFX1(int fs, float fpitch, float fvol, float fpan);
    int DrawStick(int img, int dx, int dy, int frm, float thick, int dir);
    // LoadScreen.cpp
    int LoadScreen();
    // Themes.cpp
    int LevInk(int fTheme, int fLayer);
    // MenuWorld.cpp
    int Menu_World();
    // MainMenu.cpp
    int TBut(float x, float y, const String& txt, int is, int gap);
    int Menu_A();
    int Menu_A_Plus();
    int MainMenu();
    // GotoMenu.cpp
    int GotoMenu();
    // Background.cpp
    int Background();
    // Collide.cpp: collision, floor and level grades
    int Collide(float dx, float dy, float rad);
    int CompleteTuvet(int lev, int fin);
    int DrawFloor();
    // LevelGen.cpp
    int GetLevA();
    int GetLev();
    // Curtains.cpp
    int Curtains(int inny);
    // Play.cpp and Hazards.cpp
    int Game();
    // GotoGame.cpp
    int GotoGame();
    // GameOver.cpp
    int GameOver_Tuvet();

    String WorldName;
    int CurtainTrigger = 0;
    float VolumeSet = 0.7f;
    float VolumeFade = 1.0f;
    int PlayTrigger = 0;
    int LevIDT = 0;
    int TuvetLeft = 0;
    int PackLoadA = 0;
    int PackLoadB = 0;
    int Swoop = 0;
    int MaxLevs = 100;
    int LastGot = 0;
    int TrackOn = 0;
    // Score requests: a request replaced while still out runs on to its own completion, so
    // a few are kept; get_req is the one started last (Online.cpp).
    static constexpr int REQUESTS = 4;
    HttpRequest requests[REQUESTS];
    int startOrder[REQUESTS] = {};   // per slot: which request it holds (1st, 2nd ...) while out, 0 once done
    int requestsSent = 0;            // requests sent since start
    HttpRequest* get_req = nullptr;

    // Play: the pose rule shared by the body points and the drawn Tuvet, and one level
    // object's step (Play.cpp, Hazards.cpp)
    int PoseRot();
    int StepObject(int n, float cx, float cy, float rot);
    int HitCircle(float x, float y, float rad);
};

extern MyGame* TheGame;   // the one instance, made by Main()
