/*
 * Mixes the game's sound into a file at the pace of the frames: the capture's mixer becomes the
 * audio backend, and the end of a frame advances the capture by its frame time. With a window, the
 * same samples are also queued to its speakers.
 */
#include "app/tankwaves/AudioOut.h"

#include "platform/app/FrameRunner.h"
#include "platform/sdl/SdlWindowLoop.h"

namespace tw {

bool AudioOut::Open(const LaunchOptions& options, SdlWindowLoop* window, std::string& error) {
    if (options.audioOut.empty()) return true;
    capture_ = std::make_unique<AudioCapture>();
    if (!capture_->Open(options.audioOut, error)) return false;
    AudioBackend::Install(&capture_->mixer());
    if (window) {
        window->SetFixedFrameTime(options.frameTime);
        SdlAudio& speakers = window->audio();
        speakers.PlayQueued();
        capture_->SetListener([&speakers](const std::int16_t* samples, int frames) { speakers.Queue(samples, frames); });
    }
    FrameRunner::SetFrameEnd([capture = capture_.get()](float frameTime) { capture->Advance(frameTime); });
    return true;
}

bool AudioOut::Close(std::string& error) {
    if (!capture_) return true;
    // The hook and the backend point into the capture, so they are taken down before it is closed.
    FrameRunner::SetFrameEnd(nullptr);
    if (AudioBackend::Current() == &capture_->mixer()) AudioBackend::Install(nullptr);
    return capture_->Close(error);
}

}  // namespace tw
