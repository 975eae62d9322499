// The game's sound as a player hears it: scenes played headless with
// --audio-out, then measured. Nothing may clip or sit off zero, the loudness
// of a busy battle stays in a comfortable band, what should be silent is,
// effects come from their side of the screen, the music stops without a
// click, the results' sting is heard, and a dense battle leaves the music
// room under its effects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/GameSounds.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WholeFile.h"

namespace tw {
namespace {

constexpr int kRate = 44100;
constexpr double kFrameTime = static_cast<double>(1.f / 60.f);
constexpr double kSilence = -60;  // dBFS
constexpr long long kGameFrame = kRate / 60;  // sample frames a game frame
constexpr long long kMilliseconds = kRate / 1000;

// The volumes a fresh install would have after the player set them in the settings.
struct Volumes {
    const char* sound = "1";
    const char* music = "1";
};

// What a stretch must sound like besides its loudness.
enum class Heard {
    AtItsLevel,
    // Effects from where they happen: in some tenths of a second one speaker is 3 dB over the other.
    FromTheirSide,
    // The sound ends gently into silence (its loudness is not measured).
    FadingOut,
    // Its first second is the scene's sting.
    TheSting,
};

// A stretch of the scene between two of its script's dumps, and what it must sound like.
struct Stretch {
    int fromDump, toDump;
    double quietest, loudest;  // dBFS over each whole second; loudest < kSilence: silent
    Heard heard = Heard::AtItsLevel;
};

struct Scene {
    const char* name;
    const char* script;  // in tests/audio/scenes
    bool autopilot;
    const char* passed;  // the highest sub-level passed in the save, or null for a fresh one
    Volumes volumes;
    std::vector<Stretch> stretches;
    const char* assets = nullptr;  // other tables, in tests/scripts
    const char* sting = nullptr;   // the clip a TheSting stretch opens with
};

void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

struct Mix {
    std::vector<std::int16_t> samples;  // stereo, interleaved
    // The game frame number of each dump, in the order of the game's output.
    std::vector<long long> dumpFrames;
};

void SeedDataFolder(const std::string& folder, const Scene& scene) {
    std::ostringstream save;
    save << R"(<?xml version="1.0" encoding="utf-8"?><UserData>)";
    if (scene.passed) {
        const std::string passed = scene.passed;
        const std::size_t dash = passed.find('-');
        save << "<max_passed_level_id>" << passed.substr(0, dash) << "</max_passed_level_id>"
             << "<max_passed_sub_level_id>" << passed.substr(dash + 1) << "</max_passed_sub_level_id>";
    }
    save << "<user_setting><sound_volume>" << scene.volumes.sound << "</sound_volume><music_volume>"
         << scene.volumes.music << "</music_volume></user_setting></UserData>";
    test::WriteWhole(folder + "/UserData.xml", save.str());
    test::WriteWhole(folder + "/preferences.xml", std::string("<?xml version=\"1.0\"?>\n<preferences>\n  <float key=\"SoundOn\" value=\"") +
                                           scene.volumes.sound + "\" />\n  <float key=\"MusicOn\" value=\"" +
                                           scene.volumes.music + "\" />\n</preferences>\n");
}

std::vector<std::int16_t> ReadWav(const std::string& path) {
    const std::string bytes = test::ReadWhole(path);
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes[22] != 2) return {};
    std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}

Mix Play(const Scene& scene, const test::TempFolder& folder, const std::string& wavName = "mix.wav") {
    const std::string data = folder.File("data-" + wavName), wav = folder.File(wavName), out = folder.File(wavName + ".txt");
    std::filesystem::create_directory(data);
    SeedDataFolder(data, scene);
    const std::string assets =
        scene.assets ? std::string(" --assets '") + TW_AUDIO_SCENES + "/../../scripts/" + scene.assets + "'" : "";
    const std::string command = std::string("'") + TW_GAME_BINARY + "' --headless --seed 1 --data-dir '" + data +
                                "' --script '" + TW_AUDIO_SCENES + "/" + scene.script + "' --audio-out '" + wav + "'" +
                                (scene.autopilot ? " --autopilot" : "") + assets + " > '" + out + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string text = test::ReadWhole(out);
    EXPECT_EQ(status, 0) << text;
    Mix mix{ReadWav(wav), {}};
    const std::regex frame(R"(^\{"frame":(\d+),)");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch m; std::regex_search(line, m, frame)) mix.dumpFrames.push_back(std::stoll(m[1]));
    return mix;
}

// Converts a game frame to a stereo sample pair: frame 60 is about 1.00000005 s, which rounds to
// pair 44100.
long long SampleFrame(long long gameFrame) { return std::llround(static_cast<double>(gameFrame) * kFrameTime * kRate); }

std::size_t At(long long frame, int channel = 0) { return static_cast<std::size_t>(frame * 2 + channel); }

double Energy(const std::vector<std::int16_t>& s, long long from, long long to, int channel) {
    double energy = 0;
    for (long long i = from; i < to; ++i) energy += static_cast<double>(s[At(i, channel)]) * s[At(i, channel)];
    return energy;
}

double Decibels(const std::vector<std::int16_t>& s, long long from, long long to) {
    const double energy = Energy(s, from, to, 0) + Energy(s, from, to, 1);
    const double rms = std::sqrt(energy / static_cast<double>(std::max(1LL, (to - from) * 2))) / 32768.0;
    return rms > 0 ? 20 * std::log10(rms) : -200;
}

// Tenths of a second in which one speaker is more than 3 dB louder than the other.
int TenthsFromOneSide(const std::vector<std::int16_t>& s, long long from, long long to) {
    int sided = 0;
    for (long long tenth = from; tenth + kRate / 10 <= to; tenth += kRate / 10) {
        const double left = Energy(s, tenth, tenth + kRate / 10, 0), right = Energy(s, tenth, tenth + kRate / 10, 1);
        if (left + right < 1e6 * kRate / 10) continue;  // quieter than -30 dBFS: nothing to place
        sided += left > 2 * right || right > 2 * left;
    }
    return sided;
}

// The largest change between neighbouring samples over the last 2 ms before the sound
// ends in lasting silence; -1 when it never does.
int LastStepsBeforeSilence(const std::vector<std::int16_t>& s, long long from, long long to) {
    long long end = to;
    while (end > from && s[At(end - 1)] == 0 && s[At(end - 1, 1)] == 0) --end;
    if (end == to || end - from < 2 * kMilliseconds) return -1;
    int step = std::max(std::abs(s[At(end - 1)]), std::abs(s[At(end - 1, 1)]));  // into the silence
    for (long long i = end - 2 * kMilliseconds; i < end; ++i)
        for (const int c : {0, 1}) step = std::max(step, std::abs(s[At(i, c)] - s[At(i - 1, c)]));
    return step;
}

// How closely the mix from `from` on follows the clip's first second, at the best of the
// starts within a few game frames (1: the clip alone, as it was made).
double LikenessToClip(const std::vector<std::int16_t>& s, long long from, const SoundClip& clip) {
    const auto& c = clip.samples();
    const long long length = std::min<long long>(kRate, clip.frameCount());
    const auto channels = clip.channels();
    double best = 0;
    for (long long start = std::max(0LL, from - 3 * kGameFrame); start <= from + 3 * kGameFrame; ++start) {
        if (At(start + length) > s.size()) break;
        double mixed = 0, clipped = 0, both = 0;
        for (long long i = 0; i < length; ++i)
            for (int ch = 0; ch < 2; ++ch) {
                const double a = s[At(start + i, ch)];
                const double b = c[static_cast<std::size_t>(i * channels + std::min(ch, channels - 1))];
                mixed += a * a;
                clipped += b * b;
                both += a * b;
            }
        if (mixed > 0 && clipped > 0) best = std::max(best, both / std::sqrt(mixed * clipped));
    }
    return best;
}

void ExpectNoClipAndNoOffset(const std::vector<std::int16_t>& samples, const std::string& scene) {
    long long clipped = 0;
    for (const std::int16_t s : samples) clipped += s >= 32767 || s <= -32767;
    EXPECT_EQ(clipped, 0) << scene << ": samples at full scale";
    const auto frames = static_cast<long long>(samples.size() / 2);
    for (const int channel : {0, 1}) {
        double sum = 0;
        for (long long i = 0; i < frames; ++i) sum += samples[At(i, channel)];
        EXPECT_LT(std::abs(sum / static_cast<double>(frames) / 32767), 0.001)
            << scene << ", channel " << channel << ": DC offset";
    }
}

class SoundOfTheGame : public ::testing::TestWithParam<Scene> {};

TEST_P(SoundOfTheGame, NeverClipsAndSoundsAsItShould) {
    const Scene& scene = GetParam();
    test::TempFolder folder;
    const Mix mix = Play(scene, folder);
    ASSERT_FALSE(mix.samples.empty());
    ExpectNoClipAndNoOffset(mix.samples, scene.name);

    const auto frames = static_cast<long long>(mix.samples.size() / 2);
    for (const Stretch& stretch : scene.stretches) {
        ASSERT_LT(static_cast<std::size_t>(stretch.toDump), mix.dumpFrames.size()) << "the script dumps less often";
        const long long from = SampleFrame(mix.dumpFrames[static_cast<std::size_t>(stretch.fromDump)]);
        const long long to = std::min(frames, SampleFrame(mix.dumpFrames[static_cast<std::size_t>(stretch.toDump)]));
        const std::string where = "dumps " + std::to_string(stretch.fromDump) + " to " + std::to_string(stretch.toDump);
        switch (stretch.heard) {
            case Heard::AtItsLevel: break;
            case Heard::FromTheirSide:
                EXPECT_GE(TenthsFromOneSide(mix.samples, from, to), 5) << where << ": every effect from the middle";
                break;
            case Heard::FadingOut: {
                const int step = LastStepsBeforeSilence(mix.samples, from, to);
                EXPECT_GE(step, 0) << where << ": the sound never stopped";
                EXPECT_LE(step, 300) << where << ": the sound stops with a click";
                continue;
            }
            case Heard::TheSting:
                EXPECT_GT(LikenessToClip(mix.samples, from, *GameSounds::Get(scene.sting)), 0.95)
                    << where << ": the first second of the results is not the " << scene.sting << " sting";
                break;
        }
        if (stretch.loudest < kSilence) {
            // What was sounding goes quiet within a tenth of a second (the fades, the limiter's delay, the last block).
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
        Scene{"MenuMusicAlone", "menu.tw", false, nullptr, {}, {{0, 1, -26, -14}}},
        Scene{"BattleAtFullLoad", "battle.tw", true, "3-3", {}, {{0, 1, -20, -12}}},
        Scene{"DenseBattle", "battle.tw", true, "8-2", {}, {{0, 1, -20, -12}}},
        Scene{"MusicSwitchedOff", "music_off.tw", true, "3-3", {.music = "0"},
              {{0, 1, 0, kSilence - 1}, {2, 3, -40, -12, Heard::FromTheirSide}}},
        Scene{"MusicSwitchedOffInTheSettings", "switch_off.tw", false, nullptr, {}, {{0, 1, 0, 0, Heard::FadingOut}}},
        Scene{"QuietEffects", "battle.tw", true, "3-3", {.sound = "0.2"}, {{0, 1, -24, -14}}},
        Scene{"PauseAndShopSilenceTheBattle", "pause.tw", false, nullptr, {.music = "0"},
              {{0, 1, -45, -12}, {1, 2, 0, kSilence - 1}, {3, 4, -45, -12}, {4, 5, 0, kSilence - 1}}},
        Scene{"ResultsPlayTheirSting", "results.tw", false, nullptr, {}, {{0, 1, -30, -10, Heard::TheSting}},
              "screens_battle_tables", "victory"}),
    [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

// At 8-3, the busiest battle the autopilot reaches at once, the effects leave the music room: in the
// median second the music alone is at most 3 dB below the effects alone. And the same seed and script
// make the same file, byte for byte.
TEST(SoundOfADenseBattle, LeavesTheMusicRoomAndComesOutTheSameEveryRun) {
    test::TempFolder folder;
    const Scene effects{"effects", "battle.tw", true, "8-2", {.music = "0"}, {}};
    const Scene music{"music", "battle.tw", true, "8-2", {.sound = "0"}, {}};
    const Mix heardEffects = Play(effects, folder, "effects.wav"), heardMusic = Play(music, folder, "music.wav");
    ASSERT_EQ(heardEffects.dumpFrames.size(), 2u);
    ASSERT_EQ(heardEffects.dumpFrames, heardMusic.dumpFrames) << "the sound changed the battle";
    const long long from = SampleFrame(heardEffects.dumpFrames[0]), to = SampleFrame(heardEffects.dumpFrames[1]);
    std::vector<double> musicOverEffects;
    for (long long second = from; second + kRate <= to; second += kRate) {
        const double e = Decibels(heardEffects.samples, second, second + kRate);
        if (e > kSilence) musicOverEffects.push_back(Decibels(heardMusic.samples, second, second + kRate) - e);
    }
    ASSERT_GT(musicOverEffects.size(), 10u);
    std::nth_element(musicOverEffects.begin(), musicOverEffects.begin() + static_cast<long>(musicOverEffects.size() / 2),
                     musicOverEffects.end());
    EXPECT_GE(musicOverEffects[musicOverEffects.size() / 2], -3) << "dB, the music under the effects in the median second";

    const Scene both{"both", "battle.tw", true, "8-2", {}, {}};
    Play(both, folder, "once.wav");
    Play(both, folder, "again.wav");
    const std::string once = test::ReadWhole(folder.File("once.wav"));
    EXPECT_GT(once.size(), 44u);
    EXPECT_TRUE(once == test::ReadWhole(folder.File("again.wav"))) << "two runs of one seed and script sound different";
}

}  // namespace
}  // namespace tw
