// Arbitrary reply bodies through the online board's parser: it must never read past the
// reply, never keep a name longer than a player's, and set the board flag only as it should.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "Internal.h"
#include "MyGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MyGame game;
    if (size == 0) return 0;
    VELK_Levels = 1 + data[0] % 3;   // the game parses one board; the library's default is 3
    const String text = I_DecodeUtf8(std::string((const char*)data + 1, size - 1));
    VELK_OnlineBoard = 7;
    VELK_CanSend = 0;
    game.ManageOnline(text);
    const bool header = text.StartsWith("OnlineScores") &&
                        (text.Length() == 12 || text[12] == '{');
    if (VELK_CanSend != 1 || VELK_OnlineBoard != (header ? 1 : 0)) std::abort();
    for (int u = 0; u < 60; u++) {
        if (VELK_OnName[u].Length() > 13) std::abort();
    }
    return 0;
}
