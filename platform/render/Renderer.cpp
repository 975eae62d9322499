/*
 * Keeps a renderer's material and its place in the world's RenderList, to which it adds and
 * removes itself by address.
 */
#include "platform/render/Renderer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace tw {

Renderer::Renderer(MaterialPtr m) : material_(m ? std::move(m) : std::make_shared<Material>()) {}

void Renderer::SetSharedMaterial(MaterialPtr m) {
    // Null becomes a default material, so material() can copy and dereference without a check.
    material_ = m ? std::move(m) : std::make_shared<Material>();
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    // Copies once; SetSharedMaterial clears the flag, so the next call copies again.
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return *material_;
}

void Renderer::OnEnable() { world().Service<RenderList>().Add(*this); }

void Renderer::OnDisable() {
    if (auto* list = world().FindService<RenderList>()) list->Remove(*this);
}

}  // namespace tw
