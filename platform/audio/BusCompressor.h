#pragma once
// Holds a bus down while it stays loud. Its loudness (the mean square) is
// followed over a few tenths of a second, and above the threshold each
// further decibel comes out as a third of one. The crack of a lone blast
// passes whole and its tail comes down a little; a battle that fills every
// second with shots and blasts is brought down by several decibels, so the
// music is still heard under it.
//
// The gain is worked out every kControlFrames frames and glides between, so
// it never steps and costs little.

namespace tw {

class BusCompressor {
public:
    static constexpr float kThreshold = 0.063f;  // root mean square, -24 dBFS
    static constexpr float kRatio = 3.f;
    static constexpr float kAttackSeconds = 0.15f;
    static constexpr float kReleaseSeconds = 0.6f;
    static constexpr int kControlFrames = 16;

    explicit BusCompressor(int sampleRate);

    // Interleaved stereo frames, in place.
    void Process(float* frames, int count);
    // The gain applied to the last frame (1: untouched).
    float gain() const { return gain_; }

private:
    float GainFor(float meanSquare) const;

    const float attack_, release_;
    float meanSquare_ = 0;
    float gain_ = 1, gainStep_ = 0;
    int untilControl_ = 0;
};

}  // namespace tw
