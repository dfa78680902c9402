// Library operations the game already calls whose modules are still being written; each
// moves to its module's header when the module lands.
#pragma once
#include "Platform.h"

int Load();
int SetGameNumber(int n);
int SetKeyword(const String& phrase);
int AllowName(int n);
int OpenLeaderboard(int n, const String& appId);
int DefaultCredits();
int AddCredit(const String& a, const String& b, const String& c, const String& d, const String& e, int pos);
int InGame();
int Options(int lit);
int Credits(int lit);
int EnterName(int lit);
int Save();
