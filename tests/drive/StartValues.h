// The library's globals as they were at one moment, kept to be put back later with the game
// object rebuilt with its defaults: the unit tests start each test from the program's start,
// the Load fuzzer each input, so nothing one leaves behind changes the next.
#pragma once
#include <algorithm>
#include <memory>
#include <new>
#include <vector>
#include "Headless.h"
#include "MyGame.h"

namespace start_values {

class Kept {
public:
    virtual ~Kept() = default;
    virtual void Restore() = 0;
};

template <class T>
class KeptValue : public Kept {
public:
    explicit KeptValue(T& live) : live(live), start(live) {}
    void Restore() override { live = start; }
private:
    T& live;
    T start;
};

template <class T, size_t N>
class KeptArray : public Kept {
public:
    explicit KeptArray(T (&live)[N]) : live(live), start(live, live + N) {}
    void Restore() override { std::copy(start.begin(), start.end(), live); }
private:
    T (&live)[N];
    std::vector<T> start;
};

template <class T>
std::unique_ptr<Kept> Keep(T& live) { return std::make_unique<KeptValue<T>>(live); }
template <class T, size_t N>
std::unique_ptr<Kept> Keep(T (&live)[N]) { return std::make_unique<KeptArray<T, N>>(live); }

}  // namespace start_values

class StartValues {
public:
    // Keeps every global as it is now.
    void Take() {
        kept.clear();
        KeepAll(VELK_GameNum, VELK_GameVersion, VELK_Keyword, VELK_Scramble, VELK_AllowName, VELK_Levels, HasQuit,
                isConsole, VELK_AllowMouseControl, VELK_MixControls, VELK_HasBadges, VELK_HasLeaderboard);
        KeepAll(VELK_Loader, VELK_GameMode, VELK_GameType, VELK_OptCred, VELK_Paused, VELK_EndofGame, VELK_EndReason,
                VELK_MenuPos, VELK_DebugMode, VELK_ScreenshotMode, paused, VELK_Creds, VELK_Cred, VELK_CredTickA,
                VELK_CredTickB);
        KeepAll(VELK_DrawStyle, Sprtup, VELK_Draw, VELK_Buffer, Bufferup, VELK_Data, VELK_Img, VELK_ImgW, VELK_ImgH,
                VELK_ImgD, VELK_Font, VELK_FontKern, overscan);
        KeepAll(jscrw, jscrh, RealW, RealH, WRealW, WRealH, VELK_Scale, VELK_TargetSize, VELK_TallScreen,
                VELK_Orientation, VELK_Fullscreen, scrx, scry, aimx, aimy, VELK_ScrollSpeedX, VELK_ScrollSpeedY,
                VELK_ScrollX, VELK_ScrollY);
        KeepAll(VELK_Control, kdis, mdis, Joy_Disable, KeyPadMouse, VELK_Touch, mdAll, mx, my, mPadcx, mPadcy, mPadx,
                mPady, mwx, mwy, msx, msy);
        KeepAll(VELK_Set, VELK_Score, VELK_Username, VELK_UserIDA, VELK_UserIDB, VELK_Seed, Seed);
        KeepAll(grid, plr, obj, part, astar);
        KeepAll(VELK_SFX, VELK_LChan, VELK_MusicPlaying, VELK_LastTune);
        KeepAll(VELK_CanSend, VELK_ForceSend, VELK_WebQueue, VELK_WebReceived, VELK_OnlineBoard, VELK_OnScore,
                VELK_OnName, VELK_LastRank, VELK_LastPlay);
    }

    // Puts every kept global back and gives the game object (if there is one yet) its defaults.
    void Restore() {
        for (auto& k : kept) k->Restore();
        if (TheGame) {
            // Same object, so the backend's registration of it stays valid.
            TheGame->~MyGame();
            new (TheGame) MyGame();
        }
    }

private:
    std::vector<std::unique_ptr<start_values::Kept>> kept;

    template <class... G>
    void KeepAll(G&... globals) { (kept.push_back(start_values::Keep(globals)), ...); }
};
