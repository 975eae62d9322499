/*
 * Turns world-space triangles into shaded pixel-space ones whose overlap is settled by sorting
 * whole triangles. Begin has to come first, since it copies the camera and light values that
 * AddTriangle works from. Each triangle that survives culling and clipping reaches Emit, which
 * stores it with a sort key; Flush sorts the keys and leaves the triangles in place. Textures are
 * held as plain pointers, so they must outlive the Flush.
 */
#include "platform/render/SceneBatch.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/SceneLight.h"
#include "platform/scene/Transform.h"

namespace tw {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

}  // namespace

void SceneBatch::Begin(const Camera& camera, const SceneLight& light) {
    worldToCamera_ = camera.viewMatrix();
    projection_ = camera.projectionMatrix();
    pixels_ = camera.pixelRect();
    const Transform& t = camera.transform();
    cameraPosition_ = t.worldPosition();
    cameraForward_ = t.forward();
    cameraRight_ = t.right();
    cameraUp_ = t.up();
    orthographic_ = camera.orthographic;
    near_ = camera.nearPlane;
    far_ = camera.farPlane;
    ambient_ = light.ambientColor;
    sun_ = light.sunColor;
    // Shade reads the dot product as a cosine, which needs unit length, and the light's field can
    // be set to any vector.
    sunDirection_ = light.sunDirection.Normalized();
    triangles_.clear();
    order_.clear();
    queue_ = 0;
}

// The normal must be of unit length and point to the viewer's side. A base channel of 0.5 with
// ambient 0.52, sun 1, response 1 and facing 0.6 gives 0.5 × (0.52 + 0.6) = 0.56. Facing and fill
// are never both above zero, and alpha is left unlit.
Color SceneBatch::Shade(const Vec3& normal, const Material& m) const {
    const Color base = m.color();
    if (m.shading == Shading::Unlit) return base;
    const Color response = m.GetColor("_Color1");
    const float facing = std::max(0.f, Dot(normal, sunDirection_));
    // A little light from below keeps faces turned from the sun readable.
    const float fill = 0.12f * std::max(0.f, -Dot(normal, sunDirection_));
    const auto channel = [&](float b, float amb, float sun, float resp) {
        return Clamp01(b * (amb + fill + sun * resp * facing));
    };
    return {channel(base.r, ambient_.r, sun_.r, response.r), channel(base.g, ambient_.g, sun_.g, response.g),
            channel(base.b, ambient_.b, sun_.b, response.b), base.a};
}

void SceneBatch::AddTriangle(const Vec3 world[3], const Vec2 meshUv[3], const Color* vertexColors,
                             const Material& m) {
    Vec3 normal = Cross(world[1] - world[0], world[2] - world[0]);
    const float length = normal.Length();
    // A triangle with no area has no direction to normalise.
    if (length <= 1e-12f) return;
    normal = normal / length;
    // Parallel projection has one view direction for all faces; in perspective it runs from the
    // camera to the face. Any corner would do, as the corners differ only within the plane.
    const Vec3 toFace = orthographic_ ? cameraForward_ : world[0] - cameraPosition_;
    if (Dot(normal, toFace) >= 0) {
        if (!m.doubleSided) return;
        // The back is seen here, so it is lit by the normal of that side.
        normal = -normal;
    }
    const Color shade = Shade(normal, m);
    if (shade.a <= 0.002f) return;
    const Texture* texture = m.mainTexture().get();

    ViewVertex v[3];
    for (int i = 0; i < 3; ++i) {
        v[i].view = worldToCamera_.MapPoint(world[i]);
        v[i].uv = texture ? m.MapUv(meshUv ? meshUv[i] : Vec2{0, 0}) : Vec2{0, 0};
        v[i].color = vertexColors ? shade * vertexColors[i] : shade;
    }
    if (texture && texture->wrap) {
        // Move the triangle's coordinates by whole tiles into 0 … 1 where it can.
        const float du = std::floor(std::min({v[0].uv.x, v[1].uv.x, v[2].uv.x}));
        const float dv = std::floor(std::min({v[0].uv.y, v[1].uv.y, v[2].uv.y}));
        // One shift for all three corners keeps the mapping intact: u of 3.2, 3.7 and 4.1 becomes
        // 0.2, 0.7 and 1.1, so a corner may still lie past 1.
        for (auto& vertex : v) vertex.uv = vertex.uv - Vec2{du, dv};
    }

    // Clip against the near plane: keep the part in front of it.
    const bool in[3] = {v[0].view.z >= near_, v[1].view.z >= near_, v[2].view.z >= near_};
    const int inside = in[0] + in[1] + in[2];
    if (inside == 0) return;
    // Only a triangle wholly beyond the far plane is dropped; one that crosses it is kept whole.
    if (v[0].view.z > far_ && v[1].view.z > far_ && v[2].view.z > far_) return;
    if (inside == 3) {
        Emit(v[0], v[1], v[2], texture);
        return;
    }
    const auto cut = [&](const ViewVertex& a, const ViewVertex& b) {
        // The ends lie on opposite sides of the plane, so the divisor is never zero. With near
        // 0.3, a at 0.1 and b at 0.5, t is 0.5.
        const float t = (near_ - a.view.z) / (b.view.z - a.view.z);
        return ViewVertex{a.view + (b.view - a.view) * t, a.uv + (b.uv - a.uv) * t, LerpColor(a.color, b.color, t)};
    };
    // Rotate so that vertex 0 is the odd one out.
    int odd = 0;
    // With one corner in front this picks that corner; with two it picks the one behind. Taking
    // the others in cyclic order keeps the winding.
    for (int i = 0; i < 3; ++i)
        if ((inside == 1) == in[i]) odd = i;
    const ViewVertex& a = v[odd];
    const ViewVertex& b = v[(odd + 1) % 3];
    const ViewVertex& c = v[(odd + 2) % 3];
    if (inside == 1) {
        Emit(a, cut(a, b), cut(a, c), texture);
    } else {
        // Cutting off one corner leaves the four-sided ab, b, c, ac, split along ab to c.
        const ViewVertex ab = cut(b, a), ac = cut(c, a);
        Emit(ab, b, c, texture);
        Emit(ab, c, ac, texture);
    }
}

CanvasVertex SceneBatch::Project(const ViewVertex& v) const {
    const Vec4 clip = projection_ * Vec4{v.view.x, v.view.y, v.view.z, 1.f};
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const float nx = clip.x / w, ny = clip.y / w;
    // Maps -1 … 1 onto the camera's pixel rectangle: nx = -1 lands on pixels_.x and nx = 1 a full
    // width further.
    return {{pixels_.x + (nx + 1.f) * 0.5f * pixels_.width, pixels_.y + (ny + 1.f) * 0.5f * pixels_.height},
            v.color,
            v.uv};
}

void SceneBatch::Emit(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, const Texture* texture) {
    // The deepest corner weighs in so that long faces stay behind what stands on them.
    const float depth = std::max({a.view.z, b.view.z, c.view.z}) + a.view.z + b.view.z + c.view.z;
    // Must precede the push below, because the size is the new triangle's index only until then.
    order_.push_back({queue_, depth, static_cast<int>(triangles_.size())});
    triangles_.push_back({{Project(a), Project(b), Project(c)}, texture});
}

void SceneBatch::Flush(Canvas& canvas) {
    // The index settles ties, so a plain sort (which needs no buffer, unlike a stable one) gives a fixed order.
    std::sort(order_.begin(), order_.end(), [](const SortKey& x, const SortKey& y) {
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.depth != y.depth) return x.depth > y.depth;
        return x.index < y.index;
    });
    const Texture* current = nullptr;
    run_.clear();
    for (const SortKey& key : order_) {
        const Triangle& t = triangles_[key.index];
        // Only neighbours in the sorted order may share a call; gathering by texture across the
        // order would break back to front.
        if (t.texture != current && !run_.empty()) {
            canvas.DrawTriangles(current, run_.data(), static_cast<int>(run_.size()));
            run_.clear();
        }
        current = t.texture;
        run_.insert(run_.end(), t.v, t.v + 3);
    }
    if (!run_.empty()) canvas.DrawTriangles(current, run_.data(), static_cast<int>(run_.size()));
    triangles_.clear();
    order_.clear();
}

}  // namespace tw
