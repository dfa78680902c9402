// Initial values of the library's globals; arrays not listed start zero-filled.
#include "Globals.h"

int VELK_GameNum = 0;
int VELK_GameVersion = 1;
String VELK_Keyword = "Brindle";
int VELK_Scramble[64];
int VELK_AllowName = 0;
int VELK_Levels = 3;
int HasQuit = 0;
int isConsole = 0;
int VELK_AllowMouseControl = 1;
int VELK_MixControls = 1;
int VELK_HasBadges = 0;
int VELK_HasLeaderboard = 0;

int VELK_Loader = 1;
int VELK_GameMode = 0;
int VELK_GameType = 0;
int VELK_OptCred = 0;
int VELK_Paused = 0;
int VELK_EndofGame = 0;
int VELK_EndReason = 0;
int VELK_MenuPos[50];
int VELK_DebugMode = 0;
int VELK_ScreenshotMode = 0;
float paused[5200];
int VELK_Creds = 0;
// 1024 strings hold the 204 records of five strings (1020) that AddCredit allows.
String VELK_Cred[1024];
int VELK_CredTickA = 0;
int VELK_CredTickB = 0;

float VELK_DrawStyle[50];
int Sprtup = 0;
// 150000 floats is 7500 commands of 20 floats, more than the 5001 that Record allows.
float VELK_Draw[150000];
float VELK_Buffer[150000];
int Bufferup = 0;
float VELK_Data[50];
Image* VELK_Img[150];
float VELK_ImgW[150];
float VELK_ImgH[150];
int VELK_ImgD[150];
int VELK_Font = 0;
int overscan = 0;

// Glyph advances by code - 32 for codes 32..143.
static struct FontKernInit {
    // Static arrays are zero-filled before any constructor runs, and VELK_FontKern has no
    // initializer of its own. So the values written here stand, even though the array is defined
    // below this object.
    FontKernInit() {
        for (int c = 32; c < 144; c++) {
            // Printable codes default to 22. Codes 127..143 get 0. For example, 'l' is 9 and 'A'
            // is 22.
            int w = c <= 126 ? 22 : 0;
            switch (c) {
            case ' ': w = 24; break;
            case '!': case '\'': case ',': case '.': case ':': case ';': case '`': case 'l': case '|': w = 9; break;
            case 'i': w = 11; break;
            case '(': case ')': case '[': case ']': w = 15; break;
            case '"': w = 17; break;
            case 'j': case '{': case '}': w = 18; break;
            case '*': w = 23; break;
            default: break;
            }
            // Space lands at index 0 and code 143 at 111, which fills all 112 entries.
            VELK_FontKern[c - 32] = w;
        }
    }
} fontKernInit;
int VELK_FontKern[112];

int jscrw = 800, jscrh = 600;
int RealW = 0, RealH = 0;
int WRealW = 0, WRealH = 0;
float VELK_Scale = 0;
int VELK_TargetSize = 800;
int VELK_TallScreen = 0;
int VELK_Orientation = 0;
int VELK_Fullscreen = 0;
float scrx = 0, scry = 0;
float aimx = 0, aimy = 0;
float VELK_ScrollSpeedX = 8, VELK_ScrollSpeedY = 8;
float VELK_ScrollX = 0, VELK_ScrollY = 0;

// Five blocks of 100: block 0 is the keyboard and blocks 1..4 are pads 0..3.
float VELK_Control[500];
int kdis[50];
int mdis[50];
// Only entries 0..3 are read by the control sampling.
int Joy_Disable[10];
int KeyPadMouse = 0;
float VELK_Touch[128];
int mdAll = 0, mx = 0, my = 0;
int mPadcx = 0, mPadcy = 0;
float mPadx = 0, mPady = 0;
int mwx = 0, mwy = 0;
int msx = 0, msy = 0;

// Slot 0 holds the music volume (0..10), 3 a level, 5 the play count, and 11 and 12 the stick
// inversions.
int VELK_Set[256];
int VELK_Score[10000];
int VELK_Username[16];
int VELK_UserIDA = 0, VELK_UserIDB = 0;

int VELK_Seed = 123456;

float grid[5500000];
float plr[1024];
float obj[10240];
float part[2600];
float astar[2600];

Sound* VELK_SFX[100];
int VELK_LChan = 0;
int VELK_MusicPlaying = 0;
String VELK_LastTune;

int VELK_CanSend = 1;
int VELK_ForceSend = 0;
int VELK_WebQueue = 0;
String VELK_WebReceived;
int VELK_OnlineBoard = 0;
int VELK_OnScore[10000];
String VELK_OnName[10000];
int VELK_LastRank = 0;
int VELK_LastPlay = 0;
