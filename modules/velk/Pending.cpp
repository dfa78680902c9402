// Library operations whose modules are still being written: they do nothing yet.
#include "Velk.h"

int UpdateWorld() { return 0; }
int LockKeys() { return 0; }
int ResetParticles() { return 0; }
int ResetStars() { return 0; }
int Load() { return 0; }
int SetGameNumber(int n) { VELK_GameNum = n; return 0; }
int SetKeyword(const String& phrase) { VELK_Keyword = phrase; return 0; }
int AllowName(int n) { VELK_AllowName = n; return 0; }
int OpenLeaderboard(int, const String&) { return 0; }
int ShowQuitButton(int fn) { HasQuit = fn; return 0; }
int SetConsole(int fn) { isConsole = fn; return 0; }
int AllowMouseAnalogue(int fn) { VELK_AllowMouseControl = fn; return 0; }
int MixControls(int mixed) { VELK_MixControls = mixed; return 0; }
int DefaultCredits() { return 0; }
int AddCredit(const String&, const String&, const String&, const String&, const String&, int) { return 0; }
int InGame() { return 0; }
int Options(int) { return 0; }
int Credits(int) { return 0; }
int EnterName(int) { return 0; }
int DoParticles() { return 0; }
int Text(float, float, const String&, float, float, float, float) { return 0; }
int Save() { return 0; }
String rstr(const String& ftxt, int flen, const String& fpad) {
    String padded = ftxt;
    for (int i = 0; i < 24; i++) padded = fpad + padded;
    if (flen > padded.Length()) flen = padded.Length();
    return padded.Slice(padded.Length() - flen);
}
