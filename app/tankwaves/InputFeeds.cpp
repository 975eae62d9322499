/*
 * Drives the game from sources other than the player's hands. Open builds the feeds the options
 * ask for and stops at the first that fails; Install then has the frame runner call BeforeFrame,
 * which gives the playback, the bot and the recorder their turn and asks the game to quit when one
 * of them or the frame limit has run out. Close detaches that call before it finishes the
 * recording. The callbacks hold a pointer to this object, so it must stay where it is between Open
 * and Close.
 */
#include "app/tankwaves/InputFeeds.h"

#include <iostream>
#include <sstream>

#include "battle/ObjectBuffer.h"
#include "platform/app/Application.h"
#include "platform/app/FrameRunner.h"
#include "platform/render/Screen.h"
#include "platform/script/ScriptReader.h"
#include "platform/script/StateDump.h"
#include "platform/sdl/SdlWindowLoop.h"
#include "platform/storage/DataFolder.h"

namespace tw {

namespace {

// The options a recording needs to replay as it was played.
std::string ReplayArgs(const LaunchOptions& options, unsigned seed) {
    std::ostringstream args;
    args.precision(9);  // the frame time must read back as the same float
    args << "--seed " << seed << " --size " << Screen::width() << "x" << Screen::height() << " --dt " << options.frameTime;
    if (!options.assetsDir.empty()) args << " --assets " << options.assetsDir;
    if (!options.lang.empty()) args << " --lang " << options.lang;
    if (Application::showsHouseAds()) args << " --house-ads";
    return args.str();
}

// The process's resident memory, from the kernel; 0 where it does not say.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    // Skips the 6 characters of "VmRSS:"; strtol passes over the blanks and stops at the unit, so
    // "VmRSS:  12345 kB" gives 12345.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

}  // namespace

bool InputFeeds::Open(const LaunchOptions& options, World& world, SdlWindowLoop* window, unsigned seed, std::string& error) {
    // Kept as a copy because the helpers below and BeforeFrame read it, long after the command
    // line is parsed.
    options_ = options;
    if (options.autopilot && !OpenBot(world, seed, error)) return false;
    if (!options.record.empty() && !OpenRecorder(window, seed, error)) return false;
    if (window && !options.script.empty() && !OpenPlayback(*window, error)) return false;
    return true;
}

bool InputFeeds::OpenBot(World& world, unsigned seed, std::string& error) {
    if (!options_.report.empty()) {
        // Opened for append, so several runs can add to one report.
        report_.open(options_.report, std::ios::app);
        if (!report_) {
            error = "cannot write the report " + options_.report;
            return false;
        }
    }
    Autopilot::Options bot;
    bot.profile = Autopilot::ProfileNamed(options_.autopilotProfile).value_or(Autopilot::Profile::skilled);
    bot.untilLevel = options_.untilLevel;
    bot.untilSubLevel = options_.untilSubLevel;
    bot.battles = options_.battles;
    bot.seed = seed;
    // Called with a battle's record; prints it and, with a report open, adds its CSV line.
    // std::endl flushes both, so battles already written survive a run that is cut short.
    bot.onBattle = [this](const BattleRecord& battle) {
        std::cout << "battle " << battle.level << "-" << battle.subLevel << " try " << battle.attempt << ": "
                  << (battle.won ? "won" : "lost") << " in " << static_cast<int>(battle.seconds)
                  << " s; pool copies " << ObjectBuffer::ExtraCopies() << "; memory " << ResidentKilobytes() << " kB"
                  << std::endl;
        if (report_.is_open()) report_ << battle.Csv() << std::endl;
    };
    bot_ = std::make_unique<Autopilot>(world, std::move(bot));
    return true;
}

bool InputFeeds::OpenRecorder(SdlWindowLoop* window, unsigned seed, std::string& error) {
    // The text is also the verdict: empty means the recording may go to this file. This is asked
    // before the recorder is made on that path.
    error = ScriptRecorder::RefusedTarget(options_.record, DataFolder::Path());
    if (!error.empty()) return false;
    recorder_ = std::make_unique<ScriptRecorder>(options_.record, ReplayArgs(options_, seed));
    if (!recorder_->ok()) {
        error = "cannot write the recording " + options_.record;
        return false;
    }
    // A recording replays exactly only at a fixed frame time.
    if (window) window->SetFixedFrameTime(options_.frameTime);
    return true;
}

bool InputFeeds::OpenPlayback(SdlWindowLoop& window, std::string& error) {
    std::string why;
    const std::optional<std::string> text = ScriptReader::LoadText(options_.script, why);
    if (!text) {
        error = options_.script + ": " + why;
        return false;
    }
    std::optional<ScriptError> bad;
    const auto commands = ScriptReader::Read(*text, bad);
    // Looked for only when the script was read without error; otherwise the reading error is the
    // one to report.
    const ScriptCommand* unplayable = bad ? nullptr : ScriptFeeder::FirstUnplayable(commands);
    if (bad || unplayable || commands.empty()) {
        // The line is that of the reading error, else of the first command a window cannot play,
        // else 0 when the script holds no command.
        error = options_.script + ":" + std::to_string(bad ? bad->line : unplayable ? unplayable->line : 0) + ": " +
                (bad ? bad->message : "a window plays recordings only: input, frames, wait, dump, quit");
        return false;
    }
    playback_ = std::make_unique<ScriptFeeder>(commands, options_.frameTime, std::cout);
    window.SetFixedFrameTime(options_.frameTime);
    return true;
}

void InputFeeds::Install() { FrameRunner::SetInputSource([this] { BeforeFrame(); }); }

void InputFeeds::BeforeFrame() {
    // The playback and the bot go first and the recorder last, so it comes to the frame after they
    // have acted on it.
    if (playback_) {
        playback_->BeforeFrame();
        if (playback_->finished()) Application::Quit();
    }
    if (bot_) {
        bot_->BeforeFrame();
        if (bot_->done()) Application::Quit();  // the window too leaves once the bot has played its part
    }
    if (recorder_) recorder_->BeforeFrame();
    // The count goes up before the test: with a limit of 2, the first two calls pass and the third
    // asks to quit, when two frames have been played.
    if (options_.frames > 0 && ++framesRun_ > options_.frames) Application::Quit();
}

bool InputFeeds::Close() {
    FrameRunner::SetInputSource(nullptr);
    if (!recorder_) return true;
    std::string error;
    const bool written = recorder_->Finish(&error);
    // The final state is printed for recordings alone; without a recorder the function has already
    // returned true.
    std::cout << StateDump::Json() << std::endl;
    if (!written) std::cerr << "tankwaves: " << error << std::endl;
    return written;
}

}  // namespace tw
