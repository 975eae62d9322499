/*
 * Works in double and rounds to float once at the end of each public function. Sin, Cos and Tan go
 * through SinCos, which reduces the angle to within an eighth of a turn of zero and picks a
 * polynomial by quadrant. Asin, Acos and Atan2 go through Atan2Wide, which finds a first-quadrant
 * angle with AtanOfRatio and then restores the signs.
 */
#include "platform/core/Maths.h"

#include <cmath>
#include <limits>

// Every step below must round as written: no fused multiply-adds.
#pragma STDC FP_CONTRACT OFF

namespace tw {

namespace {

constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kHalfPi = 1.57079632679489655800e+00;
constexpr double kSixthPi = 5.23598775598298815658e-01;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
// pi/2 in two parts: the first has few enough bits that k times it is exact.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
// Subtracted separately, this keeps low bits that a single k * pi/2 would round away.
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kSqrt3 = 1.73205080756887719318e+00;
constexpr double kTanTwelfthPi = 2.67949192431122695719e-01;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Polynomials for sin and cos on [-pi/4, pi/4], good to double precision.
double SinNear(double x) {
    const double z = x * x;
    const double p = -1.66666666666666324348e-01 +
                     z * (8.33333333332248946124e-03 +
                          z * (-1.98412698298579493134e-04 +
                               z * (2.75573137070700676789e-06 +
                                    z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10))));
    // Adding the small correction to x last preserves x's own precision near zero.
    return x + x * z * p;
}

double CosNear(double x) {
    const double z = x * x;
    const double p = 4.16666666666666019037e-02 +
                     z * (-1.38888888888741095749e-03 +
                          z * (2.48015872894767294178e-05 +
                               z * (-2.75573143513906633035e-07 +
                                    z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11))));
    return 1.0 - 0.5 * z + z * z * p;
}

}  // namespace

// Cosine is sine a quarter turn further on, so a quadrantShift of 1 turns the sine into the
// cosine.
double Maths::SinCos(double radians, int quadrantShift) {
    if (!std::isfinite(radians)) return kNaN;
    // Down to [-pi/4, pi/4] and the quarter turn it lies in.
    const double k = std::floor(radians * kTwoOverPi + 0.5);
    // For 2 radians k is 1 and r is about 0.429, so the sine is CosNear(0.429), about 0.909.
    const double r = (radians - k * kHalfPiHigh) - k * kHalfPiLow;
    // Masking with 3 also works for negative k: -1 becomes 3, so the sine of -pi/2 is -CosNear(0)
    // = -1.
    const int quadrant = static_cast<int>(static_cast<long long>(k) & 3) + quadrantShift;
    switch (quadrant & 3) {
        case 0: return SinNear(r);
        case 1: return CosNear(r);
        case 2: return -SinNear(r);
        default: return -CosNear(r);
    }
}

// atan(t) for t >= 0: folded onto [0, 1], then onto [-tan(pi/12), tan(pi/12)],
// where its series converges fast.
double Maths::AtanOfRatio(double t) {
    const bool folded = t > 1.0;
    // Uses atan(t) = pi/2 - atan(1/t). An infinite t becomes 0 and ends as pi/2.
    if (folded) t = 1.0 / t;
    double base = 0;
    if (t > kTanTwelfthPi) {
        base = kSixthPi;
        // Takes pi/6 off the angle. For t = 1 this gives 0.268, the tangent of pi/12, and pi/6 +
        // pi/12 is pi/4.
        t = (t * kSqrt3 - 1.0) / (kSqrt3 + t);
    }
    const double z = t * t;
    double series = 0;
    // Sums 1 - z/3 + z²/5 and so on from the smallest term up. z is at most about 0.072, so
    // thirteen terms are enough for double precision.
    for (int n = 12; n >= 0; --n) series = 1.0 / (2 * n + 1) - z * series;
    const double angle = base + t * series;
    return folded ? kHalfPi - angle : angle;
}

double Maths::Atan2Wide(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    // Here 0 / 0 would be NaN, so the signs of the zeros choose the result; two infinities get an
    // eighth of a turn below for the same reason.
    if (y == 0 && x == 0) return std::copysign(std::signbit(x) ? kPi : 0.0, y);
    double angle = std::isinf(x) && std::isinf(y) ? kHalfPi / 2 : AtanOfRatio(std::fabs(y) / std::fabs(x));
    if (std::signbit(x)) angle = kPi - angle;
    return std::copysign(angle, y);
}

float Maths::Sin(float radians) { return static_cast<float>(SinCos(radians, 0)); }

float Maths::Cos(float radians) { return static_cast<float>(SinCos(radians, 1)); }

float Maths::Tan(float radians) { return static_cast<float>(SinCos(radians, 0) / SinCos(radians, 1)); }

float Maths::Asin(float x) {
    const double v = x;
    // The other side of a unit right triangle. An x outside [-1, 1] makes the root NaN, and so the
    // result; callers clamp first.
    return static_cast<float>(Atan2Wide(v, std::sqrt((1.0 - v) * (1.0 + v))));
}

float Maths::Acos(float x) {
    const double v = x;
    return static_cast<float>(Atan2Wide(std::sqrt((1.0 - v) * (1.0 + v)), v));
}

float Maths::Atan2(float y, float x) { return static_cast<float>(Atan2Wide(y, x)); }

}  // namespace tw
