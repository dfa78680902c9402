// Every global of the velk library: fixed-size arrays and scalars addressed by slot numbers,
// zero-filled at start and never resized or freed. Initial values are in Globals.cpp.
#pragma once
#include "Platform.h"

// Game identity and library switches
extern int VELK_GameNum;
extern int VELK_GameVersion;
extern String VELK_Keyword;
extern int VELK_Scramble[64];
extern int VELK_AllowName;
extern int VELK_Levels;
extern int HasQuit;
extern int isConsole;
extern int VELK_AllowMouseControl;
extern int VELK_MixControls;
extern int VELK_HasBadges;
extern int VELK_HasLeaderboard;

// Modes and screen state
extern int VELK_Loader;
extern int VELK_GameMode;
extern int VELK_GameType;
extern int VELK_OptCred;
extern int VELK_Paused;
extern int VELK_EndofGame;
extern int VELK_EndReason;
extern int VELK_MenuPos[50];
extern int VELK_DebugMode;
extern int VELK_ScreenshotMode;
extern float paused[5200];
extern int VELK_Creds;
extern String VELK_Cred[1024];
extern int VELK_CredTickA;
extern int VELK_CredTickB;

// Drawing and assets
extern float VELK_DrawStyle[50];
extern int Sprtup;
extern float VELK_Draw[150000];
extern float VELK_Buffer[150000];
extern int Bufferup;
extern float VELK_Data[50];
extern Image* VELK_Img[150];
extern float VELK_ImgW[150];
extern float VELK_ImgH[150];
extern int VELK_ImgD[150];
extern int VELK_Font;
extern int VELK_FontKern[112];
extern int overscan;

// Virtual screen and camera
extern int jscrw, jscrh;
extern int RealW, RealH;
extern int WRealW, WRealH;
extern float VELK_Scale;
extern int VELK_TargetSize;
extern int VELK_TallScreen;
extern int VELK_Orientation;
extern int VELK_Fullscreen;
extern float scrx, scry;
extern float aimx, aimy;
extern float VELK_ScrollSpeedX, VELK_ScrollSpeedY;
extern float VELK_ScrollX, VELK_ScrollY;

// Input
extern float VELK_Control[500];
extern int kdis[50];
extern int mdis[50];
extern int Joy_Disable[10];
extern int KeyPadMouse;
extern float VELK_Touch[128];
extern int mdAll, mx, my;
extern int mPadcx, mPadcy;
extern float mPadx, mPady;
extern int mwx, mwy;
extern int msx, msy;

// Saved state, player identity and scores
extern int VELK_Set[256];
extern int VELK_Score[10000];
extern int VELK_Username[16];
extern int VELK_UserIDA, VELK_UserIDB;

// Random generator
extern int VELK_Seed;

// World pools
extern float grid[5500000];
extern float plr[1024];
extern float obj[10240];
extern float part[2600];
extern float astar[2600];

// Sound and music
extern Sound* VELK_SFX[100];
extern int VELK_LChan;
extern int VELK_MusicPlaying;
extern String VELK_LastTune;

// Online scores
extern int VELK_CanSend;
extern int VELK_ForceSend;
extern int VELK_WebQueue;
extern String VELK_WebReceived;
extern int VELK_OnlineBoard;
extern int VELK_OnScore[10000];
extern String VELK_OnName[10000];
extern int VELK_LastRank;
extern int VELK_LastPlay;

// Degrees to radians, shared by every sine and cosine of an angle in degrees.
constexpr float D2R = 0.017453292519943295f;
