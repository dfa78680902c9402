// The stage curtains between tries and levels: how far they move and when, the opening
// sound, the world's tune, the music fade, the result icons, the logo and reduced motion.
#include "StageFixture.h"

using stage::Puppets;

namespace {

// Plays with the curtains of the loaded game in world w, offset and hold as given.
MyGame& At(float offset, float hold, int world = 1) {
    MyGame& g = stage::Loaded();
    plr[16] = offset;
    plr[26] = hold;
    plr[19] = (float)world;
    g.CurtainTrigger = 0;
    g.LastGot = 0;
    HL_ClearAudioCalls();
    return g;
}

int PlaysOf(const Sound* s) {
    int n = 0;
    for (const HL_AudioCall& c : HL_AudioCalls) n += c.op == HLA_PLAY && c.sound == s;
    return n;
}

std::vector<std::string> TunesStarted() {
    std::vector<std::string> out;
    for (const HL_AudioCall& c : HL_AudioCalls) {
        if (c.op == HLA_MUSIC_PLAY) out.push_back(c.path);
    }
    return out;
}

}  // namespace

TEST(Curtains, MoveOneUnitPerUpdateWithinTheirRange) {
    struct Case {
        float offset, hold;
        int inny, calls;
        float offsetAfter, holdAfter;
    };
    const Case cases[] = {
        {-64, 0, 1, 63, -1, 0},      // closing from three quarters shut ...
        {-64, 0, 1, 64, 0, 0},       // ... is shut after 64 updates
        {-64, 0, 1, 100, 0, 0},      // and stays shut
        {0, 0, -1, 255, -255, 0},    // opening from shut ...
        {0, 0, -1, 256, -256, 0},    // ... is open after 256 updates
        {0, 0, -1, 400, -256, 0},    // and stays open
        {0, 60, -1, 59, 0, 1},       // a hold freezes the opening ...
        {0, 60, -1, 60, -1, 0},      // ... and counts down, the 60th update moves
        {-64, 60, 1, 59, -64, 1},    // the same while closing
        {-64, 60, 1, 60, -63, 0},
        {-100, 3.5f, 1, 3, -99, 0},  // a part left below 1 lets the curtains move
    };
    for (const Case& c : cases) {
        MyGame& g = At(c.offset, c.hold);
        for (int i = 0; i < c.calls; i++) g.Curtains(c.inny);
        EXPECT_EQ(plr[16], c.offsetAfter) << "from " << c.offset << " hold " << c.hold << " inny " << c.inny
                                          << " after " << c.calls;
        EXPECT_EQ(plr[26], c.holdAfter) << "from " << c.offset << " hold " << c.hold << " after " << c.calls;
    }
}

TEST(Curtains, OpeningSoundPlaysOnceOnTheUpdateTheOffsetLeavesZero) {
    MyGame& g = At(-64, 0);
    const Sound* opening = VELK_SFX[12];
    ASSERT_NE(opening, nullptr);
    for (int i = 0; i < 64; i++) g.Curtains(1);   // closing plays nothing
    EXPECT_EQ(PlaysOf(opening), 0);
    plr[26] = 60;
    int firstAt = -1;
    for (int i = 1; i <= 300; i++) {
        g.Curtains(-1);
        if (firstAt < 0 && PlaysOf(opening) == 1) firstAt = i;
    }
    EXPECT_EQ(PlaysOf(opening), 1);
    EXPECT_EQ(firstAt, 60) << "after the hold, as the offset leaves 0";
    // A second closing and opening plays it once more.
    plr[16] = -64;
    for (int i = 0; i < 64; i++) g.Curtains(1);
    for (int i = 0; i < 300; i++) g.Curtains(-1);
    EXPECT_EQ(PlaysOf(opening), 2);
}

TEST(Curtains, WorldTuneStartsAQuarterOpenAndIsNotRestartedForTheSameTune) {
    struct Case {
        int world;
        const char* tune;   // started by this opening, or null
    };
    const Case trip[] = {
        {7, "543/sfx/gracious.ogg"}, {7, nullptr},  {8, "543/sfx/abound.ogg"},   {1, nullptr},
        {15, nullptr},                {2, "543/sfx/eager.ogg"}, {9, nullptr},   {3, "543/sfx/dangerous.ogg"},
        {4, "543/sfx/bleating.ogg"},  {5, "543/sfx/comfortable.ogg"},            {6, "543/sfx/fresh.ogg"},
        {20, nullptr},                {14, "543/sfx/gracious.ogg"},
    };
    MyGame& g = At(0, 0);
    for (const Case& c : trip) {
        plr[16] = -64;
        plr[19] = (float)c.world;
        for (int i = 0; i < 64; i++) g.Curtains(1);   // closing never starts a tune
        EXPECT_TRUE(TunesStarted().empty()) << "world " << c.world;
        int startedAt = -1;
        for (int i = 1; i <= 256; i++) {
            g.Curtains(-1);
            if (startedAt < 0 && !TunesStarted().empty()) startedAt = i;
        }
        std::vector<std::string> started = TunesStarted();
        if (c.tune) {
            ASSERT_EQ(started.size(), 1u) << "world " << c.world;
            EXPECT_EQ(started[0], c.tune);
            EXPECT_EQ(startedAt, 61) << "once the offset is below -60";
            EXPECT_EQ(HL_Music.flags, 1) << "looping";
        } else {
            EXPECT_TRUE(started.empty()) << "world " << c.world << " restarted " << started[0];
        }
        EXPECT_EQ(g.TrackOn, (c.world - 1) % 7 + 1);
        HL_ClearAudioCalls();
    }
}

TEST(Curtains, AWorldOutsideTheTableLeavesTheTuneAlone) {
    MyGame& g = At(-100, 0, 0);
    g.TrackOn = 3;
    g.Curtains(-1);
    EXPECT_TRUE(TunesStarted().empty());
    EXPECT_EQ(g.TrackOn, 3);
}

TEST(Curtains, NoTuneRestartsUnderTheEndScreen) {
    // Quitting with the curtains open: the end screen stops the music at its frame 60 while
    // play goes on under it; the open curtains must not start the tune again.
    MyGame& g = At(-256, 0, 3);
    PlayTune("dangerous", 1);
    g.TrackOn = 3;
    EndGame(2);
    for (int frame = 2; frame <= 89; frame++) {
        g.Curtains(-1);
        g.GameOver_Tuvet();
    }
    EXPECT_EQ(g.TrackOn, 0);
    EXPECT_EQ(VELK_MusicPlaying, 0);
    EXPECT_EQ(HL_Music.path, "");
    ASSERT_EQ(TunesStarted().size(), 1u) << "only the one started above";
}

// Where the side and top curtains stand, and the fade, at an offset held in place.
TEST(Curtains, SidesTopAndFadeByOffset) {
    struct Case {
        float offset;
        int still;          // reduced motion
        bool drawn;         // the three curtain pieces
        float x, topY;      // side offset x and the top piece's y
    };
    const Case cases[] = {
        {0, 0, true, 0, -420},       {-7, 0, true, 0, -420},     {-8, 0, true, -8, -420},
        {-16, 0, true, -136, -420},  {-40, 0, true, -520, -548}, {-71, 0, true, -1016, -1044},
        {-72, 0, false, 0, 0},       {-256, 0, false, 0, 0},
        {-30, 1, true, 0, -420},     {-33, 1, true, -408, -420}, {-45, 1, true, -600, -628},
        {-71, 1, true, -1016, -1044}, {-72, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        MyGame& g = At(c.offset, 10);
        VELK_Set[9] = c.still;
        g.VolumeFade = 1.0f;
        stage::Fresh();
        g.Curtains(-1);
        std::vector<stage::Cmd> pieces = stage::Images(50);
        const float fadeWant = c.drawn ? 0.9f : 1.0f;
        EXPECT_FLOAT_EQ(g.VolumeFade, fadeWant) << "offset " << c.offset;
        if (!c.drawn) {
            EXPECT_TRUE(pieces.empty()) << "offset " << c.offset;
            continue;
        }
        ASSERT_EQ(pieces.size(), 3u) << "offset " << c.offset;
        EXPECT_EQ(pieces[0].x, 400 + 480 - c.x) << "right, offset " << c.offset << " still " << c.still;
        EXPECT_EQ(pieces[1].x, c.x + 400 - 480) << "left, offset " << c.offset << " still " << c.still;
        EXPECT_EQ(pieces[0].y, 300);
        EXPECT_EQ(pieces[1].y, 300);
        EXPECT_EQ(pieces[2].x, 400);
        EXPECT_EQ(pieces[2].y, c.topY) << "top, offset " << c.offset << " still " << c.still;
        for (const stage::Cmd& p : pieces) {
            EXPECT_EQ(p.sx, 1);
            EXPECT_EQ(p.alpha, 1);
            EXPECT_EQ(p.r + p.g + p.b, 765.0f);
        }
    }
}

TEST(Curtains, FadeStopsAtZero) {
    MyGame& g = At(0, 10);
    g.VolumeFade = 0.05f;
    g.Curtains(1);
    EXPECT_EQ(g.VolumeFade, 0.0f);
    g.Curtains(1);
    EXPECT_EQ(g.VolumeFade, 0.0f);
}

TEST(Curtains, ResultIconsByTriesLeft) {
    // Heights: shut (offset 0) every icon hangs at mid-height, 300; at offset -20 an icon of
    // lag 0 hangs at -20 x 32 + 300 = -340, of lag 5 at -15 x 32 + 300 = -180, of lag 10 at
    // -10 x 32 + 300 = -20.
    struct Icon {
        float x;
        int frame;
        float shut, opening;   // y at offset 0 and at offset -20
    };
    struct Case {
        int lastGot;
        std::vector<Icon> icons;
    };
    const Case cases[] = {
        {0, {}},
        {1, {{400, 9, 300, -340}}},
        {2, {{310, 10, 300, -340}, {490, 11, 300, -20}}},
        {3, {{220, 13, 300, -20}, {580, 15, 300, -340}, {400, 8, 300, -180}}},
    };
    for (const float offset : {0.0f, -20.0f}) {
        for (const Case& c : cases) {
            MyGame& g = At(offset, 10);
            g.LastGot = c.lastGot;
            stage::Fresh();
            g.Curtains(-1);
            std::vector<stage::Puppet> icons = Puppets(19);
            ASSERT_EQ(icons.size(), c.icons.size()) << "LastGot " << c.lastGot;
            for (size_t i = 0; i < icons.size(); i++) {
                const Icon& want = c.icons[i];
                EXPECT_EQ(icons[i].image.x, want.x) << "LastGot " << c.lastGot << " icon " << i;
                EXPECT_EQ(icons[i].image.y, offset == 0 ? want.shut : want.opening)
                    << "LastGot " << c.lastGot << " icon " << i << " offset " << offset;
                EXPECT_EQ(icons[i].image.frame, want.frame);
                EXPECT_EQ(icons[i].image.sx, 1);
                EXPECT_EQ(icons[i].dir, -1) << "hanging";
                EXPECT_EQ(icons[i].thick, 1);
            }
        }
    }
}

TEST(Curtains, IconsLeaveOnceTheFirstIsAboveTheScreenInTheNewLevel) {
    // Opening from -17: on the next update the first icon of two reaches -276, above -256.
    MyGame& g = At(-17, 0);
    g.LastGot = 2;
    stage::Fresh();
    g.Curtains(-1);
    ASSERT_EQ(plr[16], -18);
    EXPECT_EQ(g.LastGot, 0);
    std::vector<stage::Puppet> icons = Puppets(19);
    ASSERT_EQ(icons.size(), 2u) << "both still drawn in this update";
    EXPECT_EQ(icons[0].image.y, -276);
    EXPECT_EQ(icons[1].image.y, 44);
    stage::Fresh();
    g.Curtains(-1);
    EXPECT_TRUE(Puppets(19).empty());

    // While the level is still ending they stay.
    MyGame& h = At(-17, 0);
    h.LastGot = 2;
    h.CurtainTrigger = 1;
    for (int i = 0; i < 50; i++) h.Curtains(-1);
    EXPECT_EQ(h.LastGot, 2);
}

TEST(Curtains, LogoRisesRestsAndSinksWhileTheCurtainsOpen) {
    struct Case {
        float offset;
        int inny, still;
        float y;   // -1: not drawn
    };
    const Case cases[] = {
        {0, -1, 0, 856},  {-10, -1, 0, 536}, {-17, -1, 0, 312}, {-20, -1, 0, 300}, {-60, -1, 0, 300},
        {-80, -1, 0, 536}, {-90, -1, 0, 856}, {-99, -1, 0, 1144}, {-100, -1, 0, -1}, {-256, -1, 0, -1},
        {-10, 1, 0, -1},  {0, 1, 0, -1},     {-10, -1, 1, 300},  {-99, -1, 1, 300}, {-100, -1, 1, -1},
    };
    for (const Case& c : cases) {
        MyGame& g = At(c.offset, 10);
        VELK_Set[9] = c.still;
        stage::Fresh();
        g.Curtains(c.inny);
        std::vector<stage::Puppet> logo = Puppets(69);
        if (c.y < 0) {
            EXPECT_TRUE(logo.empty()) << "offset " << c.offset << " inny " << c.inny;
            continue;
        }
        ASSERT_EQ(logo.size(), 1u) << "offset " << c.offset;
        EXPECT_EQ(logo[0].image.x, 400);
        EXPECT_EQ(logo[0].image.y, c.y) << "offset " << c.offset << " still " << c.still;
        EXPECT_FLOAT_EQ(logo[0].image.sx, 0.35f);
        EXPECT_EQ(logo[0].dir, 1) << "on a rod";
        EXPECT_EQ(logo[0].thick, 4);
    }
}

TEST(Curtains, ReducedMotionHoldsTheIconsAtMidHeight) {
    MyGame& g = At(-200, 10);
    VELK_Set[9] = 1;
    g.LastGot = 3;
    g.CurtainTrigger = 1;
    stage::Fresh();
    g.Curtains(-1);
    std::vector<stage::Puppet> icons = Puppets(19);
    ASSERT_EQ(icons.size(), 3u);
    for (const stage::Puppet& p : icons) EXPECT_EQ(p.image.y, 300);
    // They are still cleared by their true height once the level is in play.
    g.CurtainTrigger = 0;
    g.Curtains(-1);
    EXPECT_EQ(g.LastGot, 0);
}

TEST(Curtains, ThroughPlayTheFadeLowersTheLiveMusicVolume) {
    // The live volume of play is VolumeSet x VolumeFade; the render raises the fade again.
    MyGame& g = At(0, 0);
    g.VolumeSet = 7;
    g.VolumeFade = 1;
    g.Curtains(1);
    EXPECT_FLOAT_EQ(g.VolumeFade, 0.9f);
    HL_Render();
    EXPECT_FLOAT_EQ(g.VolumeFade, 0.925f);
}
