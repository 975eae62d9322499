/*
 * Follows loudness and gain at two paces: each frame updates a running mean square of both
 * channels, and every sixteenth frame sets the step by which the gain then glides.
 */
#include "platform/audio/BusCompressor.h"

#include <cmath>

namespace tw {

namespace {
// Share of the gap to a new level closed each frame; 0.15 s at 44100 Hz gives about 0.00015.
float Follower(float seconds, int sampleRate) { return 1.f - std::exp(-1.f / (seconds * static_cast<float>(sampleRate))); }
}  // namespace

BusCompressor::BusCompressor(int sampleRate)
    : attack_(Follower(kAttackSeconds, sampleRate)), release_(Follower(kReleaseSeconds, sampleRate)) {}

float BusCompressor::GainFor(float meanSquare) const {
    constexpr float kThresholdSquared = kThreshold * kThreshold;
    // Returning here also keeps silence out of the division below. At four times the squared
    // threshold, 6 dB over, the gain is 0.25^(1/3) = 0.63, which leaves 2 dB.
    if (meanSquare <= kThresholdSquared) return 1.f;
    // The level over the threshold, in decibels, scaled down by (1 - 1 / ratio).
    return std::pow(kThresholdSquared / meanSquare, 0.5f * (1.f - 1.f / kRatio));
}

void BusCompressor::Process(float* frames, int count) {
    for (int i = 0; i < count; ++i) {
        float& left = frames[i * 2];
        float& right = frames[i * 2 + 1];
        const float power = 0.5f * (left * left + right * right);
        meanSquare_ += (power - meanSquare_) * (power > meanSquare_ ? attack_ : release_);
        if (meanSquare_ < 1e-12f) meanSquare_ = 0;  // silence: no denormals
        if (untilControl_-- == 0) {
            untilControl_ = kControlFrames - 1;
            gainStep_ = (GainFor(meanSquare_) - gain_) / kControlFrames;
        }
        gain_ += gainStep_;
        left *= gain_;
        right *= gain_;
    }
}

}  // namespace tw
