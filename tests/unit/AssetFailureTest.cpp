// Pictures, sounds and tunes that cannot be used: missing, empty, cut, foreign, damaged or far
// too large. Each leaves its slot empty, is named once on stderr with the reason, and the
// game goes on. The damaged files are the fuzzers' seeds in fuzz/corpus.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include "Headless.h"
#include "MyGame.h"
#include "SoundFixture.h"

namespace {

const std::string Source = std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/unit/"));

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_FALSE(all.str().empty()) << path;
    return all.str();
}

std::string Corpus(const std::string& name) { return Bytes(Source + "/fuzz/corpus/" + name); }

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

// The tune decoder refuses the bytes, for the reason given.
void ExpectTuneRefused(const std::string& bytes, const std::string& reason) {
    std::string why;
    Tune* tune = I_OpenTune(bytes, why);
    EXPECT_EQ(tune, nullptr) << reason;
    EXPECT_EQ(why, reason);
    I_CloseTune(tune);
}

class AssetFailure : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override {
        char name[] = "/tmp/driftmoor-assets-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        I_SetDataFolder(folder);
    }
    void TearDown() override { ASSERT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0); }
    void Put(const std::string& relative, const std::string& bytes) {
        std::string path = folder + "/" + relative;
        ASSERT_EQ(std::system(("mkdir -p '" + path.substr(0, path.rfind('/')) + "'").c_str()), 0);
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

}  // namespace

TEST_F(AssetFailure, PictureClaimingTwentyThousandSquareIsRefusedFromItsHeader) {
    // Decoding it would take 1.6 GB; the header alone refuses it.
    Put("huge.png", Corpus("picture/huge-header.png"));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadImage("huge.png", 64, 64, 1, 1), nullptr);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Driftmoor: cannot load " + folder + "/huge.png: the picture is 20000 x 20000, larger than the "
                   "8192 x 8192 this display can show\n");
}

// A picture the display could take but holding more than 4096 x 4096 pixels: 16000 x 16000
// would decode to 1 GB from a 249 KB file. The header refuses it on a display as large as
// Mesa's (16384) and on the headless one (8192). Exactly 4096 x 4096 passes the budget: asked
// for one frame more than it holds, it is refused by the frame check after the budget instead,
// still before any pixel is decoded.
TEST_F(AssetFailure, PictureBeyondThePixelBudgetIsRefusedFromItsHeader) {
    struct Case {
        int side, w, h;
        bool overBudget;
    } cases[] = {{16384, 16000, 16000, true}, {I_HeadlessImageSide, 8000, 8000, true},
                 {I_HeadlessImageSide, 4097, 4096, true}, {I_HeadlessImageSide, 8192, 2049, true},
                 {I_HeadlessImageSide, 4096, 4096, false}};
    for (const Case& c : cases) {
        std::string bytes = Corpus("picture/huge-header.png");
        for (int k = 0; k < 4; k++) {
            bytes[16 + k] = (char)(c.w >> (24 - 8 * k));
            bytes[20 + k] = (char)(c.h >> (24 - 8 * k));
        }
        const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h) + ".png";
        const std::string size = std::to_string(c.w) + " x " + std::to_string(c.h);
        const int frames = c.w / 64 * (c.h / 64) + 1;
        Put(name, bytes);
        I_SetImageLimit(c.side, c.side - 1);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(LoadImage(name.c_str(), 64, 64, frames, 1), nullptr) << name;
        const std::string reason =
            c.overBudget ? "the picture is " + size + ", more than the 16777216 pixels (4096 x 4096) a picture may have"
                         : std::to_string(frames) + " frames of 64 x 64 do not fit the " + size + " picture";
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "Driftmoor: cannot load " + folder + "/" + name + ": " + reason + "\n");
    }
}

TEST_F(AssetFailure, EachBadPictureIsNamedWithItsReason) {
    std::string good = Corpus("picture/small.png");   // 4 x 4
    struct Case {
        std::string name, bytes, reason;
        int frameW = 2, frames = 4;
    } cases[] = {
        {"missing.png", "", "the file is missing"},
        {"empty.png", "\x01", "the file is empty"},
        {"cut.png", Corpus("picture/cut.png"), "damaged PNG"},
        // Once made the decoder ask for 2 GiB from a chunk length past the file's end.
        {"overrun.png", Corpus("picture/chunk-overrun.png"), "damaged PNG (a chunk runs past the end of the file)"},
        {"tga.png", Corpus("picture/tga.png"), "not a PNG picture"},
        {"sound.png", std::string("RIFF\0\0\0\0WAVEfmt ", 16), "not a PNG picture"},
        {"frames.png", good, "5 frames of 2 x 2 do not fit the 4 x 4 picture", 2, 5},
        {"wide.png", good, "1 frames of 8 x 8 do not fit the 4 x 4 picture", 8, 1},
    };
    for (const Case& c : cases) {
        if (c.name == "empty.png") Put(c.name, "");
        else if (!c.bytes.empty()) Put(c.name, c.bytes);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(LoadImage(c.name.c_str(), c.frameW, c.frameW, c.frames, 1), nullptr) << c.name;
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Count(err, "\n"), 1) << err;
        EXPECT_EQ(err.rfind("Driftmoor: cannot load " + folder + "/" + c.name + ": " + c.reason, 0), 0u) << err;
    }
    Put("good.png", good);
    ::testing::internal::CaptureStderr();
    const Image* image = LoadImage("good.png", 2, 2, 4, 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->rgba.size(), 4u * 4 * 4);
    EXPECT_EQ(image->rgba[4 * 4 * 3 + 4 * 3], 180);   // red of the bottom-right pixel
}

TEST_F(AssetFailure, EachBadSoundIsNamedWithItsReason) {
    struct Case {
        std::string name, bytes, reason;
    } cases[] = {
        {"missing.wav", "", "the file is missing"},
        {"picture.wav", Corpus("picture/small.png"), "not a WAV sound"},
        {"cut.wav", std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0", 24), "damaged WAV (no format chunk)"},
        {"float.wav",
         std::string("RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x03\0\x01\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x20\0data\x04\0\0\0\0\0\0\0",
                     48),
         "unsupported WAV (format 3, 1 channels, 32 bits, 44100 Hz"},
    };
    for (const Case& c : cases) {
        if (!c.bytes.empty()) Put(c.name, c.bytes);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(LoadSound(c.name.c_str()), nullptr) << c.name;
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Count(err, "\n"), 1) << err;
        EXPECT_EQ(err.rfind("Driftmoor: cannot load " + folder + "/" + c.name + ": " + c.reason, 0), 0u) << err;
    }
}

TEST_F(AssetFailure, AFileIsNamedOnceHoweverOftenItFails) {
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(LoadImage("gone.png", 8, 8, 1, 1), nullptr);
        EXPECT_EQ(LoadSound("gone.wav"), nullptr);
    }
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(err, "gone.png"), 1) << err;
    EXPECT_EQ(Count(err, "gone.wav"), 1) << err;
}

// A named pipe in place of a picture, a sound or a tune (which the music thread reads the same
// way) is refused at once, never waited on for a writer that does not come.
TEST_F(AssetFailure, APipeInPlaceOfAFileIsRefusedWithoutWaiting) {
    alarm(120);   // only a safety net: a read waiting on a pipe for good ends the test here
    for (const char* name : {"pipe.png", "pipe.wav", "pipe.ogg"}) {
        ASSERT_EQ(mkfifo((folder + "/" + name).c_str(), 0644), 0);
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadImage("pipe.png", 8, 8, 1, 1), nullptr);
    EXPECT_EQ(LoadSound("pipe.wav"), nullptr);
    std::string bytes, why;
    EXPECT_FALSE(I_ReadAsset(folder + "/pipe.ogg", bytes, why));
    EXPECT_FALSE(I_ReadFile(folder + "/pipe.ogg", bytes));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Driftmoor: cannot load " + folder + "/pipe.png: not a regular file\n"
                   "Driftmoor: cannot load " + folder + "/pipe.wav: not a regular file\n");
    EXPECT_EQ(why, "not a regular file");
    alarm(0);
}

// The whole loading screen over an empty data folder with one huge picture in it: every file
// it asks for is named exactly once, the huge one with its size, and the menu still comes up.
TEST_F(AssetFailure, LoadingWithoutAssetsNamesEachMissingFileOnceAndReachesTheMenu) {
    Put("common/bandwidth.png", Corpus("picture/huge-header.png"));
    ::testing::internal::CaptureStderr();
    HL_Create();
    for (int i = 0; i < 80 && VELK_Loader > 0; i++) HL_Step(1);
    HL_Step(5);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(VELK_Loader, 0);
    ASSERT_GT(HL_LoadPaths.size(), 40u);
    for (const std::string& path : HL_LoadPaths) {
        std::string reason = path == "common/bandwidth.png" ? "the picture is 20000 x 20000" : "the file is missing";
        EXPECT_EQ(Count(err, "Driftmoor: cannot load " + folder + "/" + path + ": " + reason), 1) << path;
    }
    EXPECT_EQ(Count(err, "\n"), Count(err, "Driftmoor: cannot load "));
}

// A sound cut anywhere is named once; cut inside its data it keeps what arrived, and the line
// says it plays only that first part. The whole file loads without a word.
TEST_F(AssetFailure, ACutSoundIsNamedOnce) {
    const std::string whole = fixture::Wav(1, 1, 22050, 16, std::string(400, '\x40'));   // 200 samples
    ASSERT_EQ(whole.size(), 444u);
    struct Case {
        size_t size;
        std::string reason;   // why it is refused, or where it is cut
        size_t samplesKept;   // 0: refused
    } cases[] = {
        {30, "damaged WAV (no format chunk)", 0},
        {40, "damaged WAV (no sound data)", 0},
        {44, "the WAV holds no sound", 0},
        {45, "the WAV holds no sound", 0},
        {144, "cut off after 100 of its 400 bytes of sound", 50},
        {443, "cut off after 399 of its 400 bytes of sound", 199},
    };
    for (const Case& c : cases) {
        const std::string name = "cut" + std::to_string(c.size) + ".wav";
        const std::string path = folder + "/" + name;
        Put(name, whole.substr(0, c.size));
        ::testing::internal::CaptureStderr();
        const Sound* first = LoadSound(name.c_str());
        const Sound* again = LoadSound(name.c_str());
        const std::string line = c.samplesKept == 0
                                     ? "cannot load " + path + ": " + c.reason
                                     : "sound " + path + " is " + c.reason + "; it plays only its first part";
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Driftmoor: " + line + "\n");
        for (const Sound* s : {first, again}) {
            if (c.samplesKept == 0) {
                EXPECT_EQ(s, nullptr) << name;
            } else {
                ASSERT_NE(s, nullptr) << name;
                EXPECT_EQ(s->samples.size(), c.samplesKept) << name;
            }
        }
    }
    Put("whole.wav", whole);
    ::testing::internal::CaptureStderr();
    const Sound* s = LoadSound("whole.wav");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->samples.size(), 200u);
}

// A tune cut anywhere past its first sound opens saying so, plays what it has to an ordinary
// end and, rewound, the same part again (a looping tune loops it); cut before any of its sound
// it does not open. Bytes after the cut that are no page change nothing, and a stream that closes but
// has the start of another page after it is cut too. The whole tune opens without a word.
TEST(Tunes, ACutTuneSaysSoAndPlaysItsPartEachTime) {
    const std::string whole = Bytes(std::string(DRIFTMOOR_DATA) + "/543/sfx/gracious.ogg");
    std::vector<size_t> pages;
    for (size_t at = whole.find("OggS"); at != std::string::npos; at = whole.find("OggS", at + 1)) pages.push_back(at);
    ASSERT_GT(pages.size(), 6u);
    const size_t lastPage = pages.back();
    const std::string cut = "cut off before its end";
    struct Case {
        size_t size;
        std::string after;   // bytes put after the first `size`
        std::string openWhy;
        bool opens;
    } cases[] = {
        {30, "", "not an Ogg Vorbis tune", false},
        {pages[1] + 10, "", "cut off before its sound", false},
        {pages[4] + 100, "", cut, true},
        {pages[5], "", cut, true},
        {lastPage + 30, "", cut, true},
        {lastPage, "", cut, true},
        {lastPage, std::string(100, 'x'), cut, true},
        {whole.size() - 1, "", cut, true},
        {whole.size(), whole.substr(0, 40), cut, true},
        {whole.size(), "", "", true},
    };
    static int16_t pcm[2 * 4096];
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.size) + " + " + std::to_string(c.after.size());
        std::string why;
        Tune* tune = I_OpenTune(whole.substr(0, c.size) + c.after, why);
        EXPECT_EQ(why, c.openWhy) << what;
        if (!c.opens) {
            EXPECT_EQ(tune, nullptr) << what;
            continue;
        }
        ASSERT_NE(tune, nullptr) << what;
        long frames[2] = {0, 0};
        for (long& played : frames) {
            int n = 0;
            for (int reads = 0; reads < 100000 && (n = I_ReadTune(tune, pcm, 4096, why)) > 0; reads++) played += n;
            EXPECT_EQ(n, 0) << what << ": " << why;
            ASSERT_TRUE(I_RewindTune(tune)) << what;
        }
        EXPECT_EQ(frames[1], frames[0]) << what;
        if (c.size > pages[5]) {
            EXPECT_GT(frames[0], 0) << what;   // what it has still plays
        }
        I_CloseTune(tune);
    }
}

// Where a tune is cut decides what it says and whether it plays: anywhere before its first
// sound it is refused, saying it is cut (not that it is no tune), and from its first whole
// page of sound on it plays what it has. The pages are found from their own headers.
TEST(Tunes, WhereATuneIsCutDecidesWhatItSays) {
    const std::string whole = Bytes(std::string(DRIFTMOOR_DATA) + "/543/sfx/gracious.ogg");
    const auto [pages, firstSound] = fixture::ReadOggPages(whole);
    ASSERT_GE(firstSound, 2u);   // the identification header has a page of its own
    ASSERT_GT(pages.size(), firstSound + 1);
    const size_t sound = pages[firstSound];
    const std::string inHeaders = "cut off before its sound", beforeSound = "cut off before any of its sound",
                      cut = "cut off before its end";
    struct Case {
        const char* where;
        size_t size;
        std::string why;
        bool plays;
    } cases[] = {
        {"inside the first header page", 40, inHeaders, false},
        {"between header pages", pages[1], inHeaders, false},
        {"inside the last header page", sound - 1000, inHeaders, false},
        {"right after the headers", sound, beforeSound, false},
        {"inside the first sound page", sound + 2000, beforeSound, false},
        {"after the first sound page", pages[firstSound + 1], cut, true},
        {"well into the sound", whole.size() / 2, cut, true},
        {"whole", whole.size(), "", true},
    };
    static int16_t pcm[2 * 4096];
    for (const Case& c : cases) {
        std::string why;
        Tune* tune = I_OpenTune(whole.substr(0, c.size), why);
        EXPECT_EQ(why, c.why) << c.where;
        ASSERT_EQ(tune != nullptr, c.plays) << c.where;
        if (!tune) continue;
        long frames = 0;
        int n = 0;
        for (int reads = 0; reads < 100000 && (n = I_ReadTune(tune, pcm, 4096, why)) > 0; reads++) frames += n;
        EXPECT_EQ(n, 0) << c.where << ": " << why;
        EXPECT_GT(frames, 0) << c.where;
        I_CloseTune(tune);
    }
}

// Only a Vorbis stream cut whole and sound up to the cut says it is cut: the start of another
// kind of Ogg stream, or a cut one with a damaged page before the cut, is named as before.
TEST(Tunes, OnlyACleanVorbisCutSaysItIsCut) {
    const std::string whole = Bytes(std::string(DRIFTMOOR_DATA) + "/543/sfx/gracious.ogg");
    std::string other = whole.substr(0, 40);
    other.replace(28, 7, "OpusHea");
    std::string damaged = whole.substr(0, 3000);
    damaged[50] ^= 0x55;   // inside the first page, whose checksum now fails
    struct Case {
        std::string bytes, why;
    } cases[] = {
        {other, "not an Ogg Vorbis tune"},
        {damaged, "not an Ogg Vorbis tune"},
        {whole.substr(0, 34), "not an Ogg Vorbis tune"},   // too short to show it is Vorbis
        {whole.substr(0, 35), "cut off before its sound"},
    };
    for (const Case& c : cases) ExpectTuneRefused(c.bytes, c.why);
}

TEST(Tunes, ACutTuneDecodesWhatItHasThenEnds) {
    std::string why;
    Tune* tune = I_OpenTune(Corpus("tune/short.ogg"), why);
    ASSERT_NE(tune, nullptr) << why;
    EXPECT_GE(I_TuneChannels(tune), 1);
    EXPECT_LE(I_TuneChannels(tune), 2);
    EXPECT_GT(I_TuneRate(tune), 0);
    int16_t pcm[2 * 1000];
    long frames = 0;
    int n = 0;
    for (int reads = 0; reads < 10000 && (n = I_ReadTune(tune, pcm, 1000, why)) > 0; reads++) frames += n;
    EXPECT_LE(n, 0);
    EXPECT_GT(frames, 1000);
    ASSERT_TRUE(I_RewindTune(tune));
    EXPECT_GT(I_ReadTune(tune, pcm, 1, why), 0);   // one frame at a time works too
    I_CloseTune(tune);
}

TEST(Tunes, DamagedTunesAreRefusedWithAReason) {
    struct Case {
        std::string bytes, reason;
    } cases[] = {
        {Corpus("tune/bad-comment-length.ogg"), "damaged Ogg Vorbis header"},
        {Corpus("tune/bad-vendor-length.ogg"), "damaged Ogg Vorbis header"},
        {Corpus("tune/cut-header.ogg"), "cut off before its sound"},
        {Corpus("tune/cut-in-setup.ogg"), "cut off before its sound"},
        {Corpus("tune/cut-after-headers.ogg"), "cut off before any of its sound"},
        // A later link whose headers cannot be read; the decoder lost a block of its own on it.
        {Corpus("tune/open-leak.ogg"), "the tune cannot be read"},
        {Corpus("picture/small.png"), "not an Ogg Vorbis tune"},
        {"", "not an Ogg Vorbis tune"},
    };
    for (const Case& c : cases) ExpectTuneRefused(c.bytes, c.reason);
}

TEST(Tunes, EveryGameTunePlaysToItsEnd) {
    for (const char* name : {"abound", "gracious"}) {
        std::string bytes = Bytes(std::string(DRIFTMOOR_DATA) + "/543/sfx/" + name + ".ogg");
        std::string why;
        Tune* tune = I_OpenTune(bytes, why);
        ASSERT_NE(tune, nullptr) << name << ": " << why;
        static int16_t pcm[2 * 8192];
        long frames = 0;
        int n = 0;
        while ((n = I_ReadTune(tune, pcm, 8192, why)) > 0) frames += n;
        EXPECT_EQ(n, 0) << why;
        EXPECT_GT(frames, I_TuneRate(tune) * 5L) << name;   // several seconds of music
        I_CloseTune(tune);
    }
}
