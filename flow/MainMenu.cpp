/*
 * Drops clicks until AnimateFinished has run, then picks the way on by the button's name: a
 * screen's button replaces this menu with that screen, and exit saves and quits. Unknown names do
 * nothing.
 */
#include "flow/MainMenu.h"

#include "flow/ButtonName.h"
#include "flow/UIManager.h"
#include "platform/app/Application.h"
#include "platform/scene/World.h"

namespace tw {

void MainMenu::ButtonMessage(SceneObject& obj) {
    UIManager* manager = UIManager::UIManagerScript;
    if (!isClickButton_ || !manager) return;
    const std::string& name = obj.name();
    if (name == ButtonName::StartGame) {
        // From here the branch uses only the local manager, nothing of this menu.
        world().Destroy(owner());
        manager->ShowGameLevelQuarn();
    } else if (name == ButtonName::SetAnOption) {
        world().Destroy(owner());
        manager->ShowGameSetting();
    } else if (name == ButtonName::HelpAbout) {
        world().Destroy(owner());
        manager->ShowInfo();
    } else if (name == ButtonName::ExitGame) {
        UIManager::SaveData();
        Application::Quit();  // the way out also writes the save file
    }
}

}  // namespace tw
