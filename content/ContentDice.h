#pragma once
// The content's own small random source: ground layouts and pictures drawn in
// code come out the same every time and never draw from the game's source.

#include <cstdint>

namespace tw {

class ContentDice {
public:
    explicit ContentDice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    // Uniform in [lo, hi).
    float Between(float lo, float hi);

private:
    std::uint32_t state_;
};

}  // namespace tw
