#pragma once
// Chinese captions need a differently sized widget than the other languages;
// the size is picked each time the object is shown, so a language switch
// takes effect on the next opening.

#include "platform/core/Vec.h"
#include "platform/physics/BoxVolume.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class ChangeSpriteSize : public Component {
public:
    Ref<BoxVolume> thisCollider;  // the touch area that follows the size; none for a plain widget
    Vec3 sizeCN = Vec3::One();
    Vec3 sizeEN = Vec3::One();

    void OnActivate() override;
};

}  // namespace tw
