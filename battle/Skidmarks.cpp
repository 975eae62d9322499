/*
 * Turns successive ground points into trail quads by rewriting slices of one mesh whose size never
 * changes. OnCreate has to run first, because it sizes the arrays the other methods index into.
 * AddSkidMark fills the section at markIndex_, works out its edges and writes its quad; the caller
 * passes the returned index back as lastIndex to extend the same trail. Fade changes colours only,
 * so a faded quad keeps its place until the ring reuses it.
 */
#include "battle/Skidmarks.h"

#include <algorithm>
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/scene/SceneObject.h"

namespace tw {

void Skidmarks::OnCreate() {
    mesh_ = std::make_shared<Mesh>();
    mesh_->vertices.assign(MAX_MARKS * 4, Vec3::Zero());
    mesh_->uv.assign(MAX_MARKS * 4, Vec2{0, 0});
    mesh_->colors.assign(MAX_MARKS * 4, kMarkColor);
    mesh_->triangles.reserve(MAX_MARKS * 6);
    for (int i = 0; i < MAX_MARKS; ++i) {
        const int v = i * 4;
        // Corners 0 and 1 are the near edge, 2 and 3 the far one; section 1 gets triangles (4, 6,
        // 5) and (6, 7, 5), sharing the diagonal 5–6.
        mesh_->AddTriangle(v, v + 2, v + 1);
        mesh_->AddTriangle(v + 2, v + 3, v + 1);
    }
    auto material = std::make_shared<Material>(Shading::Unlit);
    material->doubleSided = true;
    // Marks lie on the ground, below everything that stands on it.
    owner().Attach<MeshDrawable>(mesh_, material).drawTurn = Drawable::kMarkTurn;
}

int Skidmarks::AddSkidMark(const Vec3& pos, const Vec3& normal, float intensity, int lastIndex) {
    // Squared lengths are compared, 0.0625 for 0.25 units; this also keeps the direction
    // normalized below from being near zero.
    if (lastIndex >= 0 && (pos - section(lastIndex).Pos).SqrLength() < MIN_DISTANCE * MIN_DISTANCE)
        return lastIndex;
    const int index = markIndex_;
    MarkSection& mark = skidmarks_[static_cast<std::size_t>(index)];
    mark.Pos = pos;
    mark.Normal = normal;
    mark.intensity = std::clamp(intensity, 0.f, 1.f);
    mark.Intensity = static_cast<std::uint8_t>(mark.intensity * 255);
    mark.LastIndex = lastIndex;
    if (lastIndex >= 0) {
        MarkSection& last = skidmarks_[static_cast<std::size_t>(lastIndex)];
        mark.Tangent = (pos - last.Pos).Normalized();
        const Vec3 across = Cross(mark.Tangent, normal).Normalized();
        PlaceEdges(mark, across);
        // The first section of a trail learns its edges from the second.
        if (last.LastIndex < 0) PlaceEdges(last, across);
    } else {
        mark.Tangent = Vec3::Zero();
        // With no direction yet, both edges fall on the lifted centre point.
        PlaceEdges(mark, Vec3::Zero());
    }
    WriteSection(index);
    // After 49 comes 0, overwriting the oldest section. The quad that continued it stays whole,
    // since each quad holds its own copy of its predecessor's edges.
    markIndex_ = (markIndex_ + 1) % MAX_MARKS;
    return index;
}

void Skidmarks::PlaceEdges(MarkSection& mark, const Vec3& across) const {
    const Vec3 lifted = mark.Pos + mark.Normal * GROUND_OFFSET;
    mark.Posl = lifted + across * (MARK_WIDTH / 2);
    mark.Posr = lifted - across * (MARK_WIDTH / 2);
}

// A section's quad runs from the edges of the section it continues to its
// own; the first section of a trail has no quad (all four corners on one point).
void Skidmarks::WriteSection(int index) {
    const MarkSection& mark = section(index);
    const MarkSection& from = mark.LastIndex >= 0 ? section(mark.LastIndex) : mark;
    const bool joined = mark.LastIndex >= 0;
    Vec3* v = &mesh_->vertices[static_cast<std::size_t>(index) * 4];
    v[0] = joined ? from.Posl : mark.Pos;
    v[1] = joined ? from.Posr : mark.Pos;
    v[2] = joined ? mark.Posl : mark.Pos;
    v[3] = joined ? mark.Posr : mark.Pos;
    WriteIntensity(index);
}

void Skidmarks::WriteIntensity(int index) {
    const float alpha = static_cast<float>(section(index).Intensity) / 255.f;
    Color* c = &mesh_->colors[static_cast<std::size_t>(index) * 4];
    for (int k = 0; k < 4; ++k) c[k].a = alpha;
}

void Skidmarks::Fade(float amount) {
    for (int i = 0; i < MAX_MARKS; ++i) {
        MarkSection& mark = skidmarks_[static_cast<std::size_t>(i)];
        if (mark.intensity <= 0) continue;
        // The float carries the fade: steps under 1/255 would be lost or exaggerated if the byte
        // were lowered directly.
        mark.intensity = std::max(0.f, mark.intensity - amount);
        mark.Intensity = static_cast<std::uint8_t>(mark.intensity * 255);
        WriteIntensity(i);
    }
}

}  // namespace tw
