#pragma once
// Moves its object's local position between two points.

#include "platform/core/Vec.h"
#include "platform/ui/Tween.h"

namespace tw {

class PositionTween : public Tween {
public:
    Vec3 from;
    Vec3 to;

protected:
    void Apply(float t) override;
};

}  // namespace tw
