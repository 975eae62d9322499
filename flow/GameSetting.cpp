#include "flow/GameSetting.h"

#include "data/PreferenceKeys.h"
#include "flow/UIManager.h"
#include "layout/ShowFPS.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"

namespace tw {

namespace {
const std::string kSoundOn(PreferenceKeys::SoundOn);
const std::string kMusicOn(PreferenceKeys::MusicOn);
}  // namespace

void GameSetting::Show(const Ref<SceneObject>& button, bool visible) {
    if (button) button->SetActive(visible);
}

void GameSetting::OnFrame() {
    if (UIManager::TakeBackKey(owner())) Close();
}

void GameSetting::SoundOpen(bool) {
    SoundChange(1);
    Preferences::SetFloat(kSoundOn, 1);
    Show(soundopen, false);
    Show(soundclose, true);
    Show(soundMuted, false);
}

void GameSetting::SoundClose(bool) {
    SoundChange(0);
    Preferences::SetFloat(kSoundOn, 0);
    Show(soundopen, true);
    Show(soundclose, false);
    Show(soundMuted, true);
}

void GameSetting::MusicOpen(bool) {
    MusicChange(1);
    Preferences::SetFloat(kMusicOn, 1);
    Show(musicopen, false);
    Show(musicclose, true);
    Show(musicMuted, false);
}

void GameSetting::MusicClose(bool) {
    MusicChange(0);
    Preferences::SetFloat(kMusicOn, 0);
    Show(musicopen, true);
    Show(musicclose, false);
    Show(musicMuted, true);
}

void GameSetting::ReadoutOpen(bool) {
    ShowFPS::SetReadoutShown(true);
    Show(fpsopen, false);
    Show(fpsclose, true);
}

void GameSetting::ReadoutClose(bool) {
    ShowFPS::SetReadoutShown(false);
    Show(fpsopen, true);
    Show(fpsclose, false);
}

void GameSetting::SoundChange(float val) {
    if (UIManager* manager = UIManager::UIManagerScript) manager->SoundChange(val);
}

void GameSetting::MusicChange(float val) {
    if (UIManager* manager = UIManager::UIManagerScript) manager->MusicChange(val);
}

void GameSetting::FreshUI() {
    if (Preferences::GetFloat(kSoundOn, PreferenceKeys::kSwitchDefault) != 1) SoundClose(false);
    else SoundOpen(false);
    if (Preferences::GetFloat(kMusicOn, PreferenceKeys::kSwitchDefault) != 1) MusicClose(false);
    else MusicOpen(false);
    if (ShowFPS::readoutShown()) ReadoutOpen(false);
    else ReadoutClose(false);
}

void GameSetting::Close() {
    UIManager::WriteUserData();
    world().Destroy(owner());
}

}  // namespace tw
