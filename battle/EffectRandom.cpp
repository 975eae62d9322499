#include "battle/EffectRandom.h"

namespace tw {

std::minstd_rand& EffectRandom::Engine() {
    static std::minstd_rand engine(20261223u);
    return engine;
}

int EffectRandom::Int(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float EffectRandom::Float(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
}

}  // namespace tw
