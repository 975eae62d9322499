#include "flow/GamePause.h"

#include <string>

#include "data/PreferenceKeys.h"
#include "flow/ButtonName.h"
#include "flow/GameLevelQuarn.h"
#include "flow/UIManager.h"
#include "layout/CatalogueText.h"
#include "platform/scene/World.h"
#include "shared/SharedState.h"

namespace tw {

void GamePause::OnCreate() { IsGamePausePop = true; }

void GamePause::OnFirstFrame() {
    if (Label* label = level.get()) CatalogueText::Put(*label, "common.level", {GameLevelQuarn::BattleName(shared.level.curlevel + 1)});
    ShowSwitches();
}

void GamePause::OnFrame() {
    if (UIManager::TakeBackKey(owner())) Close();
}

void GamePause::OnRemove() {
    if (shared.game.gameState == GameState::run) world().clock().timeScale = 1;
    IsGamePausePop = false;
}

void GamePause::ButtonMessage(SceneObject& obj) {
    const std::string& name = obj.name();
    if (name == ButtonName::Quit) SaveAndQuit();
    else if (name == ButtonName::ReturnGameLevel) BackMenu();
    else if (name == ButtonName::Continue || name == ButtonName::Close) Close();
    // Replaying the sub-level goes through the loading screen: a wait in
    // game time could never end while the pause holds time still.
    else if (name == ButtonName::Retry) RestartNow();
}

void GamePause::Close() {
    if (owner().IsDestroyed()) return;
    shared.game.gameState = GameState::run;
    if (UIManager* manager = UIManager::UIManagerScript) manager->CloseBackGround();
    world().Destroy(owner());
}

void GamePause::BackMenu() { StartSequence(ReturnGameLevelQuarn()); }

Sequence GamePause::ReturnGameLevelQuarn() {
    // The state is not set to run on this way out, so OnRemove cannot be counted on to restart
    // time.
    world().clock().timeScale = 1;
    co_await NextFrame{};
    world().Destroy(owner());
    if (UIManager* manager = UIManager::UIManagerScript) {
        manager->ShowGameLevelQuarn();
        manager->CloseGameScene();
    }
}

void GamePause::RestartNow() {
    if (owner().IsDestroyed()) return;
    world().clock().timeScale = 1;
    world().Destroy(owner());
    if (UIManager* manager = UIManager::UIManagerScript) {
        manager->CloseGameScene();
        manager->ShowLoading();
    }
}

// The battle in play is lost on the way out, so the player is asked first;
// what it brought so far is saved before the question.
void GamePause::SaveAndQuit() { UIManager::ShowExit(); }

namespace {

void Show(const Ref<SceneObject>& button, bool visible) {
    if (button) button->SetActive(visible);
}

}  // namespace

void GamePause::SwitchMusic(bool on) {
    UIManager::TurnMusic(on);
    ShowSwitches();
}

void GamePause::SwitchSound(bool on) {
    UIManager::TurnSound(on);
    ShowSwitches();
}

void GamePause::ShowSwitches() {
    const bool music = UIManager::ChannelOn(PreferenceKeys::MusicOn), sound = UIManager::ChannelOn(PreferenceKeys::SoundOn);
    Show(musicopen, !music);
    Show(musicclose, music);
    Show(soundopen, !sound);
    Show(soundclose, sound);
}

}  // namespace tw
