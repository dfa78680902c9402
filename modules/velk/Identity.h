// The player's identity for the online board (name and user ID) and the arcade-style name
// entry screen.
#pragma once
#include "Globals.h"

int NewUser();
String MyName();      // exactly 13 characters; "Enter Name   " while no name is set
String MyUserID();    // exactly 17 digits
int AllowName(int n);
int EnterName(int lit);
