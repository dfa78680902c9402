// WAV decoding as both backends use it: which files play, and the samples they give.
#include <gtest/gtest.h>
#include "Headless.h"
#include "SoundFixture.h"

using fixture::Wav;

TEST(SoundFile, DecodesPcmWaves) {
    // The chunk declares 3 bytes and carries a zero pad to 4, as RIFF pads odd chunks, so the
    // reader must skip the pad to find the data chunk.
    std::string list;                       // an extra chunk before the data, odd-sized
    list = "LIST";
    fixture::Put32(list, 3);
    list += std::string("abc\0", 4);
    struct Case {
        const char* what;
        std::string bytes;
        int channels, rate, bits;
        std::vector<int16_t> samples;
    };
    // 8-bit samples are unsigned around 0x80 and come out scaled to 16 bits: 0xFF gives 127 x 256,
    // 0x00 gives -128 x 256, 0x81 gives 256. Three 16-bit stereo samples make one and a half
    // frames, and only the whole frame is kept.
    const Case cases[] = {
        {"16-bit mono", Wav(1, 1, 22050, 16, fixture::Samples16({0, 32767, -32768, -1})), 1, 22050, 16, {0, 32767, -32768, -1}},
        {"16-bit stereo", Wav(1, 2, 44100, 16, fixture::Samples16({100, -100, 200, -200})), 2, 44100, 16, {100, -100, 200, -200}},
        {"8-bit mono", Wav(1, 1, 11025, 8, std::string("\x80\xFF\x00", 3)), 1, 11025, 8, {0, 127 * 256, -128 * 256}},
        {"8-bit stereo", Wav(1, 2, 8000, 8, std::string("\x80\x81\x7F\x80", 4)), 2, 8000, 8, {0, 256, -256, 0}},
        {"extensible PCM", Wav(1, 1, 48000, 16, fixture::Samples16({5, 6}), "", true), 1, 48000, 16, {5, 6}},
        {"chunk before data", Wav(1, 1, 22050, 16, fixture::Samples16({7, 8}), list), 1, 22050, 16, {7, 8}},
        {"half a frame at the end", Wav(1, 2, 22050, 16, fixture::Samples16({1, 2, 3})), 2, 22050, 16, {1, 2}},
    };
    // One folder serves every case: each writes over a.wav, which LoadSound reads relative to the
    // data folder.
    std::string data = fixture::ScratchFolder("wav");
    I_SetDataFolder(data);
    for (const Case& c : cases) {
        fixture::WriteFile(data + "/a.wav", c.bytes);
        const Sound* s = LoadSound("a.wav");
        ASSERT_NE(s, nullptr) << c.what;
        EXPECT_EQ(s->channels, c.channels) << c.what;
        EXPECT_EQ(s->rate, c.rate) << c.what;
        EXPECT_EQ(s->bits, c.bits) << c.what;
        EXPECT_EQ(s->samples, c.samples) << c.what;
    }
    std::system(("rm -rf '" + data + "'").c_str());
}

TEST(SoundFile, CutOffDataKeepsWhatArrived) {
    std::string bytes = Wav(1, 1, 22050, 16, fixture::Samples16({1, 2, 3, 4}));
    // The data chunk's 8 bytes become 5, so two whole samples remain and the half third one is
    // dropped.
    bytes.resize(bytes.size() - 3);   // the header still promises four samples
    std::string data = fixture::ScratchFolder("wavcut");
    I_SetDataFolder(data);
    fixture::WriteFile(data + "/a.wav", bytes);
    const Sound* s = LoadSound("a.wav");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->samples, (std::vector<int16_t>{1, 2}));
    std::system(("rm -rf '" + data + "'").c_str());
}

TEST(SoundFile, UnreadableFilesGiveNull) {
    std::string good = Wav(1, 1, 22050, 16, fixture::Samples16({1, 2}));
    // noData ends just before the data chunk; noFmt is a RIFF of size 12 holding only WAVE and an
    // empty data chunk.
    std::string noData = good.substr(0, good.find("data"));
    std::string noFmt = "RIFF";
    fixture::Put32(noFmt, 12);
    noFmt += "WAVEdata";
    fixture::Put32(noFmt, 0);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Float format, 24 bits, three channels, a zero rate and zero samples are each refused even
    // with well-formed chunks; the header-only case is just RIFF, size and WAVE.
    const Case cases[] = {
        {"empty file", ""},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"float samples", Wav(3, 1, 22050, 32, std::string(8, '\0'))},
        {"24-bit", Wav(1, 1, 22050, 24, std::string(6, '\0'))},
        {"three channels", Wav(1, 3, 22050, 16, std::string(12, '\0'))},
        {"zero rate", Wav(1, 1, 0, 16, fixture::Samples16({1}))},
        {"no samples", Wav(1, 1, 22050, 16, "")},
        {"no data chunk", noData},
        {"no fmt chunk", noFmt},
        {"header only", good.substr(0, 12)},
    };
    std::string data = fixture::ScratchFolder("wavbad");
    I_SetDataFolder(data);
    for (const Case& c : cases) {
        fixture::WriteFile(data + "/a.wav", c.bytes);
        EXPECT_EQ(LoadSound("a.wav"), nullptr) << c.what;
    }
    EXPECT_EQ(LoadSound("missing.wav"), nullptr);
    std::system(("rm -rf '" + data + "'").c_str());
}
