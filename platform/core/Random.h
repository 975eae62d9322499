#pragma once
// The game's one random source. Seed it once (the headless runner's --seed)
// and every draw in the game repeats.

#include <cstdint>
#include <random>

namespace tw {

class Random {
public:
    static void Seed(std::uint32_t seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Int(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Float(float minInclusive, float maxInclusive);

private:
    static std::mt19937& Engine();
};

}  // namespace tw
