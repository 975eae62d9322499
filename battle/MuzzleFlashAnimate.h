#pragma once
// The flicker of a muzzle flash: while its owner shows the flash, every
// running frame gives it a random size and a random turn about one axis.

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class Drawable;

class MuzzleFlashAnimate : public Component {
public:
    std::int32_t tankType = 0;      // 1: the flash always faces the camera
    Ref<Drawable> fireRender;       // shown while enabled; its owner switches it
    std::string rotationAxis = "z"; // "z" or "x"; anything else keeps the angles

    void OnFrame() override;
};

}  // namespace tw
