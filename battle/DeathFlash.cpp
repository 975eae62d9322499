/*
 * Switches the low-health overlay from the player's current health, which is read anew each
 * running frame.
 */
#include "battle/DeathFlash.h"

#include "flow/UIManager.h"
#include "player/PlayerManager.h"

namespace tw {

void DeathFlash::OnCreate() { Set(false); }

void DeathFlash::OnFrame() {
    // Other states match neither branch, so the overlay stays as the last running frame left it.
    if (UIManager::gameState == GameState::run)
        Set(PlayerManager::playerHP > 0 && PlayerManager::playerHP < kLowHealth);
    else if (UIManager::gameState == GameState::GameOver)
        Set(false);
}

void DeathFlash::Set(bool val) {
    if (SceneObject* overlay = deadthSprite.get()) overlay->SetActive(val);
}

bool DeathFlash::shown() const {
    const SceneObject* overlay = deadthSprite.get();
    return overlay && overlay->activeFlag();
}

}  // namespace tw
