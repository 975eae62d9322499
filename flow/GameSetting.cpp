/*
 * Applies each switch at once through UIManager, Vibration or ShowFPS, then shows the button of
 * the pair that undoes it. FreshUI runs at each activation and passes the current settings through
 * those same switch methods, so the buttons, crosses and sliders match what is in force. The
 * volume handlers store their level first and pass it on to UIManager only while the channel is
 * on. Close writes the user data before it destroys the screen.
 */
#include "flow/GameSetting.h"

#include "data/PreferenceKeys.h"
#include "data/Texts.h"
#include "flow/UIManager.h"
#include "layout/ShowFPS.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Slider.h"
#include "shared/SaveGate.h"
#include "shared/Vibration.h"

namespace tw {

namespace {
// Built once here, so that a slider being dragged makes no new key string at each change.
const std::string kSoundLevel(PreferenceKeys::SoundLevel);
const std::string kMusicLevel(PreferenceKeys::MusicLevel);
}  // namespace

// An unset reference is skipped, so a layout may leave out a button or a cross.
void GameSetting::Show(const Ref<SceneObject>& button, bool visible) {
    if (button) button->SetActive(visible);
}

void GameSetting::OnFrame() {
    if (UIManager::TakeBackKey(owner())) Close();
}

void GameSetting::SoundOpen(bool) {
    UIManager::TurnSound(true);
    Show(soundopen, false);
    Show(soundclose, true);
    Show(soundMuted, false);
}

void GameSetting::SoundClose(bool) {
    UIManager::TurnSound(false);
    Show(soundopen, true);
    Show(soundclose, false);
    Show(soundMuted, true);
}

void GameSetting::MusicOpen(bool) {
    UIManager::TurnMusic(true);
    Show(musicopen, false);
    Show(musicclose, true);
    Show(musicMuted, false);
}

void GameSetting::MusicClose(bool) {
    UIManager::TurnMusic(false);
    Show(musicopen, true);
    Show(musicclose, false);
    Show(musicMuted, true);
}

void GameSetting::VibrationOpen(bool) {
    Vibration::SetOn(true);
    Show(vibrationopen, false);
    Show(vibrationclose, true);
}

void GameSetting::VibrationClose(bool) {
    Vibration::SetOn(false);
    Show(vibrationopen, true);
    Show(vibrationclose, false);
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

// A muted channel keeps the new level without playing it: dragging to 0.4 while music is off
// stores 0.4, and nothing reaches the UIManager.
void GameSetting::MusicLevel(float level) {
    Preferences::SetFloat(kMusicLevel, level);
    if (UIManager::ChannelOn(PreferenceKeys::MusicOn)) MusicChange(level);
}

void GameSetting::SoundLevel(float level) {
    Preferences::SetFloat(kSoundLevel, level);
    if (UIManager::ChannelOn(PreferenceKeys::SoundOn)) SoundChange(level);
}

// With no UIManager the change goes no further; SoundLevel has stored the level by then.
void GameSetting::SoundChange(float val) {
    if (UIManager* manager = UIManager::UIManagerScript) manager->SoundChange(val);
}

void GameSetting::MusicChange(float val) {
    if (UIManager* manager = UIManager::UIManagerScript) manager->MusicChange(val);
}

// Any shown language but Chinese leads to Chinese, so the button flips between the two.
void GameSetting::LanguageSwitch() {
    UIManager::SetLanguage(Texts::Shown() == Texts::kChinese ? Texts::kEnglish : Texts::kChinese);
}

// Goes through the switch methods instead of setting the buttons itself, so each setting is also
// applied again with the value just read.
void GameSetting::FreshUI() {
    if (!UIManager::ChannelOn(PreferenceKeys::SoundOn)) SoundClose(false);
    else SoundOpen(false);
    if (!UIManager::ChannelOn(PreferenceKeys::MusicOn)) MusicClose(false);
    else MusicOpen(false);
    if (Slider* slider = musicSlider.get()) slider->SetValue(UIManager::ChannelLevel(PreferenceKeys::MusicLevel));
    if (Slider* slider = soundSlider.get()) slider->SetValue(UIManager::ChannelLevel(PreferenceKeys::SoundLevel));
    if (Vibration::on()) VibrationOpen(false);
    else VibrationClose(false);
    if (ShowFPS::readoutShown()) ReadoutOpen(false);
    else ReadoutClose(false);
}

// The back key in OnFrame leaves through here too, so that way out also writes the save.
void GameSetting::Close() {
    SaveGate::WriteUserData();
    world().Destroy(owner());
}

}  // namespace tw
