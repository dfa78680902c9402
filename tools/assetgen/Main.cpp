// assetgen: writes the game's whole data folder (pictures, bitmap font, sound effects and
// tunes) from code, the same bytes on every run.
//   assetgen OUT [CONTACT.png]   generate into OUT, then check it and draw the contact sheet
//   assetgen --verify OUT        only check an existing folder
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>
#include "Gen.h"

// Paths are relative to the output folder, the same strings the makers pass to SavePng. The
// numbers match the sheets drawn: 543/menu.png lists four 1024 x 1024 frames, which fill the 2048
// x 2048 sheet that MakeMenu draws.
const SheetInfo G_Images[] = {
    {"543/tuvet.png", 512, 512, 1},          {"543/spike.png", 512, 512, 4},
    {"543/elements.png", 256, 256, 16},      {"543/goal.png", 512, 512, 1},
    {"543/small_001.png", 256, 256, 16},     {"543/small_002.png", 256, 256, 16},
    {"543/small_003.png", 256, 256, 16},     {"543/small_004.png", 256, 256, 16},
    {"543/small_005.png", 256, 256, 16},     {"543/small_006.png", 256, 256, 16},
    {"543/large_001.png", 512, 512, 4},      {"543/large_002.png", 512, 512, 4},
    {"543/large_003.png", 512, 512, 4},      {"543/curtain.png", 1024, 1024, 1},
    {"543/fuzz.png", 1024, 1024, 1},         {"543/BadgesA.png", 64, 64, 64},
    {"543/menu.png", 1024, 1024, 4},         {"543/logo.png", 1024, 512, 1},
    {"common/part-shapefull.png", 32, 32, 16}, {"common/parts_shape.png", 32, 32, 16},
    {"common/parts_smoke.png", 32, 32, 16},  {"common/parts_cluster.png", 32, 32, 16},
    {"common/parts_stars.png", 32, 32, 16},  {"common/options.png", 68, 68, 49},
    {"common/scoreboard.png", 256, 256, 1},  {"common/icons.png", 128, 128, 16},
    {"common/circle.png", 256, 256, 4},      {"common/VELKLogo.png", 32, 32, 1024},
    {"common/bandwidth.png", 64, 64, 128},
};
// The counts come from sizeof, so adding a row to a table needs no other change here.
const int G_ImageCount = sizeof G_Images / sizeof G_Images[0];

const char* const G_Wavs[] = {
    "543/sfx/003.wav", "543/sfx/004.wav", "543/sfx/005.wav", "543/sfx/006.wav", "543/sfx/007.wav",
    "543/sfx/008.wav", "543/sfx/010.wav", "543/sfx/011.wav", "543/sfx/012.wav", "543/sfx/013.wav",
    "543/sfx/014.wav", "543/sfx/015.wav", "543/sfx/016.wav", "543/sfx/017.wav", "common/095.wav",
    "common/096.wav",  "common/098.wav",  "common/099.wav",
};
const int G_WavCount = sizeof G_Wavs / sizeof G_Wavs[0];

const char* const G_Tunes[] = {"abound", "eager", "dangerous", "bleating", "comfortable", "fresh", "gracious"};
const int G_TuneCount = sizeof G_Tunes / sizeof G_Tunes[0];

// Generate sets G_Out before any job runs because OutPath reads it from every thread, and it
// creates both output folders and loads the faces before the threads start, since the jobs only
// read that shared state.
static int Generate(const std::string& out, const std::string& contact) {
    auto t0 = std::chrono::steady_clock::now();
    G_Out = out;
    std::filesystem::create_directories(out + "/543/sfx");
    std::filesystem::create_directories(out + "/common");
    LoadFaces();
    // The slowest jobs first, so the threads finish together.
    std::vector<std::function<void()>> jobs;
    // Each lambda captures its own t by value, so every job sees a different tune number from 1 to
    // G_TuneCount.
    for (int t = 1; t <= G_TuneCount; t++) jobs.push_back([t] { MakeTune(t); });
    for (auto f : {MakeMenu, MakeCurtain, MakeFuzz, MakeVelkLogo, MakeFont, MakeLogo, MakeSpikes,
                   MakeElements, MakeTuvet, MakeGoal, MakeIcons, MakeCircles, MakeOptions,
                   MakeBadges, MakeParticles, MakeScoreboard, MakeSounds})
        jobs.push_back(f);
    for (int p = 1; p <= 6; p++) jobs.push_back([p] { MakeSmallPack(p); });
    for (int p = 1; p <= 3; p++) jobs.push_back([p] { MakeLargePack(p); });

    // The shared counter hands each job index to exactly one worker. next++ is an atomic
    // fetch-and-add, so no two threads can take the same job.
    std::atomic<size_t> next{0};
    // hardware_concurrency may report 0, which is why the count is clamped to the range 2..8. A
    // 16-core machine gets 8 threads and an unknown one gets 2.
    unsigned n = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < n; i++)
        pool.emplace_back([&] {
            // Each worker keeps taking indices until one passes the end of the list. A fast thread
            // therefore runs more jobs than a slow one.
            for (size_t j; (j = next++) < jobs.size();) jobs[j]();
        });
    // Every job must finish before VerifyFolder reads the folder, otherwise it could check files
    // that are still being written.
    for (auto& t : pool) t.join();
    auto t1 = std::chrono::steady_clock::now();

    // The contact sheet is drawn even when verification finds problems. Only the exit status
    // reflects the failures.
    int failures = VerifyFolder(out);
    if (!contact.empty()) WriteContactSheet(out, contact);
    auto t2 = std::chrono::steady_clock::now();
    std::printf("assetgen: wrote %s in %.2f s (checked and contact sheet in %.2f s)\n", out.c_str(),
                std::chrono::duration<double>(t1 - t0).count(), std::chrono::duration<double>(t2 - t1).count());
    return failures ? 1 : 0;
}

int main(int argc, char** argv) {
    // --verify is recognised only with exactly one folder after it.
    if (argc == 3 && std::strcmp(argv[1], "--verify") == 0) {
        int failures = VerifyFolder(argv[2]);
        std::printf("assetgen: %d problem(s) in %s\n", failures, argv[2]);
        return failures ? 1 : 0;
    }
    if (argc == 2 || argc == 3) return Generate(argv[1], argc == 3 ? argv[2] : "");
    std::fprintf(stderr, "usage: assetgen OUT [CONTACT.png] | assetgen --verify OUT\n");
    // Exit status 2 marks bad usage, kept apart from the 1 that means a generation or check
    // failure.
    return 2;
}
