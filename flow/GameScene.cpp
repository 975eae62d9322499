/*
 * Keeps the battle display in step with the shared state and turns its buttons into prop use,
 * shops and pause. The first frame hides the panels, units and prop buttons and schedules the
 * start message, which sets the state to run. While the battle runs, each frame refreshes the
 * display and counts down the shared prop timers; in any other state only the purse and prop
 * counts follow, so the timers hold still. Counts and the wave text are compared with the values
 * last shown, so a label is rewritten only on a change.
 */
#include "flow/GameScene.h"

#include <string>

#include "data/GameData.h"
#include "data/LevelConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/UserData.h"
#include "flow/ButtonName.h"
#include "flow/GamePause.h"
#include "flow/UIManager.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "shared/Message.h"
#include "shared/SaveGate.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

constexpr const char* kWaveTipClip = "TipWave";

void Show(const Ref<SceneObject>& ref, bool shown) {
    if (SceneObject* item = ref.get()) item->SetActive(shown);
}

}  // namespace

// The order is a contract with PropObj and PropSlider: index i means the same prop in all three,
// so reorder them together. Pointers let ShowPropIcon count the shared timers down in place.
std::array<float*, GameScene::kPropTimers> GameScene::PropTimers() {
    return {&shared.props.firePowerProp, &shared.props.magnetProp, &shared.props.shieldProp, &shared.props.speedProp};
}

// Ids 1 to 5 give indexes 0 to 4, and ids from 101 continue at 5: 101 gives 5, 102 gives 6. Ids 6
// to 100 have no label and give -1, which the callers skip.
int GameScene::NpcIdToUnitsLabelIdx(int npc_id) {
    if (npc_id <= 5) return npc_id - 1;
    if (npc_id <= 100) return -1;
    return npc_id - 96;
}

void GameScene::OnFirstFrame() {
    ShowHud();
    Show(TipWavePanel, false);
    CloseUnits();
    ClosePropButton();
    for (const Ref<SceneObject>& timer : PropObj) Show(timer, false);
    CallLater(Message::StartGame, kStartDelay);
}

void GameScene::OnFrame() {
    if (shared.game.gameState == GameState::run) {
        // ShowWaveTip clears the flag, so one request shows the tip and the units once.
        // ChangeUnitsNum must follow ShowUnits: it replaces the configured numbers with those
        // still left in the same frame.
        if (shared.game.isShowWaveTip) {
            ShowWaveTip();
            ShowUnits();
        }
        ChangeUnitsNum();
        ShowPropIcon();
        ShowPropButton();
        ShowHud();
    } else {
        // A shop over the battle or the results: the purse and the prop counts
        // behind them follow every purchase at once.
        ShowStock();
    }
    if (UIManager::TakeBackKey(owner())) Close();
}

void GameScene::OnMessage(std::string_view name, float) {
    if (name == Message::StartGame) StartGame();
}

void GameScene::StartGame() {
    shared.game.gameState = GameState::run;
    Show(PromptPanel, false);
}

// The caller keeps shown between calls. It has to start at a value no real count takes, such as
// -1, or a first value equal to it would never be written.
void GameScene::ShowNumber(Label* label, int& shown, int value, const char* prefix) {
    if (!label || shown == value) return;
    shown = value;
    label->SetText(prefix + std::to_string(value));
}

void GameScene::ShowPurse() {
    if (!sceneLabel.empty()) ShowNumber(sceneLabel[0].get(), goldShown_, UserData::Instance().player_gold_num);
}

void GameScene::ShowHud() {
    ShowPurse();
    if (sceneLabel.size() > 1) {
        const SubLevelInfo* level = shared.level.current_sub_level_info;
        const int waves = level ? level->wave_num : 0;
        // Either number can change alone, so both are remembered. Without a sub-level record the
        // total reads 0.
        if (Label* label = sceneLabel[1].get(); label && (waveShown_ != shared.enemies.currentWaveNum || wavesShown_ != waves)) {
            waveShown_ = shared.enemies.currentWaveNum;
            wavesShown_ = waves;
            label->SetText(std::to_string(waveShown_) + "/" + std::to_string(waves));
        }
    }
    // A maximum of 0 shows a full bar instead of dividing by zero; 45 of 60 health fills 0.75.
    if (Image* bar = BloodBar.get())
        bar->SetFillFraction(shared.player.playerMaxHP == 0 ? 1.f : shared.player.playerHP / shared.player.playerMaxHP);
}

void GameScene::ShowWaveTip() {
    shared.game.isShowWaveTip = false;
    Show(TipWavePanel, true);
    if (ClipPlayer* clip = tipWaveClip.get()) clip->Play(kWaveTipClip);
}

void GameScene::SetUnitText(int index, int count) {
    if (index < 0 || index >= static_cast<int>(unitsLabel.size())) return;
    // New entries start at -1 so that a first count of 0 is still written.
    if (unitsShown_.size() < unitsLabel.size()) unitsShown_.resize(unitsLabel.size(), -1);
    ShowNumber(unitsLabel[static_cast<std::size_t>(index)].get(), unitsShown_[static_cast<std::size_t>(index)], count, "x");
}

// Reveals only the kinds listed for this sub-level; the others stay hidden since CloseUnits.
void GameScene::ShowUnits() {
    const SubLevelInfo* level = shared.level.current_sub_level_info;
    if (!level) return;
    for (const auto& [npc_id, info] : level->npcs) {
        const int k = NpcIdToUnitsLabelIdx(npc_id);
        if (k < 0 || k >= static_cast<int>(unitWidget.size())) continue;
        SetUnitText(k, info.num);
        Show(unitWidget[static_cast<std::size_t>(k)], true);
    }
}

void GameScene::ChangeUnitsNum() {
    for (const auto& [kind, count] : shared.enemies.leftNpcNum) SetUnitText(NpcIdToUnitsLabelIdx(kind), count);
}

void GameScene::CloseUnits() {
    for (const Ref<SceneObject>& unit : unitWidget) Show(unit, false);
}

void GameScene::ShowPropIcon() {
    // A timer is also its slider's fill: it starts at 1 and stands at half when 0.5 is left. The
    // last step may take it below 0, and the next frame then hides the icon.
    const float step = kPropRunDown * world().clock().frameTime;
    const auto timers = PropTimers();
    for (int i = 0; i < kPropTimers; ++i) {
        float& timer = *timers[static_cast<std::size_t>(i)];
        const bool running = timer > 0;
        Show(PropObj[static_cast<std::size_t>(i)], running);
        if (!running) continue;
        timer -= step;
        if (Image* slider = PropSlider[static_cast<std::size_t>(i)].get()) slider->SetFillFraction(timer);
    }
}

void GameScene::ShowPropButton() {
    for (const Ref<Label>& label : propButton_lable)
        if (Label* l = label.get())
            if (SceneObject* button = PropButtonOf(*l)) button->SetActive(true);
    ShowPropCounts();
}

void GameScene::ShowPropCounts() {
    if (propsShown_.size() < propButton_lable.size()) propsShown_.resize(propButton_lable.size(), -1);
    UserData& user = UserData::Instance();
    for (std::size_t i = 0; i < propButton_lable.size(); ++i) {
        Label* label = propButton_lable[i].get();
        if (!label) continue;
        // The name of the label's own object selects the prop, so renaming that object breaks the
        // count. A prop without a record counts as 0.
        const UserProp* prop = user.GetUserProp(MoneyPropConfig::StringToPropId(label->owner().name()));
        const int count = prop ? prop->num : 0;
        SceneObject* button = PropButtonOf(*label);
        // A button with none in stock looks greyed; its tap opens the prop shop.
        if (Button* face = button ? button->FindComponent<Button>() : nullptr) face->ShowDimmed(count <= 0);
        ShowNumber(label, propsShown_[i], count);
    }
}

void GameScene::ShowStock() {
    ShowPurse();
    ShowPropCounts();
}

// The count label sits in a badge and the badge in the button, so the button is two parents up.
// Null means that nesting is not there.
SceneObject* GameScene::PropButtonOf(const Label& count) {
    SceneObject* badge = count.owner().parent();
    return badge ? badge->parent() : nullptr;
}

void GameScene::ClosePropButton() {
    for (const Ref<Label>& label : propButton_lable)
        if (Label* l = label.get())
            if (SceneObject* button = PropButtonOf(*l)) button->SetActive(false);
}

void GameScene::UseProp(std::string_view name) {
    // A prop acts on a running battle only: not on a destroyed tank, nor behind a pause or the results.
    if (shared.game.gameState != GameState::run || !shared.player.LiveTank()) return;
    UserData& user = UserData::Instance();
    const std::int32_t id = MoneyPropConfig::StringToPropId(name);
    const UserProp* prop = user.GetUserProp(id);
    // With none in stock the tap leads to the shop and nothing is spent.
    if (!prop || prop->num <= 0) {
        MoneyShop();
        return;
    }
    // At full health the box is kept, so this test must come before the stock is reduced.
    if (name == "FixBox" && shared.player.playerHP >= shared.player.playerMaxHP) return;
    user.SubUserProp(id, 1);
    // The timed props are set to 1, not added to: a Shield used with 0.4 left runs from 1 again,
    // not from 1.4.
    if (name == "FixBox") shared.player.AddHP(kFixBoxHealth);
    else if (name == "FirePower") shared.props.firePowerProp = 1;
    else if (name == "Shield") shared.props.shieldProp = 1;
    else if (name == "Speed") shared.props.speedProp = 1;
    // Saved at once, so the spent prop stays spent after a restart.
    SaveGate::WriteUserData();
}

void GameScene::Pause() {
    UIManager* manager = UIManager::UIManagerScript;
    if (!manager || !shared.player.LiveTank()) return;
    manager->ShowGamePause();
    manager->ShowBackGround();
}

void GameScene::GoldShop() {
    UIManager* manager = UIManager::UIManagerScript;
    if (!manager || !shared.player.LiveTank()) return;
    manager->ShowBackGround();
    manager->ShowGoldShop();
}

void GameScene::MoneyShop() {
    UIManager* manager = UIManager::UIManagerScript;
    if (!manager || !shared.player.LiveTank()) return;
    manager->ShowBackGround();
    manager->ShowMoneyShop();
}

void GameScene::ButtonMessage(SceneObject& obj) {
    if (!shared.player.LiveTank()) return;
    const std::string& name = obj.name();
    if (name == "FixBox" || name == "FirePower" || name == "Shield" || name == "Speed") UseProp(name);
    else if (name == ButtonName::Pause) Pause();
    else if (name == ButtonName::GoldShop) GoldShop();
    else if (name == ButtonName::MoneyShop) MoneyShop();
}

void GameScene::Close() {
    // The back key only ever opens the pause from a running battle, and not while a pause screen
    // still exists, so pauses do not stack.
    if (shared.game.gameState == GameState::run && !GamePause::IsGamePausePop) Pause();
}

}  // namespace tw
