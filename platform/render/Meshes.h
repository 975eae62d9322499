#pragma once
// Meshes made in code, centred on the origin, y up.

#include "platform/render/Mesh.h"

namespace tw {

class Meshes {
public:
    static MeshPtr Box(const Vec3& size);
    // Upright along y; `segments` around.
    static MeshPtr Cylinder(float radius, float height, int segments = 16);
    // A flat ring on the ground between two radii, facing up; `segments` around.
    static MeshPtr Ring(float innerRadius, float outerRadius, int segments = 32);
    // A flat rectangle on the ground (x by z), facing up.
    static MeshPtr Plane(float width, float depth);
    // A rectangle facing the -z side (towards a camera looking along +z).
    static MeshPtr Quad(float width, float height);
};

}  // namespace tw
