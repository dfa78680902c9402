// The credits screen: one record at a time zooms in and out at the centre behind turning
// coloured rings, the coming records are listed small below, with the makers' and the tool's
// blocks in two corners and the play count at the top right. A held direction turns it five
// times as fast; any confirm or back control, or a tap, leaves.
#include <cmath>
#include "Velk.h"

namespace {

const char* const AuthorName = "Team Driftmoor";
const char* const ToolLine = "the velk library";

float SinD(float deg) { return std::sin(deg * D2R); }

float Held(int control) { return PlayKey(control, PLAYER_ANY); }

// Zoom of the centred record: 1 for most of the turn, falling to 0 around 270 degrees; the
// larger k, the later it falls and the earlier it rises again.
float Zoom(float k) {
    float z = SinD((float)VELK_CredTickA) * 10 + k;
    if (z < 0) z = 0;
    if (z > 1) z = 1;
    return z;
}

void Turn() {
    VELK_CredTickA += 1;
    if (Held(CTRL_UP) != 0 || Held(CTRL_LEFT) != 0 || Held(CTRL_RIGHT) != 0 || Held(CTRL_DOWN) != 0) VELK_CredTickA += 4;
    if (VELK_CredTickA > 270) {
        VELK_CredTickA -= 360;
        VELK_CredTickB += CreditStrings;
    }
    // The last record (the game's blank one) never comes to the centre.
    if (VELK_CredTickB >= VELK_Creds - CreditStrings) VELK_CredTickB = 0;
}

// Leaves once per press: every leave control and the pointer must be released in between.
void LeaveLatch() {
    const bool held = Held(CTRL_B1) != 0 || Held(CTRL_B2) != 0 || Held(CTRL_B3) != 0 || Held(CTRL_BACK) != 0;
    if (!held && mdAll == 0) kdis[38] = 0;
    if ((held || mdAll != 0) && kdis[38] == 0) {
        LockKeys();
        VELK_OptCred = 0;
        PlaySFX(99, -1, 1, 0);
    }
}

void CornerBlocks() {
    ResetDraw();
    SetSize(0.5f, SAME_SIZE);
    Text(96, 24, "A Game by", 1, 1, 0, 0);
    Text(96, 52, AuthorName, 1, 1, 0, 0);
    Text(96, 80, "for", 1, 1, 0, 0);
    SetSize(1, SAME_SIZE);
    DrawImg(90, 96, 128, 10);
    SetSize(0.5f, SAME_SIZE);

    const float x = (float)(jscrw - 96), y = (float)(jscrh - 128);
    Text(x, y, "Created using", 1, 1, 0, 0);
    SetSize(1, SAME_SIZE);
    DrawImg(90, x, y + 48, 9);
    SetSize(0.5f, SAME_SIZE);
    Text(x, y + 96, ToolLine, 1, 1, 0, 0);
}

void Rings() {
    const int t = Millisecs();
    const float cx = (float)jscrw / 2, cy = (float)jscrh / 2;
    ResetDraw();
    SetCol(255, 255, 255, 0.1f);
    SetSize(1.9f * Zoom(9), SAME_SIZE);
    DrawImg(91, cx, cy, 3);
    SetCol(255, 255, 0, 0.4f);
    SetSize(1.7f * Zoom(8.5f), SAME_SIZE);
    SetRot((float)t / 22.0f);
    DrawImg(91, cx, cy, 1);
    // Its x size swings through 0, so it flips about its vertical axis.
    SetCol(255, 128, 0, 0.4f);
    SetSize(SinD((float)t / 27.5f) * 1.5f * Zoom(8), 1.5f * Zoom(8));
    SetRot((float)t / 11.5f);
    DrawImg(91, cx, cy, 0);
    SetCol(0, 128, 255, 0.4f);
    SetSize(1.3f * Zoom(7.5f), SAME_SIZE);
    SetRot(-(float)t / 15.0f);
    DrawImg(91, cx, cy, 2);
}

// The centred record's lines close up as it shrinks.
void CentredRecord() {
    ResetDraw();
    const float z = Zoom(6);
    SetSize(0.75f * z, SAME_SIZE);
    const int b = VELK_CredTickB;
    const float x = (float)jscrw / 2, y = (float)jscrh / 2;
    for (int i = 0; i < CreditStrings; i++) Text(x, y + (float)(i - 2) * 32 * z, VELK_Cred[b + i], 1, 1, 0, 0);
}

// The headings of the next 17 records from the centred one on, fading out, wrapping round.
void ComingRecords() {
    ResetDraw();
    SetSize(0.25f, SAME_SIZE);
    for (int k = 0; k <= 16; k++) {
        Alpha((float)(16 - k) * 0.05f);
        Text(8, (float)(jscrh - 192 + 12 * k), VELK_Cred[(VELK_CredTickB + 5 * k) % VELK_Creds], 0, 1, 0, 0);
    }
}

void Statistics() {
    ResetDraw();
    SetSize(0.5f, SAME_SIZE);
    Text((float)(jscrw - 4), 4, String("Plays : ") + VELK_Set[5], 2, 0, 0, 0);
    Text((float)(jscrw - 4), 26, String(RealW) + ":" + RealH, 2, 0, 0, 0);
}

}  // namespace

int AddCredit(const String& a, const String& b, const String& c, const String& d, const String& e, int pos) {
    // A full table takes no more, and an insertion past the end appends.
    if (VELK_Creds + CreditStrings > CreditRecords * CreditStrings) return 0;
    const int records = VELK_Creds / CreditStrings;
    VELK_Creds += CreditStrings;
    int at = VELK_Creds - CreditStrings;
    if (pos >= 0 && pos < records) {
        for (int i = VELK_Creds - 1; i >= CreditStrings * (pos + 1); i--) VELK_Cred[i] = VELK_Cred[i - CreditStrings];
        at = CreditStrings * pos;
    }
    VELK_Cred[at] = a;
    VELK_Cred[at + 1] = b;
    VELK_Cred[at + 2] = c;
    VELK_Cred[at + 3] = d;
    VELK_Cred[at + 4] = e;
    return 0;
}

int DefaultCredits() {
    const int end = (int)SAME_SIZE;
    AddCredit("Design & Code", "Team Driftmoor", "", "", "", end);
    AddCredit("Thanks To", "Everyone who shaped", "the C++ language", "", "", end);
    AddCredit("Graphics", "Painted by", "Team Driftmoor's", "own picture generator", "", end);
    AddCredit("Font", "Glyphs from", "DejaVu Sans Bold and", "DejaVu Serif Bold", "(the DejaVu fonts)", end);
    AddCredit("Sound Effects", "Synthesised by", "Team Driftmoor's", "sound generator", "", end);
    AddCredit("Sound Editing", "Shaped and levelled", "by the same tool", "", "", end);
    AddCredit("Music", "Composed by", "Team Driftmoor's", "tune generator", "", end);
    AddCredit("Patrons", "Thanks to everyone", "who played the", "early builds", "", end);
    AddCredit("Support", "Share the game", "with a friend", "", "", end);
    AddCredit("Special Greeting", "Hello to every", "puppet theatre", "", "", end);
    AddCredit("Greetings", "To the free software", "game-making community", "", "", end);
    AddCredit("Thanks", "For help with", "line collision", "", "", end);
    return 0;
}

int Credits(int lit) {
    Turn();
    ShellBackdrop(lit);
    LeaveLatch();
    CornerBlocks();
    Rings();
    if (VELK_Creds >= CreditStrings) {
        CentredRecord();
        ComingRecords();
    }
    Statistics();
    return 0;
}
