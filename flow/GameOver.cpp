/*
 * Settles a finished battle on the first frame, then turns a named press into one way out. A press
 * runs from Press through the click motion to AnimateFinished, which starts a sequence that waits
 * out an interstitial before Leave picks the action. Two members guard that path: buttonName_
 * holds the pending press and starts non-empty, which refuses presses until the opening motion
 * ends, and leaving_ is set once another screen is on its way.
 */
#include "flow/GameOver.h"

#include "bridges/AdBridge.h"
#include "bridges/AdPacing.h"
#include "bridges/QuarnSdk.h"
#include "data/LevelConfig.h"
#include "data/UserData.h"
#include "flow/ButtonName.h"
#include "flow/GameLevelQuarn.h"
#include "flow/UIManager.h"
#include "layout/CatalogueText.h"
#include "platform/scene/World.h"
#include "platform/ui/Animator.h"
#include "shared/SaveGate.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

Animator* AnimatorOf(const Ref<SceneObject>& panel) {
    SceneObject* object = panel.get();
    return object ? object->FindComponent<Animator>() : nullptr;
}

void ShowPanel(const Ref<SceneObject>& panel, bool shown) {
    if (SceneObject* object = panel.get()) object->SetActive(shown);
}

}  // namespace

void GameOver::OnFirstFrame() {
    UIManager* manager = UIManager::UIManagerScript;
    if (manager) manager->ShowBackGroundAfterSting();
    const bool won = shared.game.gameState == GameState::GameWin;
    // A defeat earns 0 stars and records no progress; a win earns at least 1.
    const int earned = won ? StarsFor(shared.player.playerHP) : 0;
    if (won) {
        UserData& user = UserData::Instance();
        user.setPassedUserLevelAndSubLevelId(shared.level.current_level_id, shared.level.current_sub_level_id);
        user.RecordStars(shared.level.current_level_id, shared.level.current_sub_level_id, earned);
    }
    ShowStars(earned);
    // curlevel counts from 0 and cells from 1: curlevel 3 is cell 4, shown as "2-1".
    for (const Ref<Label>& name : battleNames)
        if (Label* label = name.get()) CatalogueText::Put(*label, "common.level", {GameLevelQuarn::BattleName(shared.level.curlevel + 1)});
    ShowPanel(GameVictory, won);
    ShowPanel(GameLose, !won);
    if (SceneObject* next = nextLevelButton.get()) next->SetActive(won && HasNextLevel());
    // ActivePanel reads the active flags, so the panels must be switched before this. Without an
    // animator no motion would end and clear the initial "init", and every press would be refused,
    // so it is cleared here.
    if (Animator* panel = ActivePanel()) panel->PlayState(kOpenState);
    else buttonName_.clear();
    // Written after the win and its stars are recorded, so that the save holds them.
    SaveGate::WriteUserData();
    world().clock().timeScale = 0;
    const std::string gold = std::to_string(shared.player.playerGoldNum);
    if (Label* label = coinNum.get()) label->SetText(gold);
    if (Label* label = coinNumwin.get()) label->SetText(gold);
    AdPacing::Instance().BattleFinished();
}

int GameOver::StarsFor(float healthLeft) {
    // Both limits are inclusive: 70 gives 3 stars, 69.5 gives 2, 30 gives 2 and 29 gives 1.
    return healthLeft >= kThreeStarHealth ? 3 : healthLeft >= kTwoStarHealth ? 2 : 1;
}

void GameOver::ShowStars(int earned) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (Sprite* star = stars[i].get()) star->color = static_cast<int>(i) < earned ? Color::White() : kUnearnedStar;
}

// Gives back the time stopped in OnFirstFrame, whichever way the screen goes.
void GameOver::OnRemove() {
    if (UIManager* manager = UIManager::UIManagerScript) manager->CloseBackGround();
    world().clock().timeScale = 1;
}

Animator* GameOver::ActivePanel() const {
    return AnimatorOf(GameVictory && GameVictory->activeFlag() ? GameVictory : GameLose);
}

bool GameOver::Acts(const std::string& name) {
    return name == ButtonName::Close || name == ButtonName::Return || name == ButtonName::Restart || name == ButtonName::NextLevel;
}

void GameOver::OnFrame() {
    if (UIManager::TakeBackKey(owner())) Press(ButtonName::Return);
}

void GameOver::ButtonMessage(SceneObject& obj) { Press(obj.name()); }

void GameOver::Press(const std::string& name) {
    // Only a name that acts is kept: any other would wait for nothing and shut the screen for good.
    if (!buttonName_.empty() || leaving_ || !Acts(name)) return;
    buttonName_ = name;
    // The name is stored before the motion plays because AnimateFinished reads it at the end. With
    // no animator, or when the state does not play, the press is carried out at once.
    if (Animator* panel = ActivePanel(); panel && panel->PlayState(kClickState)) return;
    AnimateFinished();
}

void GameOver::AnimateFinished() {
    // Clearing the name opens the screen for the next press. The end of the opening motion arrives
    // here with "init", which Acts rejects, so it only unlocks the buttons.
    std::string name = std::move(buttonName_);
    buttonName_.clear();
    if (Acts(name)) StartSequence(LeaveAfterInterstitial(std::move(name)));
}

// An interstitial never covers a result: it may come as the player leaves one, and the next screen
// waits till it has closed, so no battle starts behind it.
Sequence GameOver::LeaveAfterInterstitial(std::string name) {
    QuarnSdk::ShowAd("result");
    // The wait counts frames, since game time stands still here. The bridge is looked up again
    // each round, so the wait also ends if it goes away.
    while (AdBridge* bridge = AdBridge::Instance.get()) {
        if (!bridge->interstitialShowing()) break;
        co_await NextFrame{};
    }
    Leave(name);
}

void GameOver::Leave(const std::string& name) {
    if (name == ButtonName::Close || name == ButtonName::Return) BackMenu();
    else if (name == ButtonName::Restart) ContinueGame();
    else if (name == ButtonName::NextLevel) NextLevel();
}

bool GameOver::HasNextLevel() {
    const UIManager* manager = UIManager::UIManagerScript;
    // With curlevel 2 the next index is 3, which is level 2, sub-level 1. It needs both a ground
    // in the manager's list and a record in the tables.
    const int next = shared.level.curlevel + 1;
    if (!manager || next < 0 || next >= static_cast<int>(manager->levelground.size())) return false;
    return LevelConfig::Instance().getSubLevel(next / 3 + 1, next % 3 + 1) != nullptr;
}

void GameOver::ContinueGame() { PlaySubLevel(shared.level.curlevel); }

void GameOver::NextLevel() {
    // After a defeat the next sub-level may still be locked, and after the last one there is none.
    if (shared.game.gameState != GameState::GameWin || !HasNextLevel()) return;
    shared.level.curlevel += 1;
    PlaySubLevel(shared.level.curlevel);
}

void GameOver::PlaySubLevel(int i) {
    UIManager* manager = UIManager::UIManagerScript;
    if (leaving_ || !manager) return;
    // Set before anything is torn down, so a second call cannot load another battle.
    leaving_ = true;
    // Index 5 gives level 2, sub-level 3. The ids must be set before the record is fetched with
    // them.
    shared.level.current_level_id = i / 3 + 1;
    shared.level.current_sub_level_id = i % 3 + 1;
    shared.level.current_sub_level_info =
        LevelConfig::Instance().getSubLevel(shared.level.current_level_id, shared.level.current_sub_level_id);
    if (i >= 0 && i < static_cast<int>(manager->levelground.size())) {
        SceneObject* ground = world().MakeCopy(manager->levelground[static_cast<std::size_t>(i)]);
        if (manager->curLevelScene) world().Destroy(*manager->curLevelScene);
        if (ground) {
            ground->transform().SetLocalPosition(Vec3::Zero());
            ground->transform().SetLocalRotation(Quat::Identity());
            ground->transform().SetLocalScale(Vec3::One());
            manager->curLevelScene = Ref<SceneObject>(ground);
        }
    }
    world().Destroy(owner());
    manager->CloseGameScene();
    manager->ShowLoading();
}

void GameOver::BackMenu() {
    if (leaving_) return;
    // Set before the sequence's one-frame wait, so a second call during that frame starts nothing.
    leaving_ = true;
    StartSequence(ReturnGameLevelQuarn());
}

Sequence GameOver::ReturnGameLevelQuarn() {
    co_await NextFrame{};
    if (UIManager* manager = UIManager::UIManagerScript) {
        manager->CloseGameScene();
        manager->ShowBackGround();
        manager->ShowGameLevelQuarn();
    }
    world().Destroy(owner());
}

// Does not set leaving_, so the results stay usable after the shop.
void GameOver::Upgrade() {
    if (UIManager* manager = UIManager::UIManagerScript) manager->ShowGoldShop();
}

}  // namespace tw
