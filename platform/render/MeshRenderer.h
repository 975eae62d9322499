#pragma once
// Draws a mesh with a material at its object's transform.

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace tw {

class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr m = nullptr)
        : Renderer(std::move(m)), mesh(std::move(mesh)) {}

    MeshPtr mesh;

    void Draw(SceneBatch& batch) const override;
};

}  // namespace tw
