/*
 * Scales the object by the current language's size on activation and gives its collider the same
 * width and height.
 */
#include "layout/ChangeSpriteSize.h"

#include "flow/UIManager.h"

namespace tw {

void ChangeSpriteSize::OnActivate() {
    const Vec3& size = UIManager::currentLang == "Chinese" ? sizeCN : sizeEN;
    transform().SetLocalScale(size);
    if (BoxVolume* collider = thisCollider.get()) collider->size = {size.x, size.y, 0};
}

}  // namespace tw
