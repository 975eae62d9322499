#include "data/MathVek.h"

#include <cmath>

namespace tw {

namespace {
// Multiplied first, then divided, so results match the float arithmetic the
// headings were tuned with.
float Radians(float angle) { return angle * 3.1415927f / 180.f; }
}  // namespace

float MathVek::Sin(float angle) { return std::sin(Radians(angle)); }

float MathVek::Cos(float angle) { return std::cos(Radians(angle)); }

}  // namespace tw
