/*
 * Turns frame times into whole samples: Advance adds up the seconds, works out how many frames
 * should exist by now and mixes the difference.
 */
#include "platform/audio/AudioCapture.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
constexpr int kChannels = 2;
constexpr int kBlockFrames = 2048;
}  // namespace

AudioCapture::AudioCapture() : mixer_(Mixer::Clips::MakeAtPlay), block_(kBlockFrames * kChannels) {}

bool AudioCapture::Open(const std::string& path, std::string& error) {
    return file_.Open(path, kChannels, Mixer::kSampleRate, error);
}

void AudioCapture::Advance(double frameTime) {
    seconds_ += frameTime;
    // Counted from the start, so the fractions of a sample that frames leave over never drift.
    const auto due = static_cast<std::int64_t>(std::llround(seconds_ * Mixer::kSampleRate));
    while (framesWritten_ < due) {
        // One pass never asks for more than block_ holds. If 5000 frames are due, they go out as
        // 2048, 2048 and 904, each to the file first and then to the listener.
        const int frames = static_cast<int>(std::min<std::int64_t>(due - framesWritten_, kBlockFrames));
        mixer_.Render(block_.data(), frames);
        file_.Write(block_.data(), frames);
        if (listener_) listener_(block_.data(), frames);
        framesWritten_ += frames;
    }
}

bool AudioCapture::Close(std::string& error) { return file_.Close(error); }

}  // namespace tw
