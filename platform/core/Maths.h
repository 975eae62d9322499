#pragma once
// Sine, cosine, tangent and their inverses for the battle's single-precision
// maths, computed here from additions, multiplications, divisions and square
// roots only. Those are exact to the last bit on every machine, where each
// maths library rounds its own sine a little differently: with these a seeded
// battle or a recording plays out the same in every build of the game. Angles
// are in radians; the results are within one step of the float's last digit.

namespace tw {

class Maths {
public:
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float x);
    static float Acos(float x);
    // The angle of (x, y) from the x axis, in (-pi, pi], as std::atan2 gives it
    // (Atan2(0, 0) is 0, Atan2(+0, -1) is pi).
    static float Atan2(float y, float x);

private:
    static double SinCos(double radians, int quadrantShift);
    static double AtanOfRatio(double t);
    static double Atan2Wide(double y, double x);
};

}  // namespace tw
