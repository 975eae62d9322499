/*
 * Manages which drawables a world shows and which material each one uses. Activation appends a
 * drawable to the world's list and deactivation blanks its slot; reading the list closes the
 * blanks first. Each drawable remembers its own slot, so the index and the list must change
 * together.
 */
#include "platform/render/Drawable.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace tw {

Drawable::Drawable(MaterialPtr m) : material_(m ? std::move(m) : std::make_shared<Material>()) {}

void Drawable::SetSharedMaterial(MaterialPtr m) {
    // Null is replaced by a default material, so OwnMaterial always has something to copy.
    material_ = m ? std::move(m) : std::make_shared<Material>();
    // The new material may be shared, so the next OwnMaterial call must copy again.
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

const std::vector<Drawable*>& DrawList::drawables() {
    Compact();
    return drawables_;
}

void DrawList::Add(Drawable& d) {
    // Without drawing nobody reads the list: keep the holes from piling up.
    if (holes_ > static_cast<int>(drawables_.size()) / 2) Compact();
    d.listIndex_ = static_cast<int>(drawables_.size());
    drawables_.push_back(&d);
}

void DrawList::Remove(Drawable& d) {
    const int at = d.listIndex_;
    d.listIndex_ = -1;
    // The slot must still hold this very drawable; a second removal finds -1 and leaves the hole
    // count alone.
    if (at < 0 || at >= static_cast<int>(drawables_.size()) || drawables_[static_cast<std::size_t>(at)] != &d) return;
    drawables_[static_cast<std::size_t>(at)] = nullptr;
    ++holes_;
}

void DrawList::Compact() {
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (Drawable* d : drawables_) {
        if (!d) continue;
        // Survivors slide down in order: in [A, null, B], B moves from slot 2 to 1 and must learn
        // its new index.
        d->listIndex_ = static_cast<int>(kept);
        drawables_[kept++] = d;
    }
    drawables_.resize(kept);
    holes_ = 0;
}

void Drawable::OnDeactivate() {
    if (auto* list = world().FindService<DrawList>()) list->Remove(*this);
}

}  // namespace tw
