// Submission scrambling still being written: the switches are kept, the text passes as is.
#include "Scramble.h"

int SetGameNumber(int n) { VELK_GameNum = n; return 0; }
int SetKeyword(const String& phrase) { VELK_Keyword = phrase; return 0; }
String Scramble(const String& text) { return text; }
