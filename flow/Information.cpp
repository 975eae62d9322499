/*
 * Takes one click, destroys the screen and asks the UIManager for the background and the game
 * menu.
 */
#include "flow/Information.h"

#include "flow/UIManager.h"
#include "platform/scene/World.h"

namespace tw {

void Information::ButtonMessage(SceneObject&) {
    if (!isClickButton_) return;
    isClickButton_ = false;
    world().Destroy(owner());
    if (UIManager* manager = UIManager::UIManagerScript) {
        manager->ShowBackGround();
        manager->ShowGameMenu();
    }
}

}  // namespace tw
