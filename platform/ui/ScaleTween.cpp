/*
 * Blends each local scale linearly; eased values above 1 overshoot `to`.
 */
#include "platform/ui/ScaleTween.h"

#include "platform/scene/Transform.h"

namespace tw {

void ScaleTween::Apply(float t) { transform().SetLocalScale(from + (to - from) * t); }

}  // namespace tw
