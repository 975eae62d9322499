#pragma once
// 4 × 4 float matrices acting on column vectors (p' = M · p), stored row by
// row. Projections map the camera's view volume to -1 … 1 on x, y and z, with
// the camera looking along +z; perspective ones put the depth into w.

#include "platform/core/Quat.h"
#include "platform/core/Vec.h"

namespace tw {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 Identity() { return {}; }
    static Mat4 Translate(const Vec3& t);
    static Mat4 Rotate(const Quat& q);
    static Mat4 Scale(const Vec3& s);
    // Translation · rotation · scale, the local-to-parent matrix of a transform.
    static Mat4 TRS(const Vec3& t, const Quat& q, const Vec3& s);
    // Vertical field of view in degrees; width ÷ height; near and far distances along +z.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float& operator()(int row, int col) { return m[row][col]; }
    float operator()(int row, int col) const { return m[row][col]; }

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(const Vec4& v) const;
    // A point (w = 1), divided by the resulting w when that is not 1.
    Vec3 ProjectPoint(const Vec3& p) const;
    // A point under an affine matrix (no projective divide).
    Vec3 MapPoint(const Vec3& p) const;
    // A direction (w = 0): rotation and scale only.
    Vec3 MapDirection(const Vec3& v) const;

    Mat4 Transposed() const;
    // The general inverse; the identity when the matrix is singular.
    Mat4 Inverse() const;
};

}  // namespace tw
