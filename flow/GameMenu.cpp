#include "flow/GameMenu.h"

#include "flow/DailyReward.h"
#include "flow/ExitGame.h"
#include "flow/UIManager.h"
#include "platform/app/Application.h"
#include "platform/scene/World.h"
#include "shared/SaveGate.h"

namespace tw {

// The main menu is where a new day's first start shows its reward.
void GameMenu::OnFirstFrame() { DailyReward::OfferToday(); }

void GameMenu::OnFrame() {
    if (UIManager::TakeBackKey(owner()) && !ExitGame::IsOpen && Application::canLeave()) ExitGamePop();
}

void GameMenu::GameStartGame() {
    world().Destroy(owner());
    if (UIManager* manager = UIManager::UIManagerScript) manager->ShowGameLevelQuarn();
}

void GameMenu::Help() {
    if (UIManager* manager = UIManager::UIManagerScript) manager->ShowGameHelp();
}

void GameMenu::SetSetAnOption() {
    if (UIManager* manager = UIManager::UIManagerScript) manager->ShowGameSetting();
}

void GameMenu::SetAbout() {
    if (UIManager* manager = UIManager::UIManagerScript) manager->ShowGameInfo();
}

void GameMenu::ExitGamePop() {
    SaveGate::WriteUserData();
    UIManager::SaveData();
    if (UIManager* manager = UIManager::UIManagerScript) UIManager::AddChild(manager->PopUI.get(), manager->Exit);
}

}  // namespace tw
