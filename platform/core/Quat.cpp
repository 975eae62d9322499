/*
 * Makes rotations from an axis and angle, Euler angles or directions, then combines, applies,
 * blends and measures them. A product applies its right-hand factor first, and the rotation
 * formulas expect unit length without checking it. Degrees are converted here because Maths takes
 * radians. A quaternion and its negation are the same rotation, which AngleBetween and Slerp allow
 * for.
 */
#include "platform/core/Quat.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Maths.h"

namespace tw {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float WrapDegrees(float deg) {
    float r = std::fmod(deg, 360.f);
    // fmod keeps the sign of its input, so -90 becomes 270.
    if (r < 0) r += 360.f;
    // A tiny negative angle such as -0.000001 plus 360 rounds to 360 exactly, which must become 0
    // to stay below 360.
    return r >= 360.f ? 0.f : r;
}
}  // namespace

Quat Quat::AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 n = axis.Normalized();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = Maths::Sin(half);
    return {n.x * s, n.y * s, n.z * s, Maths::Cos(half)};
}

Quat Quat::FromEuler(float xDeg, float yDeg, float zDeg) {
    // ToEuler's formulas are derived from this order of factors, so the two must change together.
    return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) *
           AngleAxis(zDeg, Vec3::Forward());
}

Quat Quat::LookAlong(const Vec3& forward, const Vec3& up) {
    const Vec3 f = forward.Normalized();
    if (f.SqrLength() == 0) return Identity();
    // With up +y and forward +z this is +x. It is zero when up and f are parallel, which the next
    // line replaces.
    Vec3 r = Cross(up, f).Normalized();
    if (r.SqrLength() == 0) r = Cross(Vec3::Forward(), f).Normalized();  // looking straight up or down
    const Vec3 u = Cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    const float trace = r.x + u.y + f.z;
    Quat q;
    // Each branch divides by four times one component, chosen to be well away from zero. A half
    // turn about y has trace -1 and w = 0, so the u.y branch runs: s is 4 and y is 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.f + r.x - u.y - f.z) * 2.f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.f + u.y - r.x - f.z) * 2.f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.f + f.z - r.x - u.y) * 2.f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

Quat Quat::YawAlong(const Vec3& forward) {
    const Vec3 flat{forward.x, 0, forward.z};
    if (flat.SqrLength() == 0) return Identity();
    // x comes before z because yaw is measured from +z toward +x: a forward of +x gives 90
    // degrees.
    return AngleAxis(Maths::Atan2(flat.x, flat.z) * kRadToDeg, Vec3::Up());
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(const Vec3& v) const {
    const Vec3 u{x, y, z};
    // A shorter form of q * v * inverse(q), valid for unit length. For a 90 degree turn about y
    // and v = +z, t is (1.414, 0, 0); t * w adds +x and Cross(u, t) cancels +z, leaving +x.
    const Vec3 t = Cross(u, v) * 2.f;
    return v + t * w + Cross(u, t);
}

Quat Quat::Normalized() const {
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len == 0) return Identity();
    return {x / len, y / len, z / len, w / len};
}

Vec3 Quat::ToEuler() const {
    // Inverse of FromEuler(): q = Ry * Rx * Rz.
    const float sinX = std::clamp(2.f * (w * x - y * z), -1.f, 1.f);
    const float xr = Maths::Asin(sinX);
    float yr, zr;
    if (std::fabs(sinX) < 0.9999f) {
        yr = Maths::Atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
        zr = Maths::Atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
    } else {  // gimbal lock: put everything in yaw
        // From about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis. With
        // roll set to 0, these two terms are the sine and cosine of yaw.
        yr = Maths::Atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
        zr = 0;
    }
    return {WrapDegrees(xr * kRadToDeg), WrapDegrees(yr * kRadToDeg), WrapDegrees(zr * kRadToDeg)};
}

float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float AngleBetween(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle, hence the doubling below; the absolute
    // value makes q and -q count as equal.
    const float d = std::min(std::fabs(Dot(a, b)), 1.f);
    return 2.f * Maths::Acos(d) * kRadToDeg;
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    Quat end = b;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0) {  // take the short way round
        end = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Within about 3.6 degrees of rotation sinTheta nears zero, so a straight blend, normalised,
    // replaces the division by it.
    if (cosTheta > 0.9995f) {
        return Quat{a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                    a.w + (end.w - a.w) * t}
            .Normalized();
    }
    const float theta = Maths::Acos(cosTheta);
    const float sinTheta = Maths::Sin(theta);
    const float wa = Maths::Sin((1 - t) * theta) / sinTheta;
    const float wb = Maths::Sin(t * theta) / sinTheta;
    return {a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb};
}

Quat TurnToward(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // Returning to itself lands exactly on the target. Otherwise 90 degrees apart with a limit of
    // 30 gives t = 1/3.
    if (angle <= maxDegrees || angle == 0) return to;
    return Slerp(from, to, maxDegrees / angle);
}

}  // namespace tw
