#include "battle/PlayerDamage.h"

#include "battle/MaterialFlash.h"
#include "platform/scene/Transform.h"
#include "shared/SharedState.h"

namespace tw {

void PlayerDamage::ApplyNPCDamage(float damage) {
    // Any hit costs at least one point, also one that armour has brought below 1.
    if (!(damage >= 1)) damage = 1;
    if (shared.props.shieldProp > 0) return;
    Transform* tank = shared.player.LiveTank();
    if (!tank) return;
    if (shared.player.tankInvincible || shared.game.currentLevelInvincible) return;
    shared.player.playerHP -= damage;
    shared.player.recentDamage += damage;
    // The flash of the tank that carries the weapons.
    if (SceneObject* armed = shared.player.WeaponsScript.object())
        if (MaterialFlash* flash = armed->FindComponent<MaterialFlash>()) flash->Flash();
    if (shared.player.playerHP <= 0) {
        shared.player.playerHP = 0;
        shared.player.playerState = PlayerState::dead;
    }
}

}  // namespace tw
