#pragma once
// Chinese captions need a differently sized widget than the other languages;
// the size is picked each time the object is shown, and again when the
// language is switched while it shows.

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
    void OnMessage(std::string_view name, float value) override;
};

}  // namespace tw
