/*
 * Feeds a mesh to the scene batch one triangle at a time, with its corners moved into world space.
 * Without a mesh or a material it draws nothing.
 */
#include "platform/render/MeshDrawable.h"

#include "platform/core/Mat4.h"
#include "platform/render/SceneBatch.h"
#include "platform/scene/Transform.h"

namespace tw {

void MeshDrawable::Draw(SceneBatch& batch) const {
    if (!mesh || !sharedMaterial()) return;
    const Transform& t = transform();
    const Mat4 toWorld = Mat4::TRS(t.worldPosition(), t.worldRotation(), t.worldScale());
    // Coordinates and colours count only when there is one per vertex; otherwise the batch gets
    // null for them.
    const bool hasUv = mesh->uv.size() == mesh->vertices.size();
    const bool hasColors = mesh->colors.size() == mesh->vertices.size();
    const auto& tri = mesh->triangles;
    // The bound skips an incomplete last triangle: with 7 indices, only 0 to 5 are used.
    for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
        const int idx[3] = {tri[i], tri[i + 1], tri[i + 2]};
        Vec3 world[3];
        Vec2 uv[3];
        Color colors[3];
        for (int k = 0; k < 3; ++k) {
            world[k] = toWorld.MapPoint(mesh->vertices[idx[k]]);
            if (hasUv) uv[k] = mesh->uv[idx[k]];
            if (hasColors) colors[k] = mesh->colors[idx[k]];
        }
        batch.AddTriangle(world, hasUv ? uv : nullptr, hasColors ? colors : nullptr, *sharedMaterial());
    }
}

}  // namespace tw
