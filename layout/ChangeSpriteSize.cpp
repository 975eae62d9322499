/*
 * Scales the object to the size for the current language and gives its touch box, if any, the same
 * width and height, with no depth.
 */
#include "layout/ChangeSpriteSize.h"

#include "data/Texts.h"
#include "shared/Message.h"
#include "shared/SharedState.h"

namespace tw {

void ChangeSpriteSize::OnActivate() {
    const Vec3& size = shared.game.currentLang == Texts::kChinese ? sizeCN : sizeEN;
    transform().SetLocalScale(size);
    if (BoxVolume* collider = thisCollider.get()) collider->size = {size.x, size.y, 0};
}

void ChangeSpriteSize::OnMessage(std::string_view name, float /*value*/) {
    if (name == Message::LanguageChanged) OnActivate();
}

}  // namespace tw
