/*
 * Opens a 16-bit stereo output and feeds it in one of two ways: SDL pulls sound from the mixer
 * through Pull, or, after PlayQueued, the caller pushes samples with Queue. A failed opening is
 * logged and leaves device_ at 0.
 */
#include "platform/sdl/SdlAudio.h"

#include <string>

#include "platform/core/Log.h"

namespace tw {

namespace {
constexpr int kChannels = 2;
constexpr Uint16 kDeviceFrames = 1024;  // 23 ms a pull at 44.1 kHz
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    Open(true);
}

SdlAudio::~SdlAudio() {
    // Once closed, the device no longer calls Pull, which uses this object.
    CloseDevice();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Open(bool pull) {
    SDL_AudioSpec want{};
    want.freq = Mixer::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kDeviceFrames;
    // Without a callback SDL opens a queueing device, the only kind SDL_QueueAudio accepts.
    if (pull) {
        want.callback = &SdlAudio::Pull;
        want.userdata = this;
    }
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);  // SDL converts if the device differs
    if (device_ == 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::CloseDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlAudio::Pull(void* self, Uint8* stream, int bytes) {
    // A frame is 4 bytes, two 16-bit samples, so 4096 bytes ask for 1024 frames.
    const int frames = bytes / static_cast<int>(kChannels * sizeof(std::int16_t));
    static_cast<SdlAudio*>(self)->mixer_.Render(reinterpret_cast<std::int16_t*>(stream), frames);
}

void SdlAudio::SetHeard(bool heard) {
    if (!ok()) return;
    // Standing the pulling device still would cut the sound off mid-wave: a click.
    if (queued_) SDL_PauseAudioDevice(device_, heard ? 0 : 1);
    else mixer_.SetHeard(heard);
}

void SdlAudio::PlayQueued() {
    if (!ok()) return;
    queued_ = true;
    // The feeding mode is fixed when a device is opened, so switching means opening anew.
    CloseDevice();
    Open(false);
}

void SdlAudio::Queue(const std::int16_t* samples, int frames) {
    if (!ok()) return;
    SDL_QueueAudio(device_, samples, static_cast<Uint32>(frames) * kChannels * sizeof(std::int16_t));
}

}  // namespace tw
