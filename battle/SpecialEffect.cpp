/*
 * Stores the caller's flag in IsDestory and does nothing else.
 */
#include "battle/SpecialEffect.h"

namespace tw {

void SpecialEffect::setPos(const Vec3&, bool val) { IsDestory = val; }

}  // namespace tw
