// tankwaves: the game in a window, or headless for tests and demos.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <iostream>
#include <memory>

#include "app/tankwaves/LaunchOptions.h"
#include "autopilot/Autopilot.h"
#include "battle/ObjectBuffer.h"
#include "content/GameContent.h"
#include "content/TankContent.h"
#include "platform/app/Application.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Random.h"
#include "platform/headless/OffscreenCanvas.h"
#include "platform/headless/ScriptReader.h"
#include "platform/headless/ScriptFeeder.h"
#include "platform/headless/ScriptRecorder.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/StateDump.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlWindowLoop.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextAssets.h"
#include "platform/ui/WidgetTree.h"

namespace {

using namespace tw;

constexpr float kUnscriptedSeconds = 3.f;

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

HeadlessHooks HooksFor(World& world, const LaunchOptions& options) {
    HeadlessHooks hooks;
    hooks.shot = [&world, &options](const std::string& file, std::string& error) {
        if (OffscreenCanvas::Shot(world, options.width, options.height, file)) return true;
        error = "the picture could not be drawn or written";
        return false;
    };
    hooks.findWidget = [&world](const std::string& name) { return world.Service<WidgetTree>().FindWidgetCentre(name); };
    hooks.holdStick = TankContent::HoldStick;
    hooks.releaseStick = TankContent::ReleaseStick;
    return hooks;
}

// With no script the bot plays until it is done; a bot that finishes no battle
// in this much game time is stuck, and the run stops.
constexpr double kLongestBattleSeconds = 1800;

int RunAutopilot(World& world, ScriptRunner& runner, const Autopilot& bot) {
    int battles = 0;
    double lastEnd = 0;
    bool stuck = false;
    while (!bot.done() && !Application::quitRequested() && !stuck) {
        runner.Frame();
        if (bot.battlesPlayed() != battles) battles = bot.battlesPlayed(), lastEnd = world.clock().gameTime;
        stuck = world.clock().gameTime - lastEnd > kLongestBattleSeconds;
    }
    std::cout << "autopilot: " << bot.battlesPlayed() << " battles"
              << (stuck ? ", stopped: no battle ended in " + std::to_string(static_cast<int>(kLongestBattleSeconds)) + " s" : "")
              << std::endl;
    return stuck ? 1 : 0;
}

int RunHeadless(World& world, const LaunchOptions& options, const Autopilot* bot) {
    ScriptRunner runner(world, options.frameTime, HooksFor(world, options), std::cout, std::cerr);
    if (options.script.empty() && bot) return RunAutopilot(world, runner, *bot);
    if (options.script.empty()) {
        runner.Frames(static_cast<int>(kUnscriptedSeconds / options.frameTime));
        std::cout << "Ran " << kUnscriptedSeconds << " s headless; data folder: " << DataFolder::Path() << std::endl;
        return 0;
    }
    std::string why;
    const std::optional<std::string> text = ScriptReader::LoadText(options.script, why);
    if (!text) {
        std::cerr << options.script << ": " << why << std::endl;
        return 2;
    }
    std::optional<ScriptError> error;
    const auto commands = ScriptReader::Read(*text, error);
    if (error) {
        std::cerr << options.script << ":" << error->line << ": " << error->message << std::endl;
        return 2;
    }
    return runner.Run(commands);
}

// The options a recording needs to replay as it was played.
std::string ReplayArgs(const LaunchOptions& options, unsigned seed) {
    const bool adsShown = Application::showsHouseAds();
    std::ostringstream args;
    args.precision(9);  // the frame time must read back as the same float
    args << "--seed " << seed << " --size " << Screen::width() << "x" << Screen::height() << " --dt " << options.frameTime;
    if (!options.assetsDir.empty()) args << " --assets " << options.assetsDir;
    if (adsShown) args << " --house-ads";
    return args.str();
}

// The process's resident memory, from the kernel; 0 where it does not say.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

Autopilot::Options BotOptions(const LaunchOptions& options, std::ofstream& report) {
    Autopilot::Options bot;
    bot.untilLevel = options.untilLevel;
    bot.untilSubLevel = options.untilSubLevel;
    bot.battles = options.battles;
    bot.onBattle = [&report](const BattleRecord& battle) {
        std::cout << "battle " << battle.level << "-" << battle.subLevel << " try " << battle.attempt << ": "
                  << (battle.won ? "won" : "lost") << " in " << static_cast<int>(battle.seconds)
                  << " s; pool copies " << ObjectBuffer::ExtraCopies() << "; memory " << ResidentKilobytes() << " kB"
                  << std::endl;
        if (report.is_open()) report << battle.Csv() << std::endl;
    };
    return bot;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "tankwaves: " << error << "\n" << LaunchOptions::Usage() << std::endl;
        return 2;
    }
    if (options->help) {
        std::cout << LaunchOptions::Usage() << std::endl;
        return 0;
    }
    if (!options->dataDir.empty()) DataFolder::SetPath(options->dataDir);
    if (!options->assetsDir.empty()) {
        if (!std::filesystem::is_directory(std::filesystem::path(options->assetsDir) / "Config")) {
            std::cerr << "tankwaves: --assets " << options->assetsDir << " has no Config folder" << std::endl;
            return 2;
        }
        TextAssets::SetRoot(options->assetsDir);
    }
    const unsigned seed = options->seed.value_or(static_cast<unsigned>(std::time(nullptr)));
    Random::Seed(seed);
    Screen::SetSize(options->width, options->height);

    std::unique_ptr<SdlWindowLoop> window;
    if (!options->headless) {
        if (DisplayAvailable()) window = std::make_unique<SdlWindowLoop>("Tank Waves", options->width, options->height);
        if (!window || !window->ok()) {
            std::cout << "No display found, so the game runs headless instead." << std::endl;
            window.reset();
        }
    }
    Application::SetHeadless(!window);
    Application::SetHouseAdsHeadless(options->houseAds);

    GameContent::Register();
    World world;
    World::SetCurrent(&world);
    GameContent::AddDumpKeys(world);
    std::unique_ptr<Autopilot> bot;
    std::ofstream report;
    if (options->autopilot) {
        if (!options->report.empty()) {
            report.open(options->report, std::ios::app);
            if (!report) {
                std::cerr << "tankwaves: cannot write the report " << options->report << std::endl;
                return 2;
            }
        }
        bot = std::make_unique<Autopilot>(world, BotOptions(*options, report));
    }
    std::unique_ptr<ScriptRecorder> recorder;
    if (!options->record.empty()) {
        recorder = std::make_unique<ScriptRecorder>(options->record, ReplayArgs(*options, seed));
        if (!recorder->ok()) {
            std::cerr << "tankwaves: cannot write the recording " << options->record << std::endl;
            return 2;
        }
        // A recording replays exactly only at a fixed frame time.
        if (window) window->SetFixedFrameTime(options->frameTime);
    }
    std::unique_ptr<ScriptFeeder> feeder;
    if (window && !options->script.empty()) {
        std::string why;
        const std::optional<std::string> text = ScriptReader::LoadText(options->script, why);
        if (!text) {
            std::cerr << options->script << ": " << why << std::endl;
            return 2;
        }
        std::optional<ScriptError> error;
        const auto commands = ScriptReader::Read(*text, error);
        const ScriptCommand* unplayable = error ? nullptr : ScriptFeeder::FirstUnplayable(commands);
        if (error || unplayable || commands.empty()) {
            std::cerr << options->script << ":" << (error ? error->line : unplayable ? unplayable->line : 0) << ": "
                      << (error ? error->message : "a window plays recordings only: input, frames, wait, dump, quit")
                      << std::endl;
            return 2;
        }
        feeder = std::make_unique<ScriptFeeder>(commands, options->frameTime, std::cout);
        window->SetFixedFrameTime(options->frameTime);
    }
    long long framesRun = 0;
    FrameRunner::SetInputSource([&] {
        if (feeder) {
            feeder->BeforeFrame();
            if (feeder->finished()) Application::Quit();
        }
        if (bot) bot->BeforeFrame();
        if (bot && bot->done()) Application::Quit();  // the window too leaves once the bot has played its part
        if (recorder) recorder->BeforeFrame();
        if (options->frames > 0 && ++framesRun > options->frames) Application::Quit();
    });
    int status = 0;
    if (window) {
        // The window's close button and the game's own exit buttons both leave through Quit.
        window->onQuit = [] { Application::Quit(); };
        Application::AddQuitHandler([&window] { window->Quit(); });
        world.LoadScene(GameContent::kFirstScene);
        status = window->Run(world);
    } else {
        world.LoadScene(GameContent::kFirstScene);
        status = RunHeadless(world, *options, bot.get());
    }
    Application::Quit();  // every way out runs the game's exit path
    if (recorder) {
        recorder->Finish();
        std::cout << StateDump::Json() << std::endl;
    }
    FrameRunner::SetInputSource(nullptr);
    return status;
}
