/*
 * Turns the main menu's choices into screens opened by the UIManager. Every use of its pointer is
 * guarded, so without a manager no screen opens.
 */
#include "flow/GameMenu.h"

#include "flow/DailyReward.h"
#include "flow/ExitGame.h"
#include "flow/UIManager.h"
#include "platform/scene/World.h"

namespace tw {

// The main menu is where a new day's first start shows its reward.
void GameMenu::OnFirstFrame() { DailyReward::OfferToday(); }

void GameMenu::OnFrame() {
    // A back key taken while the exit question is already open asks nothing more, so the question
    // is not opened twice.
    if (UIManager::TakeBackKey(owner()) && !ExitGame::IsOpen) ExitGamePop();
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

void GameMenu::ExitGamePop() { UIManager::ShowExit(); }

}  // namespace tw
