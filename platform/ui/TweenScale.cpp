/*
 * Sets the local scale by linear blend; eased values above 1 overshoot.
 */
#include "platform/ui/TweenScale.h"

#include "platform/scene/Transform.h"

namespace tw {

void TweenScale::Apply(float t) { transform().SetLocalScale(from + (to - from) * t); }

}  // namespace tw
