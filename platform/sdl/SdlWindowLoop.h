#pragma once
// The desktop window and its frame loop. Each frame: SDL events (touches,
// mouse and keys through SdlInput, game controllers through SdlPad; resizes;
// F11 for full screen (done by hand on a display without a window manager),
// F3 for the frame-rate readout; focus lost and regained
// as the device's pause and resume; a minimised or hidden window silent), the frame as every loop
// runs it (FrameRunner) with the clock's frame time (at most a third of a
// second), drawing and presenting when the screen changed (a still menu is
// not drawn again), then a sleep that holds the frame rate at the world's
// target. Closing the window ends the loop after `onQuit`.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/BareDisplay.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPad.h"

struct SDL_Window;
struct SDL_Renderer;

namespace tw {

class FrameFingerprint;
class FrameRenderer;
class SdlCanvas;
class World;

class SdlWindowLoop {
public:
    // The smallest window the interface is laid out for.
    static constexpr int kMinWidth = 800, kMinHeight = 450;
    // A window never opens larger than this share of the display's usable area.
    static constexpr float kLargestShare = 0.9f;

    // The size a window asked for at `width` × `height` opens at on a display
    // whose usable area is `usableWidth` × `usableHeight`: shrunk, in its own
    // shape, to the largest share, but never under the smallest window.
    static void FitToDisplay(int& width, int& height, int usableWidth, int usableHeight);

    // `exactSize`: the window opens at that size and keeps no smallest size
    // (a recording replayed counts pixels); otherwise it opens fitted to the display.
    explicit SdlWindowLoop(const std::string& title = "Tank Waves", int width = 1280, int height = 720,
                           bool exactSize = false);
    ~SdlWindowLoop();
    SdlWindowLoop(const SdlWindowLoop&) = delete;
    SdlWindowLoop& operator=(const SdlWindowLoop&) = delete;

    // False when the window could not be made.
    bool ok() const { return renderer_ != nullptr; }

    // Called once when the player closes the window (the game saves there).
    std::function<void()> onQuit;

    // Runs frames until the window closes or Quit is called; returns the exit
    // status. In a web page the browser runs the frames and this never returns.
    int Run(World& world);
    // Ends the loop after the current frame (the game's own exit buttons), without onQuit.
    void Quit() { running_ = false; }
    void ToggleFullscreen();
    void SetFullscreen(bool full);
    bool fullscreen() const;
    // Hears F11 and SetFullscreen (the game remembers the choice).
    std::function<void(bool full)> onFullscreenChanged;
    // Hears F3.
    std::function<void()> onReadoutKey;
    // Makes the game's sounds ahead of their first play, when there are speakers:
    // once the first picture is up (off the frames' path), or before the first
    // frame in a web page, which has no threads to make them on meanwhile.
    std::function<void()> makeSounds;
    // Every frame advances by this much game time whatever the clock says (while recording); 0: the clock.
    void SetFixedFrameTime(float seconds) { fixedFrameTime_ = seconds; }

    // The speakers (silent when no audio device could be opened).
    SdlAudio& audio() { return *audio_; }

private:
    void RunFrame();
    void PollEvents();
    void UpdateScreenSize();
    void WaitForFrame(std::uint64_t frameStart, int targetFrameRate) const;
    bool ScreenChanged(World& world);
    void DrawFrame(World& world);
    void ShowedFirstFrame() const;
    void MakeSounds() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<FrameRenderer> frame_;
    std::unique_ptr<FrameFingerprint> fingerprint_;
    std::uint64_t shownSum_ = 0;      // the fingerprint of what the window shows
    bool shownSumKnown_ = false;
    bool redrawNeeded_ = true;
    std::unique_ptr<SdlAudio> audio_;
    SdlInput input_;
    SdlPad pad_;
    World* world_ = nullptr;
    std::uint64_t last_ = 0;
    float fixedFrameTime_ = 0;
    bool running_ = false;
    bool drawsInSoftware_ = false;  // the renderer fills the window's surface itself
    bool firstFrameShown_ = false;
    BareDisplay bareDisplay_;  // full screen by hand where no window manager does it
};

}  // namespace tw
