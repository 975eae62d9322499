#include "platform/render/SpriteDrawable.h"

#include "platform/render/SceneBatch.h"
#include "platform/scene/Transform.h"

namespace tw {

void SpriteDrawable::Draw(SceneBatch& batch) const {
    const Transform& t = transform();
    const Vec3 scale = t.worldScale();
    const float hw = size.x * 0.5f * scale.x, hh = size.y * 0.5f * scale.y;
    const Vec3 right = facing == SpriteFacing::Camera ? batch.cameraRight() : t.right();
    const Vec3 up = facing == SpriteFacing::Camera ? batch.cameraUp() : t.up();
    const Vec3 c = t.worldPosition();
    const Vec3 bl = c - right * hw - up * hh, br = c + right * hw - up * hh;
    const Vec3 tr = c + right * hw + up * hh, tl = c - right * hw + up * hh;
    // Wound to face the camera for a camera-facing sprite, and the object's -z side for a flat one.
    const Vec3 first[3] = {bl, tr, br}, second[3] = {bl, tl, tr};
    const Vec2 uvFirst[3] = {{0, 1}, {1, 0}, {1, 1}}, uvSecond[3] = {{0, 1}, {0, 0}, {1, 0}};
    batch.AddTriangle(first, uvFirst, nullptr, *sharedMaterial());
    batch.AddTriangle(second, uvSecond, nullptr, *sharedMaterial());
}

}  // namespace tw
