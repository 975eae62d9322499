#include "shared/SharedState.h"

#include "platform/scene/Transform.h"

namespace tw {

namespace {

Transform* IfActive(const Ref<Transform>& ref) {
    Transform* transform = ref.get();
    return transform && transform->owner().isActive() ? transform : nullptr;
}

}  // namespace

Transform* PlayerShared::LiveTank() const { return IfActive(playerTransform); }

Transform* PlayerShared::Target() const { return IfActive(playerTarget); }

void SharedState::ResetForBattle() {
    props = PropTimers{};
    player.playerMaxHP = PlayerShared::kFullHealth;
    player.playerHP = PlayerShared::kFullHealth;
    player.playerGoldNum = 0;
    player.playerTarget.Reset();
    enemies = EnemyTable{};
    game.selectPlayerTarget.Reset();
}

}  // namespace tw
