#include "platform/render/DampedFollow.h"

#include <algorithm>

namespace tw {

namespace {
// The spring's decay over one step, exp(-omega · dt), by a polynomial that
// stays accurate over the step sizes a game uses.
float Decay(float omega, float frameTime) {
    const float x = omega * frameTime;
    return 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float DampedFollow(float current, float target, float& velocity, float settleTime, float frameTime) {
    const float omega = 2.f / std::max(0.0001f, settleTime);
    const float decay = Decay(omega, frameTime);
    const float change = current - target;
    const float temp = (velocity + omega * change) * frameTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // The approximation can carry it past the target on a long step; stop there.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        velocity = 0.f;
    }
    return result;
}

Vec3 DampedFollow(const Vec3& current, const Vec3& target, Vec3& velocity, float settleTime, float frameTime) {
    const float omega = 2.f / std::max(0.0001f, settleTime);
    const float decay = Decay(omega, frameTime);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + change * omega) * frameTime;
    velocity = (velocity - temp * omega) * decay;
    Vec3 result = target + (change + temp) * decay;
    if (Dot(target - current, result - target) > 0.f) {
        result = target;
        velocity = Vec3::Zero();
    }
    return result;
}

}  // namespace tw
