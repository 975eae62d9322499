/*
 * Advances a 32-bit linear congruential generator and scales its upper 24 bits to the range.
 */
#include "content/ContentDice.h"

namespace tw {

float ContentDice::Between(float lo, float hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

}  // namespace tw
