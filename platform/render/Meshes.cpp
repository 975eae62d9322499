/*
 * Builds simple solids and flat shapes centred on the origin. Each shape adds its vertices first
 * and then its triangles through a helper that picks the winding from a wanted outward direction,
 * so the shape code need not care about corner order. Flat rectangles share one face builder,
 * while the round shapes go segment by segment around the y axis.
 */
#include "platform/render/Meshes.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {

// Adds a triangle turned so that its normal points along `outward`.
void AddFacing(Mesh& mesh, int a, int b, int c, const Vec3& outward) {
    const Vec3& pa = mesh.vertices[a];
    // The length of the normal does not matter, only its side, so it is not normalised.
    const Vec3 n = Cross(mesh.vertices[b] - pa, mesh.vertices[c] - pa);
    // Swapping b and c reverses the normal. With a at the origin, b on +z and c on +x it points to
    // +y, so a wanted -y stores a, c, b.
    if (Dot(n, outward) >= 0) mesh.AddTriangle(a, b, c);
    else mesh.AddTriangle(a, c, b);
}

// A rectangle around `centre` spanned by half-extents `u` and `v`, facing `normal`.
void AddFace(Mesh& mesh, const Vec3& centre, const Vec3& u, const Vec3& v, const Vec3& normal) {
    // Texture v is 0 at the top row, so the two corners on the +v side get 0 and the others 1.
    const int p0 = mesh.AddVertex(centre - u - v, {0, 1});
    const int p1 = mesh.AddVertex(centre + u - v, {1, 1});
    const int p2 = mesh.AddVertex(centre + u + v, {1, 0});
    const int p3 = mesh.AddVertex(centre - u + v, {0, 0});
    // Both halves share the diagonal p0 to p2 and reuse its vertices.
    AddFacing(mesh, p0, p1, p2, normal);
    AddFacing(mesh, p0, p2, p3, normal);
}

}  // namespace

MeshPtr Meshes::Box(const Vec3& size) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 h = size * 0.5f;
    const Vec3 x{h.x, 0, 0}, y{0, h.y, 0}, z{0, 0, h.z};
    // The half-extent along an axis is also the centre of the face on that side. Opposite faces
    // can pass the same spans because the normal settles the winding.
    AddFace(*mesh, x, z, y, Vec3::Right());
    AddFace(*mesh, -x, z, y, -Vec3::Right());
    AddFace(*mesh, y, x, z, Vec3::Up());
    AddFace(*mesh, -y, x, z, -Vec3::Up());
    AddFace(*mesh, z, x, y, Vec3::Forward());
    AddFace(*mesh, -z, x, y, -Vec3::Forward());
    return mesh;
}

MeshPtr Meshes::Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    // Fewer than three segments would enclose no area, so smaller, zero and negative counts become
    // 3.
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    // All cap triangles of one end meet in this one middle vertex.
    const int top = mesh->AddVertex({0, half, 0}, {0.5f, 0.5f});
    const int bottom = mesh->AddVertex({0, -half, 0}, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        // With 4 segments, i = 1 covers 90 to 180 degrees.
        const float a0 = 2 * std::numbers::pi_v<float> * i / segments;
        const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / segments;
        const Vec3 r0{radius * std::cos(a0), 0, radius * std::sin(a0)};
        const Vec3 r1{radius * std::cos(a1), 0, radius * std::sin(a1)};
        // The last segment ends at u = 1 while the first starts at 0, although both lie on the
        // same edge. Separate vertices per segment make that possible.
        const float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
        const int b0 = mesh->AddVertex(r0 - Vec3{0, half, 0}, {u0, 1});
        const int b1 = mesh->AddVertex(r1 - Vec3{0, half, 0}, {u1, 1});
        const int t1 = mesh->AddVertex(r1 + Vec3{0, half, 0}, {u1, 0});
        const int t0 = mesh->AddVertex(r0 + Vec3{0, half, 0}, {u0, 0});
        // The sum of both edge directions points through the middle of the flat side, which is
        // enough to choose its winding.
        const Vec3 out = (r0 + r1).Normalized();
        AddFacing(*mesh, b0, b1, t1, out);
        AddFacing(*mesh, b0, t1, t0, out);
        // The caps reuse the rim vertices of the side, so their texture coordinates come from the
        // side's u and v as well.
        AddFacing(*mesh, top, t0, t1, Vec3::Up());
        AddFacing(*mesh, bottom, b0, b1, -Vec3::Up());
    }
    return mesh;
}

MeshPtr Meshes::Ring(float innerRadius, float outerRadius, int segments) {
    auto mesh = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * i / segments;
        const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / segments;
        const Vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        const float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
        // The texture wraps around the ring: u follows the angle, and v runs from 1 at the inner
        // edge to 0 at the outer.
        const int in0 = mesh->AddVertex(d0 * innerRadius, {u0, 1});
        const int out0 = mesh->AddVertex(d0 * outerRadius, {u0, 0});
        const int out1 = mesh->AddVertex(d1 * outerRadius, {u1, 0});
        const int in1 = mesh->AddVertex(d1 * innerRadius, {u1, 1});
        AddFacing(*mesh, in0, out0, out1, Vec3::Up());
        AddFacing(*mesh, in0, out1, in1, Vec3::Up());
    }
    return mesh;
}

MeshPtr Meshes::Plane(float width, float depth) {
    auto mesh = std::make_shared<Mesh>();
    AddFace(*mesh, Vec3::Zero(), {width * 0.5f, 0, 0}, {0, 0, depth * 0.5f}, Vec3::Up());
    return mesh;
}

MeshPtr Meshes::Quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    // Faces -z, so a camera looking along +z from in front of it sees the front side.
    AddFace(*mesh, Vec3::Zero(), {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, -Vec3::Forward());
    return mesh;
}

}  // namespace tw
