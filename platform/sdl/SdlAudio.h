#pragma once
// The speakers: an SDL audio device that pulls its samples from our own
// mixer on SDL's audio thread, or, for a mix made on the game's clock
// (--audio-out), plays the blocks it is handed.

#include <SDL.h>

#include <cstdint>

#include "platform/audio/Mixer.h"

namespace tw {

class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no audio device could be opened (the game then runs silent).
    bool ok() const { return device_ != 0; }
    // What the speakers pull from; the window installs it as the game's sound.
    Mixer& mixer() { return mixer_; }

    // A window out of sight is not heard: the mix fades out and holds until heard
    // again (a device playing queued blocks stands still instead).
    void SetHeard(bool heard);

    // From now on the speakers play only what Queue hands them.
    void PlayQueued();
    void Queue(const std::int16_t* samples, int frames);

private:
    static void Pull(void* self, Uint8* stream, int bytes);
    void Open(bool pull);
    void CloseDevice();

    Mixer mixer_{Mixer::Clips::MakeMeanwhile};
    SDL_AudioDeviceID device_ = 0;
    bool queued_ = false;
};

}  // namespace tw
