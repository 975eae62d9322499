#pragma once
// The last stage of the mix: a look-ahead peak limiter. The signal runs a few
// milliseconds late so the gain can come down smoothly before a peak arrives
// instead of the peak being cut off; afterwards the gain rises back slowly.
// No output sample ever exceeds the ceiling, so nothing downstream clips.
//
// How it holds the ceiling: every frame asks for the gain that would bring it
// to the ceiling. The gain applied to a frame is the average, over the look-
// ahead window, of the smallest gain asked for in each window that contains
// it, so it ramps down over the window and is never above what that frame
// asked for.

#include <array>
#include <cstdint>

namespace tw {

class Limiter {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kLookahead = 110;      // frames: 2.5 ms of attack
    static constexpr float kCeiling = 0.891f;   // -1 dBFS
    static constexpr float kReleaseSeconds = 0.15f;

    Limiter();

    // One stereo frame in, the frame from kLookahead frames ago out, limited.
    void Process(float& left, float& right);
    // The gain applied to the last frame out (1: untouched).
    float gain() const { return gain_; }

private:
    static constexpr int kWindow = kLookahead + 1;

    // The smallest asked-for gain of the last kWindow frames, as a queue of
    // rising minima (ring buffers: nothing is allocated while it runs).
    void PushAsked(float asked);
    float WindowMinimum() const { return minima_[minHead_]; }

    std::array<float, kLookahead * 2> delay_{};  // the late stereo frames, interleaved
    std::array<float, kWindow> minima_{};
    std::array<std::int64_t, kWindow> minimaAt_{};
    int minHead_ = 0, minCount_ = 0;
    std::array<float, kWindow> held_{};  // the released gains of the window, for the average
    double heldSum_ = kWindow;
    std::int64_t frame_ = 0;
    float released_ = 1;
    float releaseStep_;
    float gain_ = 1;
};

}  // namespace tw
