#include "flow/GameScene.h"

#include "flow/UIManager.h"

namespace tw {

void GameScene::OnFirstFrame() { CallLater("StartGame", kStartDelay); }

void GameScene::OnMessage(std::string_view name, float) {
    if (name == "StartGame") StartGame();
}

void GameScene::StartGame() { UIManager::gameState = GameState::run; }

}  // namespace tw
