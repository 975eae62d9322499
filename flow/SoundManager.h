#pragma once
// Gives its object's sound source the player's sound-effect volume when created.

#include "platform/scene/Component.h"

namespace tw {

class SoundManager : public Component {
public:
    void OnCreate() override;
};

}  // namespace tw
