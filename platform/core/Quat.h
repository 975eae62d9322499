#pragma once
// Rotations as unit quaternions. Angles are in degrees; Euler angles apply
// z, then x, then y (roll, pitch, yaw), with y up and z forward.

#include "platform/core/Vec.h"

namespace tw {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, const Vec3& axis);
    static Quat FromEuler(float xDeg, float yDeg, float zDeg);
    static Quat FromEuler(const Vec3& deg) { return FromEuler(deg.x, deg.y, deg.z); }
    // Rotation whose forward (+z) points along `forward`, keeping `up` as near up as it can.
    static Quat LookAlong(const Vec3& forward, const Vec3& up = Vec3::Up());
    // Rotation about the vertical axis only, facing `forward` projected on the ground.
    static Quat YawAlong(const Vec3& forward);

    Quat operator*(const Quat& o) const;
    Vec3 operator*(const Vec3& v) const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    // Euler angles in degrees, each in [0, 360).
    Vec3 ToEuler() const;
    bool operator==(const Quat&) const = default;
};

float Dot(const Quat& a, const Quat& b);
// Angle in degrees between two rotations.
float AngleBetween(const Quat& a, const Quat& b);
Quat Slerp(const Quat& a, const Quat& b, float t);
// Turns `from` toward `to` by at most `maxDegrees`.
Quat TurnToward(const Quat& from, const Quat& to, float maxDegrees);

}  // namespace tw
