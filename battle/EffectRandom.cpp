/*
 * Hands out random numbers from a single shared stream.
 */
#include "battle/EffectRandom.h"

#include "platform/core/RandomStream.h"

namespace tw {

RandomStream& EffectRandom::Stream() {
    // Built on first use with a fixed seed, so each run draws the same sequence.
    static RandomStream stream{20261223u};
    return stream;
}

int EffectRandom::Int(int minInclusive, int maxExclusive) { return Stream().Int(minInclusive, maxExclusive); }

float EffectRandom::Float(float minInclusive, float maxInclusive) { return Stream().Float(minInclusive, maxInclusive); }

}  // namespace tw
