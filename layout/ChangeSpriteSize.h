#pragma once
// Chinese captions need a differently sized widget than the other languages;
// the size is picked each time the object is shown, so a language switch
// takes effect on the next opening.

#include "platform/core/Vec.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace tw {

class ChangeSpriteSize : public Component {
public:
    Ref<BoxCollider> thisCollider;  // the touch area that follows the size; none for a plain widget
    Vec3 sizeCN = Vec3::One();
    Vec3 sizeEN = Vec3::One();

    void OnEnable() override;
};

}  // namespace tw
