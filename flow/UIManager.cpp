/*
 * Opens the game's screens as copies of templates held in slots, and ties the game state, the
 * music and the saved progress to them. OnCreate loads the preferences and registers the quit,
 * pause and video reward handlers; OnFirstFrame then starts the sound, shows the menu and reads
 * the tables and the save file. Screens with a slot go through Open, which leaves a live one as it
 * is, and a screen that cannot be copied does not set its state. The volumes in use sit in
 * UserData, worked out from the switches and slider levels in Preferences; SaveAll writes both
 * stores.
 */
#include "flow/UIManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "battle/FloatingEffect.h"
#include "bridges/AdBridge.h"
#include "bridges/QuarnSdkListener.h"
#include "data/ConfigTables.h"
#include "data/GameData.h"
#include "data/PreferenceKeys.h"
#include "data/SaveFileError.h"
#include "data/Texts.h"
#include "data/UserData.h"
#include "flow/ExitGame.h"
#include "flow/GetReward.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/RectLayout.h"
#include "player/PlayerManager.h"
#include "shared/BattleHost.h"
#include "shared/Message.h"
#include "shared/SaveGate.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

using Keys = PreferenceKeys;

// Both helpers build their key with Keys::Indexed, so a value written for an index is found again
// under that index.
int ReadInt(std::string_view base, int index, int fallback) {
    return Preferences::GetInt(Keys::Indexed(base, index), fallback);
}

void WriteInt(std::string_view base, int index, int value) { Preferences::SetInt(Keys::Indexed(base, index), value); }

// A sound switch as a volume: 0 to 1; what is no number at all gives the default.
float SwitchVolume(std::string_view key) {
    const float value = Preferences::GetFloat(std::string(key), Keys::kSwitchDefault);
    // NaN has to be caught before the clamp: every comparison with it is false, so clamp would
    // hand it back unchanged.
    return std::isnan(value) ? Keys::kSwitchDefault : std::clamp(value, 0.f, 1.f);
}

}  // namespace

void UIManager::OnCreate() {
    world().KeepAcrossScenes(owner());
    // GetData passes these records to LoadTankLevels, so the reset must come first or it would
    // wipe what was loaded.
    PlayerManager::playerAttribute = {PlayerAttribute{}, PlayerAttribute{}};
    GetData();
    UIManagerScript = this;
    BattleHost::current = this;
    shared.game.gameState = GameState::Init;
    // Both flags start false and LoadTablesAndSaveFile raises them, so a handler that runs before
    // it finds the save gate closed.
    SaveGate::saveFileReady = false;
    startupFinished = false;
    music_ = owner().FindComponent<SoundSource>();
    if (!music_) music_ = &owner().Attach<SoundSource>();
    music_->time = SoundTime::Real;  // a paused battle still hears its music
    music_->bus = SoundBus::Music;
    // Every way out of the application keeps the player's progress.
    Application::AddQuitHandler([] { SaveAll(); });
    // OnRemove does not take this handler back, so it holds a Ref and checks it instead of keeping
    // a bare pointer to the manager.
    Application::AddPauseHandler([self = Ref<UIManager>(*this)](bool paused) {
        if (UIManager* manager = self.get(); manager && paused) manager->PauseInTheBackground();
    });
    // A watched video's gold is shown with the new total.
    videoRewardSubscription_ = QuarnSdkListener::Subscribe([](std::string_view event) {
        // The total is read when the event arrives, so the gold must be in player_gold_num by then
        // for the window to show it.
        if (event != "RewardAdShowFinished") return;
        GetReward::Open(AdBridge::kVideoReward, "coin", "reward.video",
                        {std::to_string(UserData::Instance().player_gold_num)});
    });
}

void UIManager::OnRemove() {
    QuarnSdkListener::Unsubscribe(videoRewardSubscription_);
    // Cleared only while they still point here: a newer manager that has entered itself in
    // OnCreate must not be unset by the old one leaving.
    if (UIManagerScript == this) UIManagerScript = nullptr;
    if (BattleHost::current == this) BattleHost::current = nullptr;
}

void UIManager::OnFirstFrame() {
    // PlayBackSound takes its volume from UserData, which InitSound fills, so the volumes are set
    // before the menu clip starts. The menu opens before the loading, which is why a failure there
    // still leaves a screen to look at.
    InitSound();
    PlayBackSound(0, true);
    ShowGameMenu();
    LoadTablesAndSaveFile();
}

void UIManager::LoadTablesAndSaveFile() {
    // A failing table loader ends the start-up here; the main menu stays open.
    try {
        ConfigTables::LoadAll();
        // Beside another running game the save is only read: a first start plays on a new record.
        const bool heldElsewhere = DataFolder::HeldElsewhere();
        std::error_code unknown;
        // An error while looking counts as a file being there. CreateUserData is then skipped, so
        // nothing is created over a save that merely could not be checked.
        const bool saved = std::filesystem::exists(GameData::SaveFilePath(), unknown) || unknown;
        // With no file, a run beside another game only starts a record in memory and skips the
        // read, while a run on its own creates the file and then reads it back. With a file, both
        // just read it.
        if (heldElsewhere && !saved) GameData::Instance().StartUserData();
        else if (!saved) GameData::Instance().CreateUserData();
        if (saved || !heldElsewhere) GameData::Instance().ReadUserData();
        SaveGate::saveFileReady = !heldElsewhere;
        startupFinished = true;
    } catch (const SaveFileError& e) {
        // A damaged file kept aside loses nothing when this run saves again; one
        // that is there but cannot be read, or cannot be created, is never
        // written over. Either way the run plays on from a new record, as a first start does.
        Log::Error(std::string("the save file is not used: ") + e.what());
        SaveGate::saveFileReady = e.KeptAside() && !DataFolder::HeldElsewhere();
        // An empty props list is taken to mean that no record has been set up yet; one that
        // already has entries is kept.
        if (UserData::Instance().user_props_list.empty()) GameData::Instance().StartUserData();
        startupFinished = true;
    } catch (const std::exception& e) {
        // startupFinished keeps the false that OnCreate gave it, which is what holds battles back
        // after such a failure.
        Log::Error(std::string("start-up stopped: ") + e.what());
    }
}

// The result is true both for a new copy and for a screen that was open already; a caller that
// must tell them apart asks IsOpen first. The slot is written only after a successful copy, and a
// slot whose screen was destroyed is filled again.
bool UIManager::Open(Ref<SceneObject>& slot, const Template& recipe, const Ref<SceneObject>& parent) {
    if (IsOpen(slot)) return true;
    SceneObject* screen = AddChild(parent.get(), recipe);
    if (!screen) return false;
    slot = Ref<SceneObject>(screen);
    return true;
}

// Without a parent the copy goes into the current world and keeps the template's own placement;
// the reset below applies only to a copy hung under a parent.
SceneObject* UIManager::AddChild(SceneObject* parent, const Template& recipe) {
    World* w = parent ? &parent->world() : World::Current();
    if (!w || !recipe.IsSet()) {
        Log::Error("cannot copy template \"" + recipe.name() + "\": the slot is empty");
        return nullptr;
    }
    SceneObject* copy = w->MakeCopy(recipe, parent);
    if (!copy || !parent) return copy;
    Transform& t = copy->transform();
    t.SetLocalPosition(Vec3::Zero());
    t.SetLocalRotation(Quat::Identity());
    t.SetLocalScale(Vec3::One());
    if (RectLayout* layout = copy->FindComponent<RectLayout>()) {
        // Zero insets on all four sides stretch the copy over its parent.
        layout->left = layout->right = layout->bottom = layout->top = 0;
        layout->Apply();
    }
    return copy;
}

// Gives null when the widgets' parent does not exist, so the caller has to check the result.
SceneObject* UIManager::TakeFloatingWidget(const Template& recipe) {
    SceneObject* parent = SpecialEffectParent.get();
    return parent ? floatingWidgets.Take(*parent, recipe) : nullptr;
}

void UIManager::HandBack(SceneObject& widget) { floatingWidgets.HandBack(widget); }

int UIManager::FloatingWidgetsShown() const {
    const SceneObject* floating = SpecialEffectParent.get();
    int shown = 0;
    for (int i = 0; floating && i < floating->childCount(); ++i) {
        const SceneObject& widget = *floating->GetChild(i);
        if (widget.activeFlag() && !widget.IsDestroyed()) ++shown;
    }
    return shown;
}

void UIManager::ShowGameMenu() {
    if (Open(gameMenu, gameMenuTemplate, UIParent)) shared.game.gameState = GameState::GameMenu;
}

void UIManager::ShowGameSetting() {
    if (Open(gameSetting, gameSettingTemplate, PopUI)) shared.game.gameState = GameState::GameSetting;
}

void UIManager::ShowInfo() {
    if (Open(info, infoTemplate, UIParent)) shared.game.gameState = GameState::Info;
}

// A call while the level screen is open only sets the state again; the menu clip is touched only
// when the screen has to be opened.
void UIManager::ShowGameLevelQuarn() {
    if (!IsOpen(gameLevel)) {
        PlayBackSound(0, true);
        if (!Open(gameLevel, GameLevelTemplate, UIParent)) return;
    }
    shared.game.gameState = GameState::SelectLevel;
}

// Leaves the game state as it was, so loading can lie over any state.
void UIManager::ShowLoading() { Open(loading, loadingTemplate, PopUI); }

// The first call builds the battle and leaves the state alone; a call while the battle screen is
// open sets the state to run. Both pick new battle music.
void UIManager::ShowGameScene() {
    if (!IsOpen(gameScene)) {
        if (!Open(gameScene, GameSceneTemplate, GameUI)) return;
        if (SceneObject* floating = SpecialEffectParent.get()) floatingWidgets.Prepare(*floating);
        const int index = shared.level.curlevel;
        if (index >= 0 && index < static_cast<int>(levelground.size())) {
            // The ground is copied without a parent, not under the battle screen, so destroying
            // gameScene leaves it in place. curLevelScene is the handle to it.
            SceneObject* ground = world().MakeCopy(levelground[static_cast<std::size_t>(index)]);
            if (ground) {
                ground->transform().SetLocalPosition(Vec3::Zero());
                ground->transform().SetLocalRotation(Quat::Identity());
                ground->transform().SetLocalScale(Vec3::One());
                curLevelScene = Ref<SceneObject>(ground);
            }
        } else {
            Log::Error("no ground template for sub-level index " + std::to_string(index));
        }
    } else {
        shared.game.gameState = GameState::run;
    }
    // The pick is remembered so that CloseBackGround can bring back the same clip after a pause or
    // a shop.
    battleClip_ = Random::Int(1, 5);
    PlayBackSound(battleClip_, true);
}

void UIManager::ShowGamePause() {
    if (!Open(pause, pauseTemplate, PopUI)) return;
    shared.game.gameState = GameState::Pause;
    // Nothing in this class sets the time scale back, so the code that ends the pause has to do
    // it. The same holds for the revive offer.
    world().clock().timeScale = 0;
}

void UIManager::PauseInTheBackground() {
    // All three conditions are needed: a battle that is already paused, decided or without a live
    // tank must not get a pause screen on top. The menu music then plays until CloseBackGround is
    // called.
    if (shared.game.gameState != GameState::run || !BattleScreenOpen() || !shared.player.LiveTank()) return;
    ShowGamePause();
    ShowBackGround();
}

void UIManager::ShowGameOver() {
    // Open comes last in the condition, and the offer is marked as made only once it stands on the
    // screen. If the copy fails, the defeat follows and the offer is not used up.
    if (!shared.game.reviveOffered && ReviveVideoMayPlay() && Open(resurrection, resurrectionTemplate, PopUI)) {
        shared.game.reviveOffered = true;
        shared.game.gameState = GameState::Resurrection;
        world().clock().timeScale = 0;
        return;
    }
    ShowDefeat();
}

bool UIManager::ReviveVideoMayPlay() {
    const AdBridge* bridge = AdBridge::Instance.get();
    return Application::showsHouseAds() && bridge && bridge->videoMayPlay();
}

void UIManager::ShowDefeat() {
    if (!Open(gameOver, gameOverTemplate, PopUI)) return;
    PlayBackSound(5, false);
    shared.game.gameState = GameState::GameOver;
}

// Victory and defeat share one slot and one template, so there is a single results screen; the
// state and the clip tell them apart. Neither clip loops, which is how ShowBackGroundAfterSting
// recognises a sting.
void UIManager::ShowGameWin() {
    if (!Open(gameOver, gameOverTemplate, PopUI)) return;
    PlayBackSound(6, false);
    shared.game.gameState = GameState::GameWin;
}

void UIManager::ShowGoldShop() {
    // Asked before Open, which returns true either way. Only a shop that was already there is told
    // to refresh.
    const bool wasOpen = IsOpen(GoldShop);
    if (!Open(GoldShop, GoldShopTemplate, PopUI)) return;
    if (wasOpen) GoldShop->SendByName(Message::Refresh);
}

void UIManager::ShowMoneyShop() {
    const bool wasOpen = IsOpen(MoneyShop);
    if (!Open(MoneyShop, MoneyShopTemplate, PopUI)) return;
    if (wasOpen) MoneyShop->SendByName(Message::Refresh);
}

void UIManager::ShowGameHelp() {
    if (Open(gameHelp, GameHelpTemplate, PopUI)) shared.game.gameState = GameState::Help;
}

void UIManager::ShowGameInfo() {
    if (Open(gameInfo, GameInfoTemplate, PopUI)) shared.game.gameState = GameState::Info;
}

void UIManager::CloseGameScene() {
    if (IsOpen(gameScene)) world().Destroy(*gameScene);
    // With −1 here, CloseBackGround does nothing until the next battle picks its clip.
    battleClip_ = -1;
    // The frozen battle may stay loaded behind the menus; nothing of it may float over them.
    if (SceneObject* floating = SpecialEffectParent.get())
        for (int i = 0; i < floating->childCount(); ++i) SpecialEffect::LeaveBattle(*floating->GetChild(i));
}

void UIManager::CloseInfo() {
    if (IsOpen(info)) world().Destroy(*info);
}

void UIManager::ShowBackGround() { PlayBackSound(0, true); }

void UIManager::ShowBackGroundAfterSting() {
    // A playing clip that does not loop is taken for the sting, and the menu clip is queued behind
    // it. Anything else is replaced at once.
    if (music_->isPlaying() && !music_->loop() && !backClip.empty()) music_->PlayNext(backClip[0], true);
    else ShowBackGround();
}

void UIManager::CloseBackGround() {
    // The state must be back at run before this is called, or the battle clip does not return. A
    // shop closed over the menus fails these checks, so the menu music goes on.
    if (battleClip_ < 0 || !IsOpen(gameScene) || shared.game.gameState != GameState::run) return;
    PlayBackSound(battleClip_, true);
}

void UIManager::ShowGame() {
    PlayBackSound(0, true);
    ShowGameMenu();
}

// An index of −1 keeps the current clip and applies only loop and volume. The clip is set even at
// volume 0, so turning the music up later starts the right one. Volume 0 stops the source instead
// of playing silently, and Play is called only when nothing is playing, so moving a slider does
// not restart the clip.
void UIManager::PlayBackSound(int index, bool isLoop) {
    if (index != -1) {
        if (index < 0 || index >= static_cast<int>(backClip.size())) {
            Log::Error("no background clip " + std::to_string(index));
            return;
        }
        music_->SetClip(backClip[static_cast<std::size_t>(index)]);
    }
    const float m = UserData::Instance().user_setting.music_volume;
    if (m > 0) {
        music_->SetLoop(isLoop);
        music_->SetVolume(m);
        if (!music_->isPlaying()) music_->Play();
    } else {
        music_->Stop();
    }
}

void UIManager::MusicChange(float val) {
    // Stored first, because PlayBackSound reads the volume from UserData and not from an argument.
    UserData::Instance().setMusicVolume(val);
    PlayBackSound(-1, true);
}

void UIManager::SoundChange(float val) { UserData::Instance().setSoundVolume(val); }

// The switch multiplies the slider's level: a switch of 1 with a level of 0.5 gives 0.5, and a
// switch of 0 gives silence whatever the level.
void UIManager::InitSound() {
    SoundChange(SwitchVolume(Keys::SoundOn) * ChannelLevel(Keys::SoundLevel));
    MusicChange(SwitchVolume(Keys::MusicOn) * ChannelLevel(Keys::MusicLevel));
}

float UIManager::ChannelLevel(std::string_view key) {
    const float value = Preferences::GetFloat(std::string(key), Keys::kLevelVolumeDefault);
    return std::isnan(value) ? Keys::kLevelVolumeDefault : std::clamp(value, 0.f, 1.f);
}

bool UIManager::ChannelOn(std::string_view key) {
    return Preferences::GetFloat(std::string(key), Keys::kSwitchDefault) == 1;
}

// The slider's level is read but not written here, so switching off and on again returns to the
// same loudness. Without a manager only the switch is stored, and InitSound applies it at the next
// start.
void UIManager::TurnMusic(bool on) {
    if (UIManager* manager = UIManagerScript) manager->MusicChange(on ? ChannelLevel(Keys::MusicLevel) : 0);
    Preferences::SetFloat(std::string(Keys::MusicOn), on ? 1 : 0);
}

void UIManager::TurnSound(bool on) {
    if (UIManager* manager = UIManagerScript) manager->SoundChange(on ? ChannelLevel(Keys::SoundLevel) : 0);
    Preferences::SetFloat(std::string(Keys::SoundOn), on ? 1 : 0);
}

void UIManager::GetData() {
    for (int s = 0; s < Keys::kTankSlots; ++s) Keys::LoadTankLevels(s, PlayerManager::playerAttribute[static_cast<std::size_t>(s)]);
    for (int j = 0; j < Keys::kDayLogInMarks; ++j)
        firstDayLogIn[static_cast<std::size_t>(j)] = ReadInt(Keys::firstDayLogIn, j, 0);
    showQuality = Preferences::GetInt(std::string(Keys::showQuality), 0);
    // The interface has two catalogues: a language other than Chinese is shown, and kept, as English.
    const std::string device(Texts::ShownFor(Keys::DeviceLanguage()));
    // A stored choice wins; the device's language is only the fallback when none is stored. The
    // result passes through ShownFor too, since the stored text may name a language without a
    // catalogue.
    shared.game.currentLang = Texts::ShownFor(Preferences::GetString(std::string(Keys::currentLang), device));
    Texts::Use(shared.game.currentLang);
    preDay = Preferences::GetInt(std::string(Keys::preDay), Keys::kPreDayDefault);
    dayLogIndex = Preferences::GetInt(std::string(Keys::dayLogIndex), Keys::kDayLogIndexDefault);
    // The star arrays have 50 entries and the index is not checked, so kStarSlots must not exceed
    // that.
    for (int j = 0; j < Keys::kStarSlots; ++j) levelStarNum[static_cast<std::size_t>(j)] = ReadInt(Keys::levelStarNum, j, 0);
    for (int j = 0; j < Keys::kStarSlots; ++j)
        levelStarNum02[static_cast<std::size_t>(j)] = ReadInt(Keys::levelStarNum02, j, 0);
}

// Mirrors GetData: a preference added to one needs its line in the other, under the same key and
// with the same slot count.
void UIManager::SaveData() {
    for (int s = 0; s < Keys::kTankSlots; ++s) Keys::SaveTankLevels(s, PlayerManager::playerAttribute[static_cast<std::size_t>(s)]);
    const UserData& user = UserData::Instance();
    Preferences::SetInt(std::string(Keys::playerGoldNum), user.player_gold_num);
    Preferences::SetInt(std::string(Keys::playerScoreNum), shared.player.playerScoreNum);
    // GetData does not read these two volumes back; InitSound works them out afresh from the
    // switches and slider levels.
    Preferences::SetFloat(std::string(Keys::SoundVulome), user.user_setting.sound_volume);
    Preferences::SetFloat(std::string(Keys::MusicVulome), user.user_setting.music_volume);
    for (int j = 0; j < Keys::kDayLogInMarks; ++j) WriteInt(Keys::firstDayLogIn, j, firstDayLogIn[static_cast<std::size_t>(j)]);
    Preferences::SetInt(std::string(Keys::showQuality), showQuality);
    Preferences::SetString(std::string(Keys::currentLang), shared.game.currentLang);
    Preferences::SetInt(std::string(Keys::preDay), preDay);
    Preferences::SetInt(std::string(Keys::dayLogIndex), dayLogIndex);
    for (int j = 0; j < Keys::kStarSlots; ++j) WriteInt(Keys::levelStarNum, j, levelStarNum[static_cast<std::size_t>(j)]);
    for (int j = 0; j < Keys::kStarSlots; ++j) WriteInt(Keys::levelStarNum02, j, levelStarNum02[static_cast<std::size_t>(j)]);
}

void UIManager::SetLanguage(std::string_view language) {
    shared.game.currentLang = Texts::ShownFor(language);
    Texts::Use(shared.game.currentLang);
    Preferences::SetString(std::string(Keys::currentLang), shared.game.currentLang);
    // By now the language is in use and stored; without a world there is simply no text to change.
    World* world = World::Current();
    if (!world) return;
    // Collected first: a text that changes may not add or remove objects under the walk.
    std::vector<SceneObject*> shown;
    // The lambda receives itself as an argument because it cannot name itself. A parent is listed
    // before its children, and an inactive object ends its whole branch, so hidden texts get no
    // message and must pick up the language when they are shown.
    const auto collect = [&shown](auto& self, SceneObject& object) -> void {
        if (!object.isActive() || object.IsDestroyed()) return;
        shown.push_back(&object);
        for (int i = 0; i < object.childCount(); ++i) self(self, *object.GetChild(i));
    };
    for (const auto& root : world->roots()) collect(collect, *root);
    for (SceneObject* object : shown) object->SendByName(Message::LanguageChanged);
}

void UIManager::SaveAll() {
    SaveData();
    Preferences::Flush();
    SaveGate::WriteUserData();
}

// Saves even without a manager; only the dialog needs one. The dialog has no slot, so
// ExitGame::IsOpen takes the place of the check that Open makes for other screens.
void UIManager::ShowExit() {
    SaveData();
    SaveGate::WriteUserData();
    if (UIManager* manager = UIManagerScript; manager && !ExitGame::IsOpen) AddChild(manager->PopUI.get(), manager->Exit);
}

// Parents are searched from the front layer to the back, and children from the newest to the
// oldest. With the pause in PopUI over the battle screen in GameUI, the pause is returned.
const SceneObject* UIManager::TopScreen() const {
    for (const Ref<SceneObject>* parent : {&PopUI, &GameUI, &UIParent}) {
        if (!*parent) continue;
        for (int i = (*parent)->childCount() - 1; i >= 0; --i) {
            const SceneObject* child = (*parent)->GetChild(i);
            if (child->activeFlag() && !child->IsDestroyed()) return child;
        }
    }
    return nullptr;
}

bool UIManager::TakeBackKey(const SceneObject& screen) {
    UIManager* manager = UIManagerScript;
    if (!manager || !Input::backKeyReleased()) return false;
    const std::int64_t frame = manager->world().clock().frameCount;
    // The frame number matters when the top screen closes on the key: the screen below becomes the
    // top one in the same frame and would otherwise take the same press.
    if (manager->backKeyTakenInFrame_ == frame || manager->TopScreen() != &screen) return false;
    manager->backKeyTakenInFrame_ = frame;
    return true;
}

// Compares clips, not a remembered index, so a clip listed twice in backClip is reported under its
// lower index.
int UIManager::PlayingBackClip() const {
    if (!music_ || !music_->isPlaying()) return -1;
    for (std::size_t i = 0; i < backClip.size(); ++i)
        if (backClip[i] == music_->clip()) return static_cast<int>(i);
    return -1;
}

// Builds a comma-separated list such as "gameScene,pause". A new screen slot has to be entered in
// this table to be reported.
std::string UIManager::OpenScreens() const {
    const std::pair<const char*, const Ref<SceneObject>*> slots[] = {
        {"gameMenu", &gameMenu}, {"gameSetting", &gameSetting}, {"info", &info},         {"gameLevel", &gameLevel},
        {"loading", &loading},   {"gameScene", &gameScene},     {"pause", &pause},       {"gameOver", &gameOver},
        {"GoldShop", &GoldShop}, {"MoneyShop", &MoneyShop},     {"gameHelp", &gameHelp}, {"gameInfo", &gameInfo},
        {"resurrection", &resurrection}};
    std::string open;
    for (const auto& [name, slot] : slots) {
        if (!IsOpen(*slot)) continue;
        if (!open.empty()) open += ',';
        open += name;
    }
    return open;
}

}  // namespace tw
