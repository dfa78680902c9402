// Library operations whose modules are still being written: they do nothing yet.
#include "Velk.h"

int Load() { return 0; }
int SetGameNumber(int n) { VELK_GameNum = n; return 0; }
int SetKeyword(const String& phrase) { VELK_Keyword = phrase; return 0; }
int AllowName(int n) { VELK_AllowName = n; return 0; }
int OpenLeaderboard(int, const String&) { return 0; }
int DefaultCredits() { return 0; }
int AddCredit(const String&, const String&, const String&, const String&, const String&, int) { return 0; }
int InGame() { return 0; }
int Options(int) { return 0; }
int Credits(int) { return 0; }
int EnterName(int) { return 0; }
int Save() { return 0; }
