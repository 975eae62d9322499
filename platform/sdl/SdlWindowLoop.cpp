#include "platform/sdl/SdlWindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/app/Application.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Log.h"
#include "platform/raster/SdlCanvas.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/FrameRenderer.h"

namespace tw {

namespace {
constexpr double kLongestFrame = 1.0 / 3.0;
#ifdef __EMSCRIPTEN__
// A page draws through the browser's WebGL, at the screen's own pixel density.
constexpr Uint32 kRendererChoice = SDL_RENDERER_ACCELERATED;
#else
constexpr Uint32 kRendererChoice = SDL_RENDERER_SOFTWARE;
#endif

double Seconds(std::uint64_t ticks) { return static_cast<double>(ticks) / SDL_GetPerformanceFrequency(); }
}  // namespace

SdlWindowLoop::SdlWindowLoop(const std::string& title, int width, int height, bool exactSize) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // On the desktop SDL's software renderer draws straight into the window's own pixels: no OpenGL context to
    // make at start-up (which took longer than everything else before the first frame), and the
    // pixels our canvas fills need no trip to a graphics driver.
#ifndef __EMSCRIPTEN__
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
    // Game controllers are looked for once the first frame is up (ShowedFirstFrame).
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start SDL: ") + SDL_GetError());
        return;
    }
    SDL_Rect usable{};
    if (!exactSize && SDL_GetDisplayUsableBounds(0, &usable) == 0) FitToDisplay(width, height, usable.w, usable.h);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return;
    }
    if (!exactSize) SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    renderer_ = SDL_CreateRenderer(window_, -1, kRendererChoice);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        Log::Error(std::string("cannot draw in the window: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    drawsInSoftware_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    canvas_ = std::make_unique<SdlCanvas>(renderer_);
    fingerprint_ = std::make_unique<FrameFingerprint>(*canvas_);
    frame_ = std::make_unique<FrameRenderer>();
    audio_ = std::make_unique<SdlAudio>();
    if (audio_->ok()) AudioBackend::Install(&audio_->mixer());
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
    UpdateScreenSize();
}

SdlWindowLoop::~SdlWindowLoop() {
    if (AudioBackend::Current() == &audio_->mixer()) AudioBackend::Install(nullptr);
    audio_.reset();
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlWindowLoop::FitToDisplay(int& width, int& height, int usableWidth, int usableHeight) {
    if (width <= 0 || height <= 0 || usableWidth <= 0 || usableHeight <= 0) return;
    const float fit = std::min({1.f, kLargestShare * static_cast<float>(usableWidth) / static_cast<float>(width),
                                kLargestShare * static_cast<float>(usableHeight) / static_cast<float>(height)});
    width = std::max(kMinWidth, static_cast<int>(static_cast<float>(width) * fit));
    height = std::max(kMinHeight, static_cast<int>(static_cast<float>(height) * fit));
}

// Without a window manager a resize may come with no event: the drawable's
// size is read every frame, so the layout always follows the real window.
void SdlWindowLoop::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) {
        Screen::SetSize(w, h);
        redrawNeeded_ = true;
    }
}

bool SdlWindowLoop::fullscreen() const {
    return window_ && (bareDisplay_.covering() ||
                       (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindowLoop::SetFullscreen(bool full) {
    if (!window_) return;
    if (bareDisplay_.covering() || !BareDisplay::HasWindowManager(window_)) {
        if (full) bareDisplay_.Cover(window_);
        else bareDisplay_.Uncover(window_);
    } else {
        SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    UpdateScreenSize();
    if (onFullscreenChanged) onFullscreenChanged(full);
}

void SdlWindowLoop::ToggleFullscreen() { SetFullscreen(!fullscreen()); }

void SdlWindowLoop::PollEvents() {
    UpdateScreenSize();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const float sx = windowW > 0 ? static_cast<float>(Screen::width()) / windowW : 1.f;
    const float sy = windowH > 0 ? static_cast<float>(Screen::height()) / windowH : 1.f;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                if (running_ && onQuit) onQuit();
                running_ = false;
                break;
            case SDL_WINDOWEVENT:
                // Shown, exposed, resized, restored: whatever the window went through, draw it whole.
                redrawNeeded_ = true;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                // On the desktop, losing the focus is what going to the background is on a phone.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::NotifyPaused(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::NotifyPaused(false);
                // A window out of sight is silent; the game, paused with the focus, waits for the player.
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::NotifyPaused(true);
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN)
                    audio_->SetHeard(false);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN)
                    audio_->SetHeard(true);
                break;
            case SDL_APP_WILLENTERBACKGROUND: Application::NotifyPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Application::NotifyPaused(false); break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();
                if (event.key.keysym.sym == SDLK_F3 && !event.key.repeat && onReadoutKey) onReadoutKey();
                break;
            // Mouse positions come in window points; the game counts drawable pixels (high-DPI screens).
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                event.button.x = static_cast<Sint32>(event.button.x * sx);
                event.button.y = static_cast<Sint32>(event.button.y * sy);
                break;
            case SDL_MOUSEMOTION:
                event.motion.x = static_cast<Sint32>(event.motion.x * sx);
                event.motion.y = static_cast<Sint32>(event.motion.y * sy);
                break;
            default: break;
        }
        input_.Handle(event, Screen::width(), Screen::height());
        pad_.Handle(event);
    }
}

// Sleeps to the frame's deadline in one go: the system's timer wakes us well within a
// millisecond of it, so nothing needs to spin.
void SdlWindowLoop::WaitForFrame(std::uint64_t frameStart, int targetFrameRate) const {
    if (targetFrameRate <= 0) return;
    const double left = 1.0 / targetFrameRate - Seconds(SDL_GetPerformanceCounter() - frameStart);
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

// A screen is drawn again when the window asks for it (shown, exposed, resized),
// after a frame that drew the battlefield (a battle redraws every frame), or when what the frame
// would draw sums up differently from what the window shows. The sum takes in every vertex,
// texture version and text, so any widget that moved, faded, turned or changed its words counts.
bool SdlWindowLoop::ScreenChanged(World& world) {
    if (redrawNeeded_ || frame_->lastSceneTriangles() > 0) {
        redrawNeeded_ = false;
        shownSumKnown_ = false;
        return true;
    }
    fingerprint_->Begin();
    frame_->Draw(world, *fingerprint_);
    const bool changed = !shownSumKnown_ || fingerprint_->sum() != shownSum_;
    shownSum_ = fingerprint_->sum();
    shownSumKnown_ = true;
    return changed;
}

void SdlWindowLoop::DrawFrame(World& world) {
    // On the software renderer our canvas fills the window's own pixels itself.
    if (drawsInSoftware_) canvas_->SetTarget(SDL_GetWindowSurface(window_));
    frame_->Draw(world, *canvas_);
    SDL_RenderPresent(renderer_);
}

int SdlWindowLoop::Run(World& world) {
    if (!ok()) return 1;
    World::SetCurrent(&world);
    world_ = &world;
    running_ = true;
    last_ = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
    // A page cannot block: the browser calls each frame when it is time to
    // draw one, and this call never returns. A page has no threads either, so
    // the sounds are made now, before the first frame, not during the battle.
    MakeSounds();
    emscripten_set_main_loop_arg([](void* loop) { static_cast<SdlWindowLoop*>(loop)->RunFrame(); }, this, 0, true);
#else
    while (running_) {
        const std::uint64_t frameStart = SDL_GetPerformanceCounter();
        RunFrame();
        WaitForFrame(frameStart, world.clock().targetFrameRate);
    }
#endif
    return 0;
}

void SdlWindowLoop::RunFrame() {
    World& world = *world_;
    const std::uint64_t frameStart = SDL_GetPerformanceCounter();
    PollEvents();
    if (!running_) return;
    const double elapsed = Seconds(frameStart - last_);
    last_ = frameStart;
    if (fixedFrameTime_ > 0) FrameRunner::RunFrame(world, fixedFrameTime_, fixedFrameTime_);
    else FrameRunner::RunFrame(world, static_cast<float>(std::min(elapsed, kLongestFrame)), static_cast<float>(elapsed));
    if (ScreenChanged(world)) DrawFrame(world);
    if (!firstFrameShown_) ShowedFirstFrame();
    firstFrameShown_ = true;
}

void SdlWindowLoop::ShowedFirstFrame() const {
    Log::Info("first frame shown " + std::to_string(SDL_GetTicks64()) + " ms after the window opened");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Error(std::string("cannot look for game controllers: ") + SDL_GetError());
    // The picture is up: the other sounds are made meanwhile, off the frames' path.
    MakeSounds();
}

void SdlWindowLoop::MakeSounds() const {
    if (audio_->ok() && makeSounds) makeSounds();
}

}  // namespace tw
