#pragma once
// Draws a mesh with a material at its object's transform.

#include "platform/render/Mesh.h"
#include "platform/render/Drawable.h"

namespace tw {

class MeshDrawable : public Drawable {
public:
    explicit MeshDrawable(MeshPtr mesh = nullptr, MaterialPtr m = nullptr)
        : Drawable(std::move(m)), mesh(std::move(mesh)) {}

    MeshPtr mesh;

    void Draw(SceneBatch& batch) const override;
};

}  // namespace tw
