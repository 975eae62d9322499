#pragma once
// The mix made on the game's own clock instead of the speakers': after every
// frame, the samples that frame's time covers are mixed and written to a WAVE
// file, so the same seed and script give the same sound, sample for sample,
// and a run with no audio device has sound to test. In the window the same
// samples can go on to the speakers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/WavWriter.h"

namespace tw {

class AudioCapture {
public:
    using Listener = std::function<void(const std::int16_t* samples, int frames)>;

    AudioCapture();

    // False, with `error` saying why, when the file cannot be made.
    bool Open(const std::string& path, std::string& error);
    Mixer& mixer() { return mixer_; }
    // Hears every block as it is written (the window's speakers).
    void SetListener(Listener listener) { listener_ = std::move(listener); }
    // Mixes and writes what `frameTime` seconds of play sound like.
    void Advance(double frameTime);
    // False, with `error`, when the file was not written whole.
    bool Close(std::string& error);

private:
    Mixer mixer_;
    WavWriter file_;
    Listener listener_;
    std::vector<std::int16_t> block_;
    double seconds_ = 0;
    std::int64_t framesWritten_ = 0;
};

}  // namespace tw
