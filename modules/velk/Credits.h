// The credits screen and its records.
#pragma once
#include "Globals.h"

constexpr int CreditStrings = 5;     // a heading and four lines per record
constexpr int CreditRecords = 204;   // capacity of VELK_Cred

int DefaultCredits();
// Appends the record when pos is negative, else inserts it as record pos.
int AddCredit(const String& a, const String& b, const String& c, const String& d, const String& e, int pos);
int Credits(int lit);
