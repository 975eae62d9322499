#include "flow/Resurrection.h"

#include "bridges/AdBridge.h"
#include "flow/ButtonName.h"
#include "flow/UIManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Tween.h"
#include "player/PlayerManager.h"
#include "shared/SharedState.h"

namespace tw {

std::string Resurrection::TankSpriteName(int tank) {
    return "UI_Shop_Prop_Tank0" + std::to_string(tank + 1) + "_Resurrection";
}

void Resurrection::OnFirstFrame() {
    if (Sprite* icon = ResurrectionIco.get()) icon->spriteName = TankSpriteName(shared.player.currentTank);
    if (Label* label = ResurrectionNum.get()) label->SetText("X " + std::to_string(shared.game.ResurrectionNum));
}

// While the revive video plays: a watched one brings the tank back, one closed without its reward is the defeat.
void Resurrection::OnFrame() {
    if (!watching_) return;
    if (shared.game.ResurrectionNum >= 1) Revive();
    else if (const AdBridge* bridge = AdBridge::Instance.get(); !bridge || !bridge->videoShowing()) Defeat();
}

bool Resurrection::StartVideo() {
    if (!UIManager::ReviveVideoMayPlay()) return false;
    AdBridge& bridge = *AdBridge::Instance.get();
    bridge.showRewardVideo(AdBridge::VideoReward::Revive);
    return bridge.videoShowing() || shared.game.ResurrectionNum >= 1;
}

void Resurrection::Revive() {
    watching_ = false;
    shared.game.ResurrectionNum -= 1;
    shared.props.shieldProp = 1;
    shared.player.playerState = PlayerManager::PlayerState::Resurrection;
    shared.game.gameState = GameState::run;
    shared.game.useSkill = true;
    world().clock().timeScale = 1;
    world().Destroy(owner());
}

void Resurrection::Defeat() {
    watching_ = false;
    if (UIManager* manager = UIManager::UIManagerScript) manager->ShowDefeat();
    world().Destroy(owner());
}

void Resurrection::ButtonMessage(SceneObject& obj) {
    if (isClickButton_ || watching_) return;
    buttonName_ = obj.name();
    PlayAnimate();
}

void Resurrection::PlayAnimate() {
    isClickButton_ = true;
    bool playing = false;
    for (const Ref<Tween>& tween : tweenTrans) {
        if (Tween* t = tween.get()) {
            t->PlayToStart();
            playing = true;
        }
    }
    if (!playing) AnimateFinished();
}

void Resurrection::AnimateFinished() {
    // The opening motion ends here too; only a closing one carries a click out.
    if (!isClickButton_) return;
    if (buttonName_ == ButtonName::Continue && shared.game.ResurrectionNum >= 1) {
        Revive();
    } else if (buttonName_ == ButtonName::Continue && StartVideo()) {
        watching_ = true;
    } else if (buttonName_ == ButtonName::Continue || buttonName_ == ButtonName::Return) {
        // No revive and no video to earn one: the destroyed tank's way on is the defeat result.
        Defeat();
    } else {
        // Any other name leaves the dialog open: the motion plays forward again.
        for (const Ref<Tween>& tween : tweenTrans)
            if (Tween* t = tween.get()) t->PlayToEnd();
    }
    isClickButton_ = false;
    buttonName_.clear();
}

}  // namespace tw
