#pragma once
// The command line of tankwaves.

#include <optional>
#include <string>
#include <vector>

namespace tw {

struct LaunchOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string script;      // "-" for standard input; empty: run a few seconds
    std::string dataDir;     // empty: the platform's per-user folder
    std::string assetsDir;   // the folder holding Config/; empty: the shipped assets
    std::string lang;        // --lang English|Chinese: the interface's language, remembered; empty: as stored
    std::optional<unsigned> seed;
    int width = 1280;
    int height = 720;
    float frameTime = 1.f / 60.f;
    bool autopilot = false;  // a bot plays
    std::string autopilotProfile = "skilled";  // --autopilot novice: as a new player
    int untilLevel = 0, untilSubLevel = 0;  // --until-passed L-S: the bot stops once it is passed
    int battles = 0;                        // --battles N: the bot stops after N battles
    std::string report;                     // --report FILE: one CSV line a battle the bot played
    std::string record;                     // --record FILE: write the game played as a headless script
    bool houseAds = false;                  // --house-ads: headless shows them as the window does (replays)
    long long frames = 0;                   // --frames N: leave after N frames; 0: never
    std::string audioOut;                   // --audio-out FILE.wav: write the sound as it is mixed
    bool verbose = false;                   // --verbose: the log's info lines too

    // The options, or nothing with `error` saying which argument is wrong.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace tw
