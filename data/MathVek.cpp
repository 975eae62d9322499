#include "data/MathVek.h"

#include <cmath>

#include "platform/core/Maths.h"

namespace tw {

namespace {
// Multiplied first, then divided, so results match the float arithmetic the
// headings were tuned with.
float Radians(float angle) { return angle * 3.1415927f / 180.f; }
}  // namespace

float MathVek::Sin(float angle) { return Maths::Sin(Radians(angle)); }

float MathVek::Cos(float angle) { return Maths::Cos(Radians(angle)); }

}  // namespace tw
