#pragma once
// The player-side shared state. The battle behaviour of the player manager
// (the tank's life cycle, damage, gold and score) joins this class with the
// battle; the screens around the battle already use these statics.

#include <array>
#include <cstdint>

#include "platform/scene/Component.h"
#include "data/PlayerAttribute.h"

namespace tw {

class PlayerManager : public Component {
public:
    // Upgrade levels per tank slot, carried in the preference store.
    static inline std::array<PlayerAttribute, 2> playerAttribute{};
    static inline std::int32_t playerScoreNum = 0;
};

}  // namespace tw
