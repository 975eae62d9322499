/*
 * Freezes a running battle through the shared state and the clock; End gives back the state alone,
 * and Leave restarts time once it reads `run`.
 */
#include "shops/ShopFreeze.h"

#include "flow/UIManager.h"
#include "platform/time/Clock.h"
#include "shared/SharedState.h"

namespace tw {

void ShopFreeze::Begin(Clock& clock) {
    if (shared.game.gameState != GameState::run) return;
    preGameState = GameState::run;
    shared.game.gameState = GameState::Shop;
    clock.timeScale = 0;
}

bool ShopFreeze::End() const {
    // Begin did not find a battle running, so there is nothing to give back.
    if (preGameState != GameState::run) return false;
    if (shared.game.gameState == GameState::Shop) {
        shared.game.gameState = GameState::run;
        if (UIManager* manager = UIManager::UIManagerScript) manager->CloseBackGround();
    }
    return true;
}

bool ShopFreeze::Leave(Clock& clock) {
    if (shared.game.gameState != GameState::run) return false;
    clock.timeScale = 1;
    return true;
}

}  // namespace tw
