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
    SdlWindowLoop* loop = nullptr;
    int frames = 0;
    void OnFrame() override {
        if (++frames == 1) Preferences::SetInt("showQuality", 3);
        if (frames == 3) loop->Quit();
    }
};

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        Application::Reset();
    }
    void TearDown() override { Application::Reset(); }
};

TEST_F(SdlBackendTest, TheWindowWritesPreferencesEachFrameAndTellsFocusAsPause) {
    test::TempFolder folder;
    DataFolder::SetPath(folder.path());
    Preferences::Reload();
    std::vector<bool> paused;
    Application::AddPauseHandler([&paused](bool p) { paused.push_back(p); });
    {
        SdlWindowLoop window("test", 320, 200);
        ASSERT_TRUE(window.ok());
        World world;
        world.CreateObject("run").Attach<ShortRun>().loop = &window;
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&focus);
        focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        SDL_PushEvent(&focus);
        window.Run(world);
        World::SetCurrent(nullptr);
    }
    EXPECT_TRUE(std::filesystem::exists(Preferences::FilePath())) << "written by the frame, not by the way out";
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("showQuality", 0), 3);
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
}

SoundClipPtr Blip() { return std::make_shared<SoundClip>("blip", 8000, std::vector<std::int16_t>(400, 1000)); }

TEST_F(SdlBackendTest, TheSpeakersPullFromTheMixer) {
    SdlAudio audio;
    ASSERT_TRUE(audio.ok());
    const VoiceId once = audio.mixer().Play(Blip(), 1, false, SoundTime::Game);
    const VoiceId looped = audio.mixer().Play(Blip(), 1, true, SoundTime::Game);
    SDL_Delay(250);  // five passes of the blip
    EXPECT_FALSE(audio.mixer().IsSounding(once));
    EXPECT_TRUE(audio.mixer().IsSounding(looped));
}

}  // namespace
}  // namespace tw
