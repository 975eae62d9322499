/*
 * Drives two material colours separately: `_Color1` carries the flash and `_Color` the tint.
 * Creation records the drawables' surface colours, which later tints start from.
 */
#include "battle/MaterialFlash.h"

#include "platform/render/Drawable.h"
#include "platform/scene/World.h"

namespace tw {

void MaterialFlash::OnCreate() {
    if (myRender.empty()) {
        std::vector<Drawable*> found;
        owner().CollectComponentsBelow(found);
        for (Drawable* d : found) myRender.emplace_back(d);
    }
    // A missing drawable or material still gets an entry, white, so that index i means the same
    // drawable in both lists.
    for (const Ref<Drawable>& d : myRender) ownColors_.push_back(d && d->sharedMaterial() ? d->sharedMaterial()->color() : Color::White());
}

void MaterialFlash::OnActivate() {
    _isFlash = false;
    SetLit(kLit);
}

void MaterialFlash::Flash() {
    if (_isFlash) return;
    _isFlash = true;
    SetLit(kFlashed);
    flashEnds_ = clock().gameTime + kFlashTime;
}

// The flash's wait runs in game time, so a paused game holds it; a
// deactivation ends it (the next activation clears it).
void MaterialFlash::OnFrame() {
    if (!_isFlash || clock().gameTime < flashEnds_) return;
    SetLit(kLit);
    _isFlash = false;
}

void MaterialFlash::ChangeColor(int colorIndex) {
    if (colorIndex < 0 || colorIndex >= static_cast<int>(color.size())) return;
    const Color& tint = color[static_cast<std::size_t>(colorIndex)];
    // Tinting starts from the recorded colour, so tints never pile up: a grey of 0.5 turned red is
    // (0.5, 0, 0), and index 0 brings the grey back.
    for (std::size_t i = 0; i < myRender.size(); ++i)
        if (Drawable* drawable = myRender[i].get()) drawable->OwnMaterial().SetColor("_Color", ownColors_[i] * tint);
}

void MaterialFlash::SetLit(const Color& light) {
    for (const Ref<Drawable>& d : myRender)
        if (Drawable* drawable = d.get()) drawable->OwnMaterial().SetColor("_Color1", light);
}

}  // namespace tw
