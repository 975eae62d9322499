#pragma once
// One firing pattern of a fire-pattern component: how the volleys come and
// how the gun carriage turns meanwhile.

#include <cstdint>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace tw {

struct Parameter {
    std::int32_t fireType = 0;    // 0 one volley a cycle, 1 a burst; other values fire nothing
    std::int32_t rotateType = 0;  // 0 the carriage aims at the player, 1 it spins; other values leave it still
    std::int32_t bulletPool = 0;
    std::vector<Ref<Transform>> bulletPos;  // the muzzles, one shot each a volley
    float fireTime = 0;            // delay at the start of a cycle
    float intervalTime = 0;        // pause at its end
    float singleIntervalTime = 0;  // burst: after each volley
    std::int32_t shootNum = 0;     // burst: volleys
    float gunRotateSpeed = 0;      // spin: degrees a second
    Ref<Transform> gunCarriage;
};

}  // namespace tw
