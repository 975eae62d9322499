/*
 * Hands a battle's state and clock to a shop and back: End restores the state if Begin had stopped
 * a battle, and Leave, which relies on that state, restarts the clock.
 */
#include "shops/ShopFreeze.h"

#include "flow/UIManager.h"
#include "platform/time/Clock.h"

namespace tw {

void ShopFreeze::Begin(Clock& clock) {
    // Outside a running battle preGameState stays `Init`, which makes End do nothing.
    if (UIManager::gameState != GameState::run) return;
    preGameState = GameState::run;
    UIManager::gameState = GameState::Shop;
    clock.timeScale = 0;
}

bool ShopFreeze::End() const {
    if (preGameState != GameState::run) return false;
    if (UIManager::gameState == GameState::Shop) {
        UIManager::gameState = GameState::run;
        if (UIManager* manager = UIManager::UIManagerScript) manager->CloseBackGround();
    }
    return true;
}

bool ShopFreeze::Leave(Clock& clock) {
    if (UIManager::gameState != GameState::run) return false;
    clock.timeScale = 1;
    return true;
}

}  // namespace tw
