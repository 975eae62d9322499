#include "layout/ChangeSpriteSize.h"

#include "shared/SharedState.h"

namespace tw {

void ChangeSpriteSize::OnActivate() {
    const Vec3& size = shared.game.currentLang == "Chinese" ? sizeCN : sizeEN;
    transform().SetLocalScale(size);
    if (BoxVolume* collider = thisCollider.get()) collider->size = {size.x, size.y, 0};
}

}  // namespace tw
