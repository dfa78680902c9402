// Menus, the return to the menu and online scores still being written: they do nothing yet.
#include "MyGame.h"

int MyGame::OnHttpRequestComplete(HttpRequest*) { return 0; }
int MyGame::GetURL(const String&, const String&, int) { return 0; }
int MyGame::SendScores(int) { return 0; }
int MyGame::ManageOnline(const String&) { return 0; }
int MyGame::Menu_World() { return -1; }
int MyGame::TBut(float, float, const String&, int, int) { return 0; }
int MyGame::Menu_A() { return 0; }
int MyGame::Menu_A_Plus() { return 0; }
int MyGame::MainMenu() { return 0; }
int MyGame::GotoMenu() { return 0; }
