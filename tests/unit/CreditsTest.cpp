// The credits screen: the record cycle and its speed, insertion, the leave latch, the
// statistics lines and the coming records.
#include "ShellFixture.h"

using namespace shell;

namespace {

void OpenCredits() {
    Loaded();
    LockKeys();   // as the menu's choice does
    VELK_OptCred = 2;
    HL_ClearAudioCalls();
}

// Updates of the screen by direct calls, as the dispatch makes them with no input.
void RunCredits(int updates) {
    for (int i = 0; i < updates; i++) {
        Sprtup = 0;
        Credits(0);
    }
}

}  // namespace

TEST(Credits, TheGameHasThirteenRecordsAndTheLastIsBlank) {
    Loaded();
    ASSERT_EQ(VELK_Creds, 65);
    for (int r = 0; r < 12; r++) EXPECT_GT(VELK_Cred[5 * r].Length(), 0) << "record " << r;
    for (int i = 60; i < 65; i++) EXPECT_EQ(VELK_Cred[i].Length(), 0);
    bool fonts = false;
    for (int i = 0; i < 60; i++) fonts = fonts || VELK_Cred[i].ToUtf8().find("DejaVu Serif Bold") != std::string::npos;
    EXPECT_TRUE(fonts);
}

TEST(Credits, EveryRecordButTheBlankOneComesToTheCentreInTurn) {
    OpenCredits();
    std::vector<int> centred = {VELK_CredTickB};
    std::vector<int> changedAt;
    for (int u = 1; u <= 271 + 13 * 360; u++) {
        RunCredits(1);
        if (VELK_CredTickB != centred.back()) {
            centred.push_back(VELK_CredTickB);
            changedAt.push_back(u);
        }
    }
    std::vector<int> want = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 0, 5, 10};
    EXPECT_EQ(centred, want);
    ASSERT_GE(changedAt.size(), 2u);
    EXPECT_EQ(changedAt[0], 271);
    for (size_t i = 1; i < changedAt.size(); i++) EXPECT_EQ(changedAt[i] - changedAt[i - 1], 360);
}

TEST(Credits, AHeldDirectionTurnsFiveTimesAsFast) {
    OpenCredits();
    HL_Step(1);
    Press(RIGHT);
    std::vector<int> changedAt;
    int last = VELK_CredTickB;
    for (int u = 1; u <= 400; u++) {
        HL_Step(1);
        if (VELK_CredTickB != last) changedAt.push_back(u);
        last = VELK_CredTickB;
    }
    ASSERT_GE(changedAt.size(), 3u);
    EXPECT_EQ(changedAt[1] - changedAt[0], 72);
    EXPECT_EQ(changedAt[2] - changedAt[1], 72);
    EXPECT_EQ(VELK_OptCred, 2) << "a direction does not leave";
}

TEST(Credits, AddCreditAppendsOrInsertsAtAPosition) {
    AddCredit("A", "a1", "", "", "", -37171);
    AddCredit("B", "b1", "b2", "", "", -37171);
    AddCredit("C", "", "", "", "c4", -37171);
    AddCredit("First", "f1", "f2", "f3", "f4", 0);
    ASSERT_EQ(VELK_Creds, 20);
    const char* want[] = {"First", "f1", "f2", "f3", "f4", "A", "a1", "", "", "", "B", "b1", "b2", "", "", "C", "", "", "", "c4"};
    for (int i = 0; i < 20; i++) EXPECT_EQ(VELK_Cred[i].ToUtf8(), want[i]) << "string " << i;
    AddCredit("Second", "", "", "", "", 1);
    EXPECT_EQ(VELK_Cred[5].ToUtf8(), "Second");
    EXPECT_EQ(VELK_Cred[10].ToUtf8(), "A");
    EXPECT_EQ(VELK_Cred[24].ToUtf8(), "c4");
}

TEST(Credits, AddCreditKeepsWithinTheTable) {
    AddCredit("Past", "", "", "", "", 9);   // past the end: appended
    EXPECT_EQ(VELK_Creds, 5);
    EXPECT_EQ(VELK_Cred[0].ToUtf8(), "Past");
    for (int r = 1; r < 204; r++) AddCredit("R", "", "", "", "", -37171);
    EXPECT_EQ(VELK_Creds, 1020);
    AddCredit("Full", "", "", "", "", -37171);
    AddCredit("Full", "", "", "", "", 0);
    EXPECT_EQ(VELK_Creds, 1020);
    EXPECT_EQ(VELK_Cred[0].ToUtf8(), "Past");
    EXPECT_EQ(VELK_Cred[1019].Length(), 0);
}

TEST(Credits, LeavingActsOncePerPress) {
    OpenCredits();
    Press(ENTER);   // still held from the menu's choice
    HL_Step(5);
    EXPECT_EQ(VELK_OptCred, 2);
    Release(ENTER);
    HL_Step(1);
    Press(ESCAPE);
    HL_Step(1);
    EXPECT_EQ(VELK_OptCred, 0);
    EXPECT_EQ(Heard(99), 1);
    VELK_OptCred = 2;   // opened again at once, Escape still held
    HL_Step(5);
    EXPECT_EQ(VELK_OptCred, 2);
    Release(ESCAPE);
    HL_Step(1);
    PointerAt(400, 300);   // a tap anywhere leaves too
    HL_Step(1);
    EXPECT_EQ(VELK_OptCred, 0);
    EXPECT_EQ(Heard(99), 2);
}

TEST(Credits, TheLeavingUpdateIsStillDrawn) {
    OpenCredits();
    HL_Step(1);
    PointerAt(400, 300);
    HL_Update();
    EXPECT_EQ(VELK_OptCred, 0);
    EXPECT_GT(Bufferup, 240) << "the backdrop tiles and the rest";
}

TEST(Credits, TheStatisticsLines) {
    OpenCredits();
    HL_Step(1);
    struct Case { int plays; const char* want; } cases[] = {{0, "Plays:0"}, {7, "Plays:7"}, {1234, "Plays:1234"}};
    for (const Case& c : cases) {
        VELK_Set[5] = c.plays;
        Sprtup = 0;
        Credits(0);
        EXPECT_EQ(TextAt(15, 0.5f), c.want);   // top-aligned at 4: glyph centres 11 lower
        EXPECT_EQ(TextAt(37, 0.5f), "800:600");
    }
}

TEST(Credits, TheComingRecordsListTheBlankOneAsAnEmptyLine) {
    OpenCredits();
    VELK_CredTickA = 0;
    VELK_CredTickB = 40;   // record 8 in the centre
    Sprtup = 0;
    Credits(0);
    // Rows k = 0..16 at 408 + 12k: records 8..12, then 0.. again.
    EXPECT_EQ(TextAt(408, 0.25f), "Support");
    EXPECT_EQ(TextAt(408 + 12 * 3, 0.25f), "Thanks");
    EXPECT_EQ(TextAt(408 + 12 * 4, 0.25f), "") << "the game's blank record";
    EXPECT_EQ(TextAt(408 + 12 * 5, 0.25f), "Design&Code");
    int rows = 0;
    for (const Cmd& c : Recorded()) rows += c.kind == 1 && c.image == VELK_Font && c.sx == 0.25f && c.alpha == 0.05f ? 1 : 0;
    EXPECT_GT(rows, 0) << "the last row fades to alpha 0.05";
}

TEST(Credits, TheCentredRecordClosesUpAsItShrinks) {
    OpenCredits();
    VELK_CredTickB = 0;
    VELK_CredTickA = 0;   // full size
    Sprtup = 0;
    Credits(0);
    EXPECT_EQ(TextAt(300 - 64, 0.75f), "Design&Code");
    EXPECT_EQ(TextAt(300 - 32, 0.75f), "TeamDriftmoor");
    VELK_CredTickA = 212;   // 213 after the turn: about half size
    Sprtup = 0;
    Credits(0);
    const float z = std::sin(213 * D2R) * 10 + 6;
    ASSERT_GT(z, 0.5f);
    ASSERT_LT(z, 0.6f);
    EXPECT_EQ(TextAt(300 - 64 * z, 0.75f * z), "Design&Code");
    EXPECT_EQ(TextAt(300 - 32 * z, 0.75f * z), "TeamDriftmoor");
    VELK_CredTickA = 265;   // sin 266 x 10 + 6 is below 0: shrunk to nothing, lines on one point
    Sprtup = 0;
    Credits(0);
    EXPECT_EQ(TextAt(300, 0.0f), "Design&CodeTeamDriftmoor");
}

namespace {

// Glyphs of the last call: in the author block (top) and the tool block (right), and elsewhere,
// where only the records' texts go; and the ring images.
struct Shown {
    int blocks = 0, records = 0, rings = 0;
};
Shown WhatIsShown() {
    Shown s;
    for (const Cmd& c : Recorded()) {
        if (c.kind != CMD_IMAGE) continue;
        if (c.image == 91) s.rings++;
        if (c.image == VELK_Font) (c.y < 100 || c.x > jscrw / 2 ? s.blocks : s.records)++;
    }
    return s;
}

}  // namespace

// Every record gone: past the first turn the screen still shows its backdrop, rings and the
// author and tool blocks, but no record's text, centred or coming.
TEST(Credits, AnEmptyListShowsOnlyTheFrame) {
    OpenCredits();
    RunCredits(1);
    const Shown full = WhatIsShown();
    EXPECT_GT(full.records, 0) << "the game's own records are shown where the check looks";
    VELK_Creds = 0;
    RunCredits(400);
    EXPECT_EQ(VELK_CredTickB, 0);
    const Shown empty = WhatIsShown();
    EXPECT_EQ(empty.rings, 4);
    EXPECT_GT(empty.blocks, 0);
    EXPECT_EQ(empty.records, 0);
}
