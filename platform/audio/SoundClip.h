#pragma once
// A sound held in memory: mono 16-bit samples at one sample rate. Clips are
// shared by every source that plays them and never change once made.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class SoundClip {
public:
    SoundClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
        : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    int sampleCount() const { return static_cast<int>(samples_.size()); }
    float length() const { return sampleRate_ > 0 ? static_cast<float>(samples_.size()) / sampleRate_ : 0.f; }

    // The clip as a complete RIFF/WAVE file (PCM, mono, 16 bit).
    std::vector<std::uint8_t> ToWav() const;

private:
    std::string name_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace tw
