#include "platform/core/RandomStream.h"

#include <algorithm>

namespace tw {

namespace {
// 24 random bits give every step of a float's mantissa in [0, 1].
constexpr std::uint32_t kFloatSteps = (1u << 24) - 1u;
}  // namespace

RandomStream::RandomStream(std::uint32_t seed) : engine_(seed) {}

void RandomStream::Seed(std::uint32_t seed) { engine_.seed(seed); }

int RandomStream::Int(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Multiply-and-shift, redrawing the few values that would favour the low
    // end, so every integer of the range is equally likely.
    const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t product = std::uint64_t{engine_()} * range;
    if (static_cast<std::uint32_t>(product) < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (static_cast<std::uint32_t>(product) < threshold) product = std::uint64_t{engine_()} * range;
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(product >> 32));
}

float RandomStream::Float(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    const float unit = static_cast<float>(engine_() >> 8) / static_cast<float>(kFloatSteps);
    const float v = minInclusive + unit * (maxInclusive - minInclusive);
    return std::clamp(v, minInclusive, maxInclusive);
}

}  // namespace tw
