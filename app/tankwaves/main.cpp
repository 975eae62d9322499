// tankwaves: the game in a window, or headless for tests and demos.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <iostream>
#include <memory>

#include "app/tankwaves/AudioOut.h"
#include "app/tankwaves/InputFeeds.h"
#include "app/tankwaves/LaunchOptions.h"
#include "autopilot/Autopilot.h"
#include "content/GameContent.h"
#include "content/GameSounds.h"
#include "content/TankContent.h"
#include "data/PreferenceKeys.h"
#include "data/StoredRanges.h"
#include "data/Texts.h"
#include "layout/ShowFPS.h"
#include "platform/app/Application.h"
#include "platform/core/DeviceLocale.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/raster/OffscreenCanvas.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/script/ScriptReader.h"
#include "platform/script/StateDump.h"
#include "platform/script/ScriptRunner.h"
#include "platform/sdl/SdlLocale.h"
#include "platform/sdl/SdlWindowLoop.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TextAssets.h"
#include "platform/ui/WidgetTree.h"
#ifdef TW_WEB_PAGE
#include "platform/web/WebPage.h"
#include "shared/SharedState.h"
#endif

namespace {

using namespace tw;

constexpr float kUnscriptedSeconds = 3.f;

bool DisplayAvailable() {
#ifdef TW_WEB_PAGE
    return true;  // a web page always has its canvas
#else
    // A variable that is set but empty counts as no display; one of the two is enough.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
#endif
}

HeadlessHooks HooksFor(World& world, const LaunchOptions& options) {
    HeadlessHooks hooks;
    // Holds the world and the options by reference, so both must outlive the runner that gets the
    // hooks. In RunHeadless they belong to main.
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
// in the game time the battle's table allows (Autopilot::StuckLimit) is stuck, and the run stops.
int RunAutopilot(World& world, ScriptRunner& runner, const Autopilot& bot) {
    int battles = 0;
    // Game time of the last battle's end. It starts at 0, so the first battle is timed from the
    // start of the clock.
    double lastEnd = 0;
    double limit = 0;
    while (!bot.done() && !Application::quitRequested()) {
        runner.Frame();
        // A changed count means a battle ended in this frame, which starts the wait afresh.
        if (bot.battlesPlayed() != battles) battles = bot.battlesPlayed(), lastEnd = world.clock().gameTime;
        // Up to this much game time without a result is normal, so StuckLimit is not asked. Past
        // it, the limit is read again after each frame, and its last value goes into the message
        // below.
        if (world.clock().gameTime - lastEnd <= Autopilot::kFightAfterWaves) continue;
        limit = Autopilot::StuckLimit();
        if (world.clock().gameTime - lastEnd > limit) break;
    }
    // Tells the loop's exits apart: a bot that is done or a requested quit is a normal end with
    // status 0; what remains is the break above, with status 1.
    const bool stuck = !bot.done() && !Application::quitRequested();
    std::cout << "autopilot: " << bot.battlesPlayed() << " battles"
              << (stuck ? ", stopped: no battle ended in " + std::to_string(static_cast<int>(limit)) + " s" : "")
              << std::endl;
    return stuck ? 1 : 0;
}

// A script that compares a key the dump does not have could never pass: status 2, before any save is touched.
int RefuseUnknownKeys(const std::string& script, const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        // Until and Expect are the verbs checked for their key; other commands pass. The dump's
        // keys must be registered before this runs, or good scripts would be refused.
        if ((c.verb != ScriptVerb::Until && c.verb != ScriptVerb::Expect) || StateDump::Has(c.key)) continue;
        std::cerr << script << ":" << c.line << ": \"" << c.key << "\" is no key of the dump" << std::endl;
        return 2;
    }
    return 0;
}

// The script, read and checked before the game starts, so a bad one touches no save; status 2 when refused.
int ReadScript(const std::string& script, std::vector<ScriptCommand>& commands) {
    // Returns 0 when the script is good, so that main can test the result and return it as the
    // exit status.
    std::string why;
    const std::optional<std::string> text = ScriptReader::LoadText(script, why);
    if (!text) {
        std::cerr << script << ": " << why << std::endl;
        return 2;
    }
    std::optional<ScriptError> error;
    commands = ScriptReader::Read(*text, error);
    if (error) {
        std::cerr << script << ":" << error->line << ": " << error->message << std::endl;
        return 2;
    }
    return 0;
}

int RunHeadless(World& world, const LaunchOptions& options, const std::vector<ScriptCommand>& commands,
                const Autopilot* bot) {
    ScriptRunner runner(world, options.frameTime, HooksFor(world, options), std::cout, std::cerr);
    // A script goes before the bot's own loop: with both given, the script's commands decide how
    // long the game runs, and the bot plays through the input feeds.
    if (options.script.empty() && bot) return RunAutopilot(world, runner, *bot);
    if (options.script.empty()) {
        // The game seconds are turned into whole frames, dropping any fraction: --dt 0.5 gives 3 /
        // 0.5 = 6 frames.
        runner.Frames(static_cast<int>(kUnscriptedSeconds / options.frameTime));
        std::cout << "Ran " << kUnscriptedSeconds << " s headless; data folder: " << DataFolder::Path() << std::endl;
        return 0;
    }
    return runner.Run(commands);
}

// Full screen is remembered between runs; F3 shows and hides the frame rate.
void OpenAsLastTime(SdlWindowLoop& window) {
    const std::string fullScreen(PreferenceKeys::FullScreen);
    // Restored before the callback is set, so a change reported meanwhile is not written back.
    if (Preferences::GetInt(fullScreen, 0) != 0) window.SetFullscreen(true);
    // The key is captured by value because the window calls this after the function has returned.
    window.onFullscreenChanged = [fullScreen](bool full) { Preferences::SetInt(fullScreen, full ? 1 : 0); };
    window.onReadoutKey = ShowFPS::ToggleReadout;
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
    if (options->version) {
        std::cout << "tankwaves " << TW_VERSION << std::endl;
        return 0;
    }
    // Set before the first step that may log.
    Log::SetVerbose(options->verbose);
#ifdef TW_WEB_PAGE
    WebPage::Start();
#endif
    if (!options->dataDir.empty()) DataFolder::SetPath(options->dataDir);
    Texts::Load();  // from the shipped assets: --assets replaces the tables only
    if (!std::filesystem::is_regular_file(TW_CJK_FONT_FILE)) {
        Log::Error(std::string("the Chinese font ") + TW_CJK_FONT_FILE + " is missing: the interface is shown in English");
        Texts::SetChineseDrawable(false);
    }
    if (!options->assetsDir.empty()) {
        // Checked before the root is moved, so a wrong folder ends the run with status 2 and not
        // with tables that cannot be found.
        if (!std::filesystem::is_directory(std::filesystem::path(options->assetsDir) / "Config")) {
            std::cerr << "tankwaves: --assets " << options->assetsDir << " has no Config folder" << std::endl;
            return 2;
        }
        TextAssets::SetRoot(options->assetsDir);
    }
    // Without --seed the clock in seconds is taken. The same number goes to the feeds below, so a
    // recording names the seed it was played with.
    const unsigned seed = options->seed.value_or(static_cast<unsigned>(std::time(nullptr)));
    Random::Seed(seed);
    Screen::SetSize(options->width, options->height);

    std::unique_ptr<SdlWindowLoop> window;
    if (!options->headless) {
        if (DisplayAvailable()) window = std::make_unique<SdlWindowLoop>("Tank Waves", options->width, options->height,
                                                                        !options->script.empty());
        // Covers both no display, where no window was made, and a window that could not be opened.
        // Either way the pointer ends up null, and from here on that, not the --headless option,
        // decides how the game runs.
        if (!window || !window->ok()) {
            std::cout << "No display found, so the game runs headless instead." << std::endl;
            window.reset();
        }
    }
    Application::SetHeadless(!window);
    Application::SetHouseAdsHeadless(options->houseAds);
    std::vector<ScriptCommand> commands;
    // Read once and kept, since "-" is standard input and cannot be read a second time. With a
    // window, the feeds load the script themselves and `commands` stays empty.
    if (!window && !options->script.empty())
        if (const int refused = ReadScript(options->script, commands)) return refused;

    DeviceLocale::SetPreferred(SdlLocale::Preferred());
    GameContent::Register();
    World world;
    World::SetCurrent(&world);
    GameContent::AddDumpKeys(world);
    // Has to follow AddDumpKeys, which adds the game's keys, and come before the data folder is
    // claimed. An empty list passes.
    if (const int refused = RefuseUnknownKeys(options->script, commands)) return refused;
    StoredRanges::Install();  // what the preference store reads is held to its ranges
    DataFolder::Claim();      // a second game on the folder says so and plays without saving
    // Stored as a preference before the first scene loads, so later runs without --lang keep it.
    if (!options->lang.empty()) Preferences::SetString(std::string(PreferenceKeys::currentLang), options->lang);
    // Declared after the world, so it is destroyed first; the bot inside it was built on that
    // world.
    InputFeeds feeds;
    if (!feeds.Open(*options, world, window.get(), seed, error)) {
        std::cerr << "tankwaves: " << error << std::endl;
        return 2;
    }
    feeds.Install();
    // Declared after the window for the same reason: its listener refers to the window's speakers.
    AudioOut audioOut;
    if (!audioOut.Open(*options, window.get(), error)) {
        std::cerr << "tankwaves: " << error << std::endl;
        return 2;
    }
    int status = 0;
    if (window) {
        // The window's close button and the game's own exit buttons both leave through Quit.
        window->onQuit = [] { Application::Quit(); };
        window->makeSounds = GameSounds::PrepareAll;
        OpenAsLastTime(*window);
#ifdef TW_WEB_PAGE
        Application::AddQuitHandler(WebPage::Leave);
        WebPage::SetBattleQuery([] {
            if (shared.game.gameState == GameState::run) return WebPage::Battle::Running;
            return shared.game.gameState == GameState::Pause ? WebPage::Battle::Paused : WebPage::Battle::None;
        });
#else
        // Passes Application::Quit on to the window, whoever asked for it: a button, the bot or
        // the frame limit. The window is captured by reference and must still exist when the
        // handler runs.
        Application::AddQuitHandler([&window] { window->Quit(); });
#endif
        world.LoadScene(GameContent::kFirstScene);
        status = window->Run(world);
    } else {
        world.LoadScene(GameContent::kFirstScene);
        // The bot is null without --autopilot; RunHeadless tests for that.
        status = RunHeadless(world, *options, commands, feeds.bot());
    }
    Application::Quit();  // every way out runs the game's exit path
    // A recording that was not written whole turns success into 1 but does not hide a status the
    // run already set.
    if (!feeds.Close() && status == 0) status = 1;
    // Comes after the game's exit path and the feeds. A sound file that was not written whole
    // gives 1, whatever the status was.
    if (!audioOut.Close(error)) {
        std::cerr << "tankwaves: " << error << std::endl;
        status = 1;
    }
    return status;
}
