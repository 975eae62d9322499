#pragma once
// --audio-out FILE.wav: the game's sound mixed on its own clock and written
// as it plays, headless and in the window (which then runs at the fixed
// frame time, and its speakers play the same samples).

#include <memory>
#include <string>

#include "app/tankwaves/LaunchOptions.h"
#include "platform/audio/AudioCapture.h"

namespace tw {

class SdlWindowLoop;

class AudioOut {
public:
    // False, with `error` saying why, when the file cannot be made. Nothing happens without the option.
    bool Open(const LaunchOptions& options, SdlWindowLoop* window, std::string& error);
    // False, with `error`, when the file was not written whole.
    bool Close(std::string& error);

private:
    std::unique_ptr<AudioCapture> capture_;
};

}  // namespace tw
