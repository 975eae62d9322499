/*
 * Builds affine and projection matrices, multiplies them and applies them to points and
 * directions. The builders start from a default Mat4, which is the identity, and write only the
 * entries that differ, so translation lands in column 3 and the bottom row stays 0 0 0 1 except in
 * Perspective. Because vectors are columns, a product applies its right-hand factor first.
 * ProjectPoint goes through the full product and w, while MapPoint and MapDirection ignore the
 * bottom row.
 */
#include "platform/core/Mat4.h"

#include <cmath>

#include "platform/core/Maths.h"

namespace tw {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
}

Mat4 Mat4::Translate(const Vec3& t) {
    Mat4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// Needs a unit quaternion, since the diagonal is a rotation's only when the four squares sum to 1.
// A 90 degree turn about y has y = w = 0.7071, so m[0][2] becomes 1 and m[2][0] becomes -1, which
// takes +z to +x.
Mat4 Mat4::Rotate(const Quat& q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Mat4 r;
    r.m[0][0] = 1 - 2 * (yy + zz);
    r.m[0][1] = 2 * (xy - wz);
    r.m[0][2] = 2 * (xz + wy);
    r.m[1][0] = 2 * (xy + wz);
    r.m[1][1] = 1 - 2 * (xx + zz);
    r.m[1][2] = 2 * (yz - wx);
    r.m[2][0] = 2 * (xz - wy);
    r.m[2][1] = 2 * (yz + wx);
    r.m[2][2] = 1 - 2 * (xx + yy);
    return r;
}

Mat4 Mat4::Scale(const Vec3& s) {
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Mat4 Mat4::TRS(const Vec3& t, const Quat& q, const Vec3& s) {
    Mat4 r = Rotate(q);
    // Multiplying the columns by s equals Rotate(q) * Scale(s), so the scale acts along the local
    // axes before the turn, without a full matrix product.
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= s.x;
        r.m[row][1] *= s.y;
        r.m[row][2] *= s.z;
    }
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    // The cotangent of half the view angle: 90 degrees gives 1, so a point with y equal to z sits
    // on the top edge.
    const float f = 1.f / Maths::Tan(fovYDegrees * kDegToRad * 0.5f);
    const float depth = farPlane - nearPlane;
    Mat4 r;
    r.m[0][0] = f / aspect;
    r.m[1][1] = f;
    // These two entries send the near plane to -1 and the far plane to 1 after the divide by w.
    // With near 1 and far 3 they are 2 and -3: z = 1 gives -1 / 1, and z = 3 gives 3 / 3.
    r.m[2][2] = (farPlane + nearPlane) / depth;
    r.m[2][3] = -2.f * farPlane * nearPlane / depth;
    r.m[3][2] = 1.f;
    // Clears the identity's 1, otherwise w would be z + 1 instead of z.
    r.m[3][3] = 0.f;
    return r;
}

// Opposite bounds must differ, as each extent is a divisor. For left 0 and right 200 the scale is
// 0.01 and the offset -1, so x = 200 lands on 1.
Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    Mat4 r;
    r.m[0][0] = 2.f / (right - left);
    r.m[0][3] = -(right + left) / (right - left);
    r.m[1][1] = 2.f / (top - bottom);
    r.m[1][3] = -(top + bottom) / (top - bottom);
    r.m[2][2] = 2.f / (farPlane - nearPlane);
    r.m[2][3] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] + m[i][3] * o.m[3][j];
    return r;
}

Vec4 Mat4::operator*(const Vec4& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
            m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w};
}

Vec3 Mat4::ProjectPoint(const Vec3& p) const {
    const Vec4 r = *this * Vec4{p.x, p.y, p.z, 1.f};
    // A w of 0 cannot be divided by, so the coordinates come back undivided.
    if (r.w == 1.f || r.w == 0.f) return {r.x, r.y, r.z};
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

Vec3 Mat4::MapPoint(const Vec3& p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Mat4::MapDirection(const Vec3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Transposed() const {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
    return r;
}

Mat4 Mat4::Inverse() const {
    // Cofactor expansion over 2 × 2 sub-determinants of the upper and lower row pairs.
    const float* a = &m[0][0];
    // s0 to s5 are the 2 × 2 determinants of rows 0 and 1, c0 to c5 those of rows 2 and 3, for
    // column pairs 01, 02, 03, 12, 13, 23. The determinant pairs each s with the c of the two
    // other columns.
    const float s0 = a[0] * a[5] - a[4] * a[1], s1 = a[0] * a[6] - a[4] * a[2];
    const float s2 = a[0] * a[7] - a[4] * a[3], s3 = a[1] * a[6] - a[5] * a[2];
    const float s4 = a[1] * a[7] - a[5] * a[3], s5 = a[2] * a[7] - a[6] * a[3];
    const float c5 = a[10] * a[15] - a[14] * a[11], c4 = a[9] * a[15] - a[13] * a[11];
    const float c3 = a[9] * a[14] - a[13] * a[10], c2 = a[8] * a[15] - a[12] * a[11];
    const float c1 = a[8] * a[14] - a[12] * a[10], c0 = a[8] * a[13] - a[12] * a[9];
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The test is for exactly zero, so a nearly singular matrix is still inverted, with large
    // entries. Overflow and NaN also give the identity.
    if (det == 0.f || !std::isfinite(det)) return Identity();
    const float k = 1.f / det;
    Mat4 r;
    // Entries are indexed as row * 4 + column. For Scale(2, 2, 2), c5 is 2, det is 8, and b[0] is
    // 2 * 2 / 8 = 0.5.
    float* b = &r.m[0][0];
    b[0] = (a[5] * c5 - a[6] * c4 + a[7] * c3) * k;
    b[1] = (-a[1] * c5 + a[2] * c4 - a[3] * c3) * k;
    b[2] = (a[13] * s5 - a[14] * s4 + a[15] * s3) * k;
    b[3] = (-a[9] * s5 + a[10] * s4 - a[11] * s3) * k;
    b[4] = (-a[4] * c5 + a[6] * c2 - a[7] * c1) * k;
    b[5] = (a[0] * c5 - a[2] * c2 + a[3] * c1) * k;
    b[6] = (-a[12] * s5 + a[14] * s2 - a[15] * s1) * k;
    b[7] = (a[8] * s5 - a[10] * s2 + a[11] * s1) * k;
    b[8] = (a[4] * c4 - a[5] * c2 + a[7] * c0) * k;
    b[9] = (-a[0] * c4 + a[1] * c2 - a[3] * c0) * k;
    b[10] = (a[12] * s4 - a[13] * s2 + a[15] * s0) * k;
    b[11] = (-a[8] * s4 + a[9] * s2 - a[11] * s0) * k;
    b[12] = (-a[4] * c3 + a[5] * c1 - a[6] * c0) * k;
    b[13] = (a[0] * c3 - a[1] * c1 + a[2] * c0) * k;
    b[14] = (-a[12] * s3 + a[13] * s1 - a[14] * s0) * k;
    b[15] = (a[8] * s3 - a[9] * s1 + a[10] * s0) * k;
    return r;
}

}  // namespace tw
