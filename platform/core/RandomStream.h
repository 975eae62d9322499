#pragma once
// A seeded stream of random numbers that gives the same draws from the same
// seed with every compiler and standard library: the 32-bit Mersenne Twister
// (whose output the language fixes) mapped to integers and reals here, not by
// the standard distributions (whose mapping each library chooses itself).

#include <cstdint>
#include <random>

namespace tw {

class RandomStream {
public:
    explicit RandomStream(std::uint32_t seed);

    void Seed(std::uint32_t seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Int(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive], both ends reachable.
    float Float(float minInclusive, float maxInclusive);

private:
    std::mt19937 engine_;
};

}  // namespace tw
