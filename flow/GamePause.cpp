#include "flow/GamePause.h"

#include <string>

#include "data/PreferenceKeys.h"
#include "flow/ButtonName.h"
#include "flow/ExitGame.h"
#include "flow/GameLevelQuarn.h"
#include "flow/UIManager.h"
#include "layout/CatalogueText.h"
#include "platform/app/Application.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "shared/SaveGate.h"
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
void GamePause::SaveAndQuit() {
    UIManager::SaveData();
    SaveGate::WriteUserData();
    if (UIManager* manager = UIManager::UIManagerScript; manager && !ExitGame::IsOpen)
        UIManager::AddChild(manager->PopUI.get(), manager->Exit);
}

void GamePause::SoundChange(float val) {
    if (UIManager* manager = UIManager::UIManagerScript) manager->SoundChange(val);
}

void GamePause::MusicChange(float val) {
    if (UIManager* manager = UIManager::UIManagerScript) manager->MusicChange(val);
}

namespace {

bool ChannelOn(std::string_view key) {
    return Preferences::GetFloat(std::string(key), PreferenceKeys::kSwitchDefault) == 1;
}

void Show(const Ref<SceneObject>& button, bool visible) {
    if (button) button->SetActive(visible);
}

}  // namespace

// As the settings screen does it: a channel switched on plays at its slider's level.
void GamePause::SwitchMusic(bool on) {
    MusicChange(on ? UIManager::ChannelLevel(PreferenceKeys::MusicLevel) : 0);
    Preferences::SetFloat(std::string(PreferenceKeys::MusicOn), on ? 1 : 0);
    ShowSwitches();
}

void GamePause::SwitchSound(bool on) {
    SoundChange(on ? UIManager::ChannelLevel(PreferenceKeys::SoundLevel) : 0);
    Preferences::SetFloat(std::string(PreferenceKeys::SoundOn), on ? 1 : 0);
    ShowSwitches();
}

void GamePause::ShowSwitches() {
    const bool music = ChannelOn(PreferenceKeys::MusicOn), sound = ChannelOn(PreferenceKeys::SoundOn);
    Show(musicopen, !music);
    Show(musicclose, music);
    Show(soundopen, !sound);
    Show(soundclose, sound);
}

}  // namespace tw
