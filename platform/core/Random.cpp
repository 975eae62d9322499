/*
 * Forwards seeding and draws to one shared RandomStream.
 */
#include "platform/core/Random.h"

#include <random>

#include "platform/core/RandomStream.h"

namespace tw {

RandomStream& Random::Stream() {
    // Built on the first call and seeded from random_device, until Seed replaces that state.
    static RandomStream stream{std::random_device{}()};
    return stream;
}

void Random::Seed(std::uint32_t seed) { Stream().Seed(seed); }

int Random::Int(int minInclusive, int maxExclusive) { return Stream().Int(minInclusive, maxExclusive); }

float Random::Float(float minInclusive, float maxInclusive) { return Stream().Float(minInclusive, maxInclusive); }

}  // namespace tw
