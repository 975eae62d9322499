#pragma once
// A critically damped spring toward a target: it closes in quickly and
// settles without overshooting. The caller keeps the velocity between calls;
// there is no speed limit. `settleTime` is roughly the time to reach the target.

#include "platform/core/Vec.h"

namespace tw {

float DampedFollow(float current, float target, float& velocity, float settleTime, float frameTime);
Vec3 DampedFollow(const Vec3& current, const Vec3& target, Vec3& velocity, float settleTime, float frameTime);

}  // namespace tw
