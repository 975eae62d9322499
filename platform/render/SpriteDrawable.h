#pragma once
// A textured rectangle in the scene: turned to face the camera (smoke,
// flashes) or lying in its object's x-y plane (marks on the ground). It is
// unlit unless its material says otherwise.

#include "platform/render/Drawable.h"

namespace tw {

enum class SpriteFacing { Camera, Flat };

class SpriteDrawable : public Drawable {
public:
    explicit SpriteDrawable(MaterialPtr m = nullptr, Vec2 size = {1, 1}, SpriteFacing facing = SpriteFacing::Camera)
        : Drawable(m ? std::move(m) : std::make_shared<Material>(Shading::Unlit)), size(size), facing(facing) {}

    Vec2 size;  // world units before the object's scale
    SpriteFacing facing;

    void Draw(SceneBatch& batch) const override;
};

}  // namespace tw
