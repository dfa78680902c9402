// Pause screen, options and credits still being written: they do nothing yet.
#include "Pause.h"
#include "Options.h"
#include "Credits.h"

int InGame() { return 0; }
int Options(int) { return 0; }
int Credits(int) { return 0; }
int DefaultCredits() { return 0; }
int AddCredit(const String&, const String&, const String&, const String&, const String&, int) { return 0; }
