/*
 * Sets the local position by linear blend; eased values above 1 overshoot.
 */
#include "platform/ui/TweenPosition.h"

#include "platform/scene/Transform.h"

namespace tw {

void TweenPosition::Apply(float t) { transform().SetLocalPosition(from + (to - from) * t); }

}  // namespace tw
