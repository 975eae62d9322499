// The window's loop and the mixer, on SDL's dummy video and audio drivers:
// what the window and the speakers do, not only what the sources believe.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/app/Application.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindowLoop.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "tests/platform/TempFolder.h"

namespace tw {
namespace {

// Sets a preference in its first frame and ends the loop in its third, as
// the game's own exit button does, without the quit handlers.
struct ShortRun : Component {
    // Borrowed from the test, which sets it after attaching the component and before the loop
    // runs; the third frame calls through it.
    SdlWindowLoop* loop = nullptr;
    int frames = 0;
    void OnFrame() override {
        if (++frames == 1) Preferences::SetInt("showQuality", 3);
        if (frames == 3) loop->Quit();
    }
};

class SdlBackendTest : public ::testing::Test {
protected:
    // The dummy drivers must be chosen before a window or audio object starts SDL, hence here and
    // not in the test bodies. The last argument of 1 replaces a value already set in the
    // environment.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Application keeps its handlers in static state. Clearing it before and after each test
        // also drops handlers that captured a test's local variables.
        Application::Reset();
    }
    void TearDown() override { Application::Reset(); }
};

TEST_F(SdlBackendTest, TheWindowWritesPreferencesEachFrameAndTellsFocusAsPause) {
    test::TempFolder folder;
    DataFolder::SetPath(folder.path());
    // Preferences are static as well; reloading after the folder change makes them start from the
    // empty temporary folder.
    Preferences::Reload();
    std::vector<bool> paused;
    Application::AddPauseHandler([&paused](bool p) { paused.push_back(p); });
    {
        SdlWindowLoop window("test", 320, 200);
        ASSERT_TRUE(window.ok());
        World world;
        world.CreateObject("run").Attach<ShortRun>().loop = &window;
        // SDL copies an event when it is pushed, so one struct can serve for both. They wait in
        // the queue until Run takes them up.
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&focus);
        focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        SDL_PushEvent(&focus);
        window.Run(world);
        // The world ends with this block, so it must not stay behind as the current one.
        World::SetCurrent(nullptr);
    }
    EXPECT_TRUE(std::filesystem::exists(Preferences::FilePath())) << "written by the frame, not by the way out";
    // Discards what is held in memory, so the 3 below can come only from the file.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("showQuality", 0), 3);
    // Losing focus reports true and gaining it false, in the order the events were queued.
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
}

// 400 samples at 8000 Hz last 50 ms.
SoundClipPtr Blip() { return std::make_shared<SoundClip>("blip", 8000, std::vector<std::int16_t>(400, 1000)); }

TEST(SdlWindowSize, AWindowOpensInsideTheDisplayInItsOwnShapeAndNeverUnderTheSmallest) {
    struct Case {
        int width, height, usableWidth, usableHeight, expectedWidth, expectedHeight;
    };
    // In the third case 90 % of 1280 is 1152, and 1152 * 9 / 16 = 648. That is below 90 % of the
    // height, so the width decides. In the second, 921.6 is cut down to 921.
    const Case cases[] = {
        {1280, 720, 1920, 1080, 1280, 720},   // fits: as asked
        {1280, 720, 1024, 768, 921, 518},     // 90 % of the width, in 16:9
        {1920, 1080, 1280, 1024, 1152, 648},
        {1280, 720, 800, 600, 800, 450},      // a display under the smallest window: the smallest
        {2340, 1080, 0, 0, 2340, 1080},       // no display size known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on " << c.usableWidth << "x" << c.usableHeight);
        // FitToDisplay changes its first two arguments in place, so it works on copies.
        int width = c.width, height = c.height;
        SdlWindowLoop::FitToDisplay(width, height, c.usableWidth, c.usableHeight);
        EXPECT_EQ(width, c.expectedWidth);
        EXPECT_EQ(height, c.expectedHeight);
    }
}

TEST_F(SdlBackendTest, TheWindowKeepsTheSmallestSizeAndSaysWhenItFillsTheDisplay) {
    SdlWindowLoop window("test", 320, 200);
    ASSERT_TRUE(window.ok());
    // Id 1 relies on this being the first window since SDL's video part was started. Asking SDL
    // itself shows what the real window was told.
    SDL_Window* sdl = SDL_GetWindowFromID(1);
    ASSERT_NE(sdl, nullptr);
    int minW = 0, minH = 0;
    SDL_GetWindowMinimumSize(sdl, &minW, &minH);
    EXPECT_EQ(minW, SdlWindowLoop::kMinWidth);
    EXPECT_EQ(minH, SdlWindowLoop::kMinHeight);
    std::vector<bool> told;
    window.onFullscreenChanged = [&told](bool full) { told.push_back(full); };
    // Two toggles lead to fullscreen and back, and each one has to be reported.
    window.ToggleFullscreen();
    window.ToggleFullscreen();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(SdlBackendTest, TheLoopFlagReachesAVoiceThatSounds) {
    SdlAudio audio;
    ASSERT_TRUE(audio.ok());
    const VoiceId once = audio.Play(Blip(), 1, false);
    // Started without looping, like the first voice, so the flag set next has to reach a voice
    // that is already running.
    const VoiceId looped = audio.Play(Blip(), 1, false);
    audio.SetLoop(looped, true);  // as the music is switched back on
    // The audio driver runs in real time, so the test has to wait. The plain voice is over after
    // 50 ms, while the looped one goes on.
    SDL_Delay(250);               // five passes of the blip
    EXPECT_FALSE(audio.IsSounding(once));
    EXPECT_TRUE(audio.IsSounding(looped));
    // Clearing the flag lets the current pass play out, at most 50 ms, well within the second
    // wait.
    audio.SetLoop(looped, false);
    SDL_Delay(250);
    EXPECT_FALSE(audio.IsSounding(looped));
}

TEST_F(SdlBackendTest, AVoiceWaitsForItsClipAndKeepsItsPause) {
    SdlAudio audio;
    ASSERT_TRUE(audio.ok());
    const auto clip = std::make_shared<SoundClip>("slow", 8000, 8000, [] { return std::vector<std::int16_t>(8000, 500); });
    // Looping keeps the clip's end from being the reason for silence.
    const VoiceId voice = audio.Play(clip, 1, true);
    audio.Pause(voice);
    EXPECT_FALSE(audio.IsSounding(voice));
    clip->samples();  // waits for the worker
    // Gives waiting voices their chance to start now that the samples exist. The earlier pause has
    // to hold through this call, and Resume is what makes the voice sound.
    audio.StartReadyVoices();
    EXPECT_FALSE(audio.IsSounding(voice)) << "still paused";
    audio.Resume(voice);
    EXPECT_TRUE(audio.IsSounding(voice));
}

}  // namespace
}  // namespace tw
