#include "flow/GameInfo.h"

#include "flow/UIManager.h"
#include "platform/scene/World.h"

namespace tw {

void GameInfo::Update() {
    if (UIManager::TakeBackKey(gameObject())) Close();
}

void GameInfo::Close() {
    world().Destroy(gameObject());
    if (UIManager* manager = UIManager::UIManagerScript) manager->ShowGameMenu();
}

void GameInfo::ButtonMessage(GameObject& obj) {
    if (obj.name() == "Close") Close();
}

}  // namespace tw
