#include "platform/render/Drawable.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace tw {

Drawable::Drawable(MaterialPtr m) : material_(m ? std::move(m) : std::make_shared<Material>()) {}

void Drawable::SetSharedMaterial(MaterialPtr m) {
    material_ = m ? std::move(m) : std::make_shared<Material>();
    ownsMaterial_ = false;
}

Material& Drawable::OwnMaterial() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return *material_;
}

void Drawable::OnActivate() { world().Service<DrawList>().Add(*this); }

void Drawable::OnDeactivate() {
    if (auto* list = world().FindService<DrawList>()) list->Remove(*this);
}

}  // namespace tw
