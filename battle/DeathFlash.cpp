/*
 * Switches the low-health overlay from the shared health each frame; states other than run and
 * GameOver leave it as it was.
 */
#include "battle/DeathFlash.h"

#include "shared/SharedState.h"

namespace tw {

void DeathFlash::OnCreate() { Set(false); }

void DeathFlash::OnFrame() {
    // Both bounds are strict: 19 shows it, 20 and 0 do not.
    if (shared.game.gameState == GameState::run)
        Set(shared.player.playerHP > 0 && shared.player.playerHP < kLowHealth);
    else if (shared.game.gameState == GameState::GameOver)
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
