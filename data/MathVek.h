#pragma once
// Trigonometry in degrees, single precision.

namespace tw {

class MathVek {
public:
    static float Sin(float angle);
    static float Cos(float angle);
};

}  // namespace tw
