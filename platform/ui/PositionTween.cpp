/*
 * Blends linearly between the two points; eased values above 1 overshoot `to`.
 */
#include "platform/ui/PositionTween.h"

#include "platform/scene/Transform.h"

namespace tw {

void PositionTween::Apply(float t) { transform().SetLocalPosition(from + (to - from) * t); }

}  // namespace tw
