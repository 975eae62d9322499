#pragma once
// Scales its object between two local scales.

#include "platform/core/Vec.h"
#include "platform/ui/Tween.h"

namespace tw {

class ScaleTween : public Tween {
public:
    Vec3 from = Vec3::One();
    Vec3 to = Vec3::One();

protected:
    void Apply(float t) override;
};

}  // namespace tw
