/*
 * Turns the command line into a LaunchOptions value, or into a message about the first wrong
 * argument. Parse walks the arguments once from left to right, a value option taking the argument
 * after it, and the small parsers above it check the form and range of numbers, sizes and
 * sub-levels. Whether files and folders exist is not looked at here. An option given twice keeps
 * its last value.
 */
#include "app/tankwaves/LaunchOptions.h"

#include <charconv>

#include "data/Texts.h"
#include "platform/script/ScriptRunner.h"

namespace tw {

namespace {

// Accepts text that is a number from its first character to its last: "60" passes, "60f" and empty
// text do not. The type of `out` sets the range, so a value too large for it is refused, as is
// "-1" for an unsigned number.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc{} && result.ptr == end;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    // Cut at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for the
    // height, which is no number. The limits 64 and 8192 are themselves allowed.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width >= 64 &&
           height >= 64 && width <= 8192 && height <= 8192;
}

// "L-S" with a level from 1 and a sub-level 1 to 3.
bool ParseSubLevel(const std::string& text, int& level, int& subLevel) {
    // "1-3" gives level 1 and sub-level 3. A leading dash leaves an empty level and is refused;
    // "1--3" reads -3 and fails the range. The level has no upper limit here, since no table is
    // read.
    const std::size_t dash = text.find('-');
    return dash != std::string::npos && ParseNumber(text.substr(0, dash), level) &&
           ParseNumber(text.substr(dash + 1), subLevel) && level >= 1 && subLevel >= 1 && subLevel <= 3;
}

}  // namespace

const char* LaunchOptions::Usage() {
    return "usage: tankwaves [OPTION]...\n"
           "  --headless              run with no window, at a fixed frame time\n"
           "  --script FILE           run a headless script (- reads standard input); in the window, play a recording\n"
           "  --data-dir DIR          the folder of the save file and the preferences\n"
           "  --assets DIR            read the tables from another assets folder (the one holding Config/)\n"
           "  --lang LANGUAGE         show the interface in English or Chinese (remembered)\n"
           "  --seed N                seed of the game's random source\n"
           "  --size WxH              screen size in pixels, 64 to 8192 each (default 1280x720)\n"
           "  --dt SECONDS            fixed frame time, 0.001 to 1 (default 1/60)\n"
           "  --autopilot [PROFILE]   a bot plays: skilled (default), or novice, as a new player\n"
           "  --until-passed L-S      the bot stops once sub-level L-S is passed\n"
           "  --battles N             the bot stops after N battles\n"
           "  --report FILE           the bot appends one CSV line a battle to FILE\n"
           "  --record FILE           write the game as it is played as a headless script\n"
           "  --frames N              leave after N frames\n"
           "  --house-ads             show the house advertisements headless as the window does\n"
           "  --verbose               print the log's info lines too (warnings and errors always show)\n"
           "  --audio-out FILE.wav    write the sound as it is mixed, on the game's own clock\n"
           "  --version               print the name and version\n"
           "  --help                  print this";
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    // Sets the message and gives an empty result, so that a branch can refuse with a single
    // return. `error` is left alone when the whole line is good.
    auto refuse = [&](const std::string& why) {
        error = why;
        return std::optional<LaunchOptions>{};
    };
    // Help and version only set a flag and the loop goes on, so a wrong argument after them is
    // still refused.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it is, even one that starts with a dash, which is how
        // "--script -" gets through. Moving `i` keeps the loop from reading the value as an
        // option. False when the line ends first.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--script") {
            // The empty test refuses --script "", which would otherwise look the same as no script
            // at all. The other file and folder options do likewise.
            if (!value(o.script) || o.script.empty()) return refuse("--script needs a file (or - for standard input)");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return refuse("--data-dir needs a folder");
        } else if (a == "--autopilot") {
            o.autopilot = true;
            // An optional profile; anything else after it is the next option.
            if (i + 1 < args.size() && (args[i + 1] == "novice" || args[i + 1] == "skilled")) o.autopilotProfile = args[++i];
        } else if (a == "--until-passed") {
            if (!value(v) || !ParseSubLevel(v, o.untilLevel, o.untilSubLevel))
                return refuse("--until-passed needs a sub-level LEVEL-SUBLEVEL, e.g. 1-3");
        } else if (a == "--battles") {
            if (!value(v) || !ParseNumber(v, o.battles) || o.battles < 1) return refuse("--battles needs a whole number above 0");
        } else if (a == "--report") {
            if (!value(o.report) || o.report.empty()) return refuse("--report needs a file");
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--house-ads") {
            o.houseAds = true;
        } else if (a == "--record") {
            if (!value(o.record) || o.record.empty()) return refuse("--record needs a file");
        } else if (a == "--audio-out") {
            if (!value(o.audioOut) || o.audioOut.empty()) return refuse("--audio-out needs a file");
        } else if (a == "--frames") {
            // 0 is refused because it is the stored value for no limit.
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 1) return refuse("--frames needs a whole number above 0");
        } else if (a == "--assets") {
            if (!value(o.assetsDir) || o.assetsDir.empty()) return refuse("--assets needs the folder that holds Config/");
        } else if (a == "--lang") {
            // Compared letter for letter with the names in Texts, so "english" is refused.
            if (!value(o.lang) || (o.lang != Texts::kEnglish && o.lang != Texts::kChinese)) return refuse("--lang needs English or Chinese");
        } else if (a == "--seed") {
            // Read into a number of its own, as the option's field is an optional: it stays empty
            // without --seed, and main then takes the clock.
            unsigned seed = 0;
            if (!value(v) || !ParseNumber(v, seed)) return refuse("--seed needs a whole number");
            o.seed = seed;
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return refuse("--size needs WIDTHxHEIGHT, each 64 to 8192, e.g. 1280x720");
        } else if (a == "--dt") {
            // The comparisons are negated on purpose: from_chars also reads "nan", for which a
            // comparison with < or > is false, so the plain form would let it in as a frame time.
            if (!value(v) || !ParseNumber(v, o.frameTime) || !(o.frameTime >= ScriptRunner::kShortestFrameTime) ||
                !(o.frameTime <= ScriptRunner::kLongestFrameTime))
                return refuse("--dt needs seconds from 0.001 to 1, e.g. 0.0166667");
        } else {
            return refuse("unknown option " + a);
        }
    }
    return o;
}

}  // namespace tw
