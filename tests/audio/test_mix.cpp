// The game's sound as a player hears it: scenes played headless with
// --audio-out, then measured second by second. Nothing may clip, the loudness
// of a busy battle stays in a comfortable band, and what should be silent is.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace tw {
namespace {

constexpr int kRate = 44100;
constexpr double kFrameTime = static_cast<double>(1.f / 60.f);
constexpr double kSilence = -60;  // dBFS

// The volumes a fresh install would have after the player set them in the settings.
struct Volumes {
    const char* sound = "1";
    const char* music = "1";
};

// A stretch of the scene between two of its script's dumps, and what it must sound like.
struct Stretch {
    int fromDump, toDump;
    double quietest, loudest;  // dBFS over each whole second; loudest < kSilence: silent
};

struct Scene {
    const char* name;
    const char* script;  // in tests/audio/scenes
    bool autopilot;
    bool veteran;  // has passed 3-3: the autopilot plays level 4, the busiest it reaches quickly
    Volumes volumes;
    std::vector<Stretch> stretches;
};

struct Mix {
    std::vector<std::int16_t> samples;  // stereo, interleaved
    std::vector<long long> dumpFrames;
};

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

void SeedDataFolder(const std::string& folder, const Scene& scene) {
    std::ostringstream save;
    save << R"(<?xml version="1.0" encoding="utf-8"?><UserData>)";
    if (scene.veteran) save << "<max_passed_level_id>3</max_passed_level_id><max_passed_sub_level_id>3</max_passed_sub_level_id>";
    save << "<user_setting><sound_volume>" << scene.volumes.sound << "</sound_volume><music_volume>"
         << scene.volumes.music << "</music_volume></user_setting></UserData>";
    Write(folder + "/UserData.xml", save.str());
    Write(folder + "/preferences.xml", std::string("<?xml version=\"1.0\"?>\n<preferences>\n  <float key=\"SoundOn\" value=\"") +
                                           scene.volumes.sound + "\" />\n  <float key=\"MusicOn\" value=\"" +
                                           scene.volumes.music + "\" />\n</preferences>\n");
}

std::vector<std::int16_t> ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF" || bytes[22] != 2) return {};
    std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}

Mix Play(const Scene& scene, const test::TempFolder& folder) {
    const std::string data = folder.File("data"), wav = folder.File("mix.wav"), out = folder.File("out.txt");
    std::filesystem::create_directory(data);
    SeedDataFolder(data, scene);
    const std::string command = std::string("'") + TW_GAME_BINARY + "' --headless --seed 1 --data-dir '" + data +
                                "' --script '" + TW_AUDIO_SCENES + "/" + scene.script + "' --audio-out '" + wav + "'" +
                                (scene.autopilot ? " --autopilot" : "") + " > '" + out + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(out);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << text;
    Mix mix{ReadWav(wav), {}};
    const std::regex frame(R"(^\{"frame":(\d+),)");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch m; std::regex_search(line, m, frame)) mix.dumpFrames.push_back(std::stoll(m[1]));
    return mix;
}

long long SampleFrame(long long gameFrame) { return std::llround(static_cast<double>(gameFrame) * kFrameTime * kRate); }

double Decibels(const std::vector<std::int16_t>& s, long long from, long long to) {
    double energy = 0;
    for (long long i = from * 2; i < to * 2; ++i) energy += static_cast<double>(s[static_cast<std::size_t>(i)]) * s[static_cast<std::size_t>(i)];
    const double rms = std::sqrt(energy / static_cast<double>(std::max(1LL, (to - from) * 2))) / 32768.0;
    return rms > 0 ? 20 * std::log10(rms) : -200;
}

class SoundOfTheGame : public ::testing::TestWithParam<Scene> {};

TEST_P(SoundOfTheGame, NeverClipsAndSitsInItsBand) {
    const Scene& scene = GetParam();
    test::TempFolder folder;
    const Mix mix = Play(scene, folder);
    ASSERT_FALSE(mix.samples.empty());
    long long clipped = 0;
    for (const std::int16_t s : mix.samples) clipped += s >= 32767 || s <= -32767;
    EXPECT_EQ(clipped, 0) << "samples at full scale";

    const auto frames = static_cast<long long>(mix.samples.size() / 2);
    for (const Stretch& stretch : scene.stretches) {
        ASSERT_LT(static_cast<std::size_t>(stretch.toDump), mix.dumpFrames.size()) << "the script dumps less often";
        const long long from = SampleFrame(mix.dumpFrames[static_cast<std::size_t>(stretch.fromDump)]);
        const long long to = std::min(frames, SampleFrame(mix.dumpFrames[static_cast<std::size_t>(stretch.toDump)]));
        const std::string where = "dumps " + std::to_string(stretch.fromDump) + " to " + std::to_string(stretch.toDump);
        if (stretch.loudest < kSilence) {
            // What was sounding goes quiet within a tenth of a second (the limiter's delay and the last block).
            EXPECT_LT(Decibels(mix.samples, from + kRate / 10, to), kSilence) << where << " should be silent";
            continue;
        }
        for (long long second = from; second + kRate <= to; second += kRate) {
            const double level = Decibels(mix.samples, second, second + kRate);
            EXPECT_GE(level, stretch.quietest) << where << ", second " << (second - from) / kRate;
            EXPECT_LE(level, stretch.loudest) << where << ", second " << (second - from) / kRate;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SoundOfTheGame,
    ::testing::Values(
        Scene{"MenuMusicAlone", "menu.tw", false, false, {}, {{0, 1, -26, -14}}},
        Scene{"BattleAtFullLoad", "battle.tw", true, true, {}, {{0, 1, -20, -12}}},
        Scene{"MusicSwitchedOff", "music_off.tw", true, true, {.music = "0"}, {{0, 1, 0, kSilence - 1}, {2, 3, -40, -12}}},
        Scene{"QuietEffects", "battle.tw", true, true, {.sound = "0.2"}, {{0, 1, -24, -14}}},
        Scene{"PauseAndShopSilenceTheBattle", "pause.tw", false, false, {.music = "0"},
              {{0, 1, -45, -12}, {1, 2, 0, kSilence - 1}, {3, 4, -45, -12}, {4, 5, 0, kSilence - 1}}}),
    [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tw
