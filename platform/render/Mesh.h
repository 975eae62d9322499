#pragma once
// Triangle geometry in an object's own space. A mesh may be changed in place
// (the tyre marks rewrite their vertex colours every frame); drawables read
// it anew each time they draw.

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec.h"

namespace tw {

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;         // empty, or one per vertex
    std::vector<Color> colors;    // empty, or one per vertex (multiplied in)
    std::vector<int> triangles;   // three indices each; Cross(b - a, c - a) points out of the surface

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    void AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
    int AddVertex(const Vec3& p, Vec2 texCoord) {
        vertices.push_back(p);
        uv.push_back(texCoord);
        return static_cast<int>(vertices.size()) - 1;
    }
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace tw
