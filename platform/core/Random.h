#pragma once
// The game's one random source. Seed it once (the headless runner's --seed)
// and every draw in the game repeats, in every build of the game.

#include <cstdint>

namespace tw {

class RandomStream;

class Random {
public:
    static void Seed(std::uint32_t seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Int(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Float(float minInclusive, float maxInclusive);

private:
    static RandomStream& Stream();
};

}  // namespace tw
