#pragma once
// A sound held in memory: 16-bit samples at one sample rate, mono or stereo
// (a stereo clip's frames interleave left and right). Clips are shared by
// every source that plays them and never change once made.
//
// A clip may be made on demand: its length is known at once, its samples
// when something first needs them. A silent run never asks, so it never pays
// for them; the mixer has them made on a worker thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tw {

class SoundClip {
public:
    using Render = std::function<std::vector<std::int16_t>()>;

    SoundClip(std::string name, int sampleRate, std::vector<std::int16_t> samples, int channels = 1);
    // `render` makes exactly `frameCount` frames when they are first needed.
    SoundClip(std::string name, int sampleRate, int frameCount, Render render, int channels = 1);
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Frames: one sample of each channel.
    int frameCount() const { return frameCount_; }
    float length() const { return sampleRate_ > 0 ? static_cast<float>(frameCount_) / sampleRate_ : 0.f; }

    // True once the samples exist; never blocks.
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // Starts making the samples on a worker thread, once; returns at once
    // (in a web page, which has no threads, makes them before it returns).
    void Prepare() const;
    // The samples, made here and now when nobody has made them yet.
    const std::vector<std::int16_t>& samples() const;

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    int frameCount_;
    mutable Render render_;
    mutable std::vector<std::int16_t> samples_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
    mutable std::once_flag preparing_;
    // Declared last so that it is joined before the samples go.
    mutable std::future<void> worker_;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace tw
