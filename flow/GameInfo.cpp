/*
 * Closes the about screen on the back key or its Close button, then brings the main menu back if
 * the UI manager exists.
 */
#include "flow/GameInfo.h"

#include "flow/ButtonName.h"
#include "flow/UIManager.h"
#include "platform/scene/World.h"

namespace tw {

void GameInfo::OnFrame() {
    if (UIManager::TakeBackKey(owner())) Close();
}

void GameInfo::Close() {
    world().Destroy(owner());
    if (UIManager* manager = UIManager::UIManagerScript) manager->ShowGameMenu();
}

void GameInfo::ButtonMessage(SceneObject& obj) {
    if (obj.name() == ButtonName::Close) Close();
}

}  // namespace tw
