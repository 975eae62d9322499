#pragma once
// Steering of an ordinary enemy tank. The same component sits, switched off,
// on obstacles, where it only receives the tanks' sensor contacts.

#include "platform/scene/Component.h"

namespace tw {

class NPCAI : public Component {
public:
    bool IsWall = false;
};

}  // namespace tw
