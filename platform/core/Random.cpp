#include "platform/core/Random.h"

namespace tw {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

int Random::Int(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Float(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // uniform_real_distribution is half-open; widen by one step so the top value can come up.
    const float top = std::nextafter(maxInclusive, maxInclusive + 1.f);
    const float v = std::uniform_real_distribution<float>(minInclusive, top)(Engine());
    return v > maxInclusive ? maxInclusive : v;
}

}  // namespace tw
