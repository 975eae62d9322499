// The window's loop and the mixer, on SDL's dummy video and audio drivers:
// what the window and the speakers do, not only what the sources believe.

#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Application.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/World.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/sdl/BareDisplay.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPad.h"
#include "platform/sdl/SdlWindowLoop.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "tests/support/TempFolder.h"

// Last: the X headers it brings define words (None, Status) the game uses as names.
#include <SDL_syswm.h>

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

TEST(SdlWindowSize, AWindowOpensInsideTheDisplayInItsOwnShapeAndNeverUnderTheSmallest) {
    struct Case {
        int width, height, usableWidth, usableHeight, expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {1280, 720, 1920, 1080, 1280, 720},   // fits: as asked
        {1280, 720, 1024, 768, 921, 518},     // 90 % of the width, in 16:9
        {1920, 1080, 1280, 1024, 1152, 648},
        {1280, 720, 800, 600, 800, 450},      // a display under the smallest window: the smallest
        {2340, 1080, 0, 0, 2340, 1080},       // no display size known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on " << c.usableWidth << "x" << c.usableHeight);
        int width = c.width, height = c.height;
        SdlWindowLoop::FitToDisplay(width, height, c.usableWidth, c.usableHeight);
        EXPECT_EQ(width, c.expectedWidth);
        EXPECT_EQ(height, c.expectedHeight);
    }
}

TEST_F(SdlBackendTest, TheWindowKeepsTheSmallestSizeAndSaysWhenItFillsTheDisplay) {
    SdlWindowLoop window("test", 320, 200);
    ASSERT_TRUE(window.ok());
    SDL_Window* sdl = SDL_GetWindowFromID(1);
    ASSERT_NE(sdl, nullptr);
    int minW = 0, minH = 0;
    SDL_GetWindowMinimumSize(sdl, &minW, &minH);
    EXPECT_EQ(minW, SdlWindowLoop::kMinWidth);
    EXPECT_EQ(minH, SdlWindowLoop::kMinHeight);
    std::vector<bool> told;
    window.onFullscreenChanged = [&told](bool full) { told.push_back(full); };
    window.ToggleFullscreen();
    window.ToggleFullscreen();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// A bare X server, no window manager on it: Xvfb, when the machine has it.
class BareXServer {
public:
    BareXServer() {
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        const int number = 90 + static_cast<int>(::getpid() % 50);
        display_ = ":" + std::to_string(number);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, STDERR_FILENO);
            ::execl("/usr/bin/Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "1600x900x24", "-nolisten", "tcp",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) ::usleep(30000);
        up_ = std::filesystem::exists(socket);
    }
    ~BareXServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool up() const { return up_; }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    bool up_ = false;
};

// The window's real size as the X server holds it, by xwininfo; 0 x 0 when it cannot tell.
std::pair<int, int> RealSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {0, 0};
    const std::string command = "xwininfo -id " + std::to_string(info.info.x11.window) + " 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return {0, 0};
    int width = 0, height = 0;
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        std::sscanf(line, "  Width: %d", &width);
        std::sscanf(line, "  Height: %d", &height);
    }
    ::pclose(out);
    return {width, height};
}

// F11 on a display without a window manager covers the display with the real
// window, and F11 again gives the window back at its size: the layout follows
// the window both ways.
TEST_F(SdlBackendTest, OnABareXServerTheWindowCoversTheDisplayAndComesBackWhole) {
    const BareXServer server;
    if (!server.up()) GTEST_SKIP() << "no Xvfb on this machine";
    ::setenv("DISPLAY", server.display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    {
        SdlWindowLoop window("test", 800, 450, true);
        ASSERT_TRUE(window.ok());
        SDL_Window* sdl = SDL_GetWindowFromID(1);
        ASSERT_NE(sdl, nullptr);
        EXPECT_FALSE(BareDisplay::HasWindowManager(sdl));
        const bool canLook = RealSize(sdl).first > 0;
        window.ToggleFullscreen();
        EXPECT_TRUE(window.fullscreen());
        EXPECT_EQ(Screen::width(), 1600);
        EXPECT_EQ(Screen::height(), 900);
        if (canLook) {
            EXPECT_EQ(RealSize(sdl), (std::pair{1600, 900}));
        }
        window.ToggleFullscreen();
        EXPECT_FALSE(window.fullscreen());
        EXPECT_EQ(Screen::width(), 800);
        EXPECT_EQ(Screen::height(), 450);
        if (canLook) {
            EXPECT_EQ(RealSize(sdl), (std::pair{800, 450}));
        }
    }
}

TEST_F(SdlBackendTest, TheSpeakersPullFromTheMixer) {
    SdlAudio audio;
    ASSERT_TRUE(audio.ok());
    const VoiceId once = audio.mixer().Play(Blip(), {});
    const VoiceId looped = audio.mixer().Play(Blip(), {.loop = true});
    SDL_Delay(250);  // five passes of the blip
    EXPECT_FALSE(audio.mixer().IsSounding(once));
    EXPECT_TRUE(audio.mixer().IsSounding(looped));
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    // The type, the time, the touch screen (one, as a phone's browser reports it), the finger,
    // where, no motion, full pressure, no window.
    e.tfinger = SDL_TouchFingerEvent{type, 0, 1, finger, x, y, 0, 0, 1, 0};
    return e;
}

// A thumb on the stick and a second finger tapping an enemy: two touches, and
// lifting the tap leaves the thumb down.
TEST(SdlTouch, TwoFingersOnOneScreenAreTwoTouches) {
    Input::Reset();
    SdlInput input;
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.9f), 1000, 500);
    input.Handle(Finger(SDL_FINGERDOWN, 8, 0.7f, 0.2f), 1000, 500);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchesDown(), 2);
    EXPECT_NEAR(Input::TouchAt(1).position.x, 700.f, 0.5f);
    EXPECT_NEAR(Input::TouchAt(1).position.y, 400.f, 0.5f);
    input.Handle(Finger(SDL_FINGERUP, 8, 0.7f, 0.2f), 1000, 500);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchesDown(), 1);
    const Touch* thumb = Input::FindTouch(Input::TouchAt(0).touchId);
    ASSERT_NE(thumb, nullptr);
    EXPECT_NEAR(thumb->position.x, 100.f, 0.5f);
    Input::Reset();
}

SDL_Event PadButtonDown(Uint8 button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = button;
    return e;
}

SDL_Event PadAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

TEST(SdlPad, ButtonsSticksAndTriggersComeInAsTheGameReadsThem) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        int pressed;  // the pad button pressed, or -1
        bool back;
    };
    const std::vector<Case> cases = {
        {"A", {PadButtonDown(SDL_CONTROLLER_BUTTON_A)}, static_cast<int>(PadButton::A), false},
        {"B is the back key", {PadButtonDown(SDL_CONTROLLER_BUTTON_B)}, -1, true},
        {"the d-pad", {PadButtonDown(SDL_CONTROLLER_BUTTON_DPAD_LEFT)}, static_cast<int>(PadButton::Left), false},
        {"a shoulder", {PadButtonDown(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)}, static_cast<int>(PadButton::RightShoulder), false},
        {"the right stick pushed left", {PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, -30000)}, static_cast<int>(PadButton::LeftShoulder), false},
        {"the right stick held is one press", {PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 30000), PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32000)},
         static_cast<int>(PadButton::RightShoulder), false},
        {"a trigger pulled", {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)}, static_cast<int>(PadButton::RightTrigger), false},
        {"a trigger touched lightly", {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 9000)}, -1, false},
    };
    for (const Case& c : cases) {
        Input::Reset();
        SdlPad pad;
        for (const SDL_Event& e : c.events) pad.Handle(e);
        Input::BeginFrame();
        int pressed = -1, count = 0;
        for (int b = 0; b < kPadButtons; ++b)
            if (Input::padPressed(static_cast<PadButton>(b))) pressed = b, ++count;
        EXPECT_EQ(pressed, c.pressed) << c.what;
        EXPECT_LE(count, 1) << c.what;
        EXPECT_EQ(Input::backKeyReleased(), c.back) << c.what;
    }
}

TEST(SdlPad, TheLeftStickIsTheMovementStickPastItsDeadZone) {
    Input::Reset();
    SdlPad pad;
    pad.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000));  // rest noise
    EXPECT_EQ(Input::stickKeys().x, 0);
    pad.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    pad.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767));  // pushed away from the player: up the screen
    EXPECT_FLOAT_EQ(Input::stickKeys().x, 1);
    EXPECT_FLOAT_EQ(Input::stickKeys().y, 1);
    pad.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    pad.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0));
    EXPECT_EQ(Input::stickKeys().x, 0);
    EXPECT_EQ(Input::stickKeys().y, 0);
    Input::Reset();
}

}  // namespace
}  // namespace tw
