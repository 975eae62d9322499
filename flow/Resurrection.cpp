#include "flow/Resurrection.h"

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

void Resurrection::ButtonMessage(SceneObject& obj) {
    if (isClickButton_) return;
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
    UIManager* manager = UIManager::UIManagerScript;
    if (buttonName_ == "Continue" && shared.game.ResurrectionNum >= 1) {
        shared.game.ResurrectionNum -= 1;
        shared.props.shieldProp = 1;
        shared.player.playerState = PlayerManager::PlayerState::Resurrection;
        shared.game.gameState = GameState::run;
        shared.game.useSkill = true;
        world().clock().timeScale = 1;
        world().Destroy(owner());
    } else if (buttonName_ == "Continue" || buttonName_ == "Return") {
        // "Continue" with no revive left: the destroyed tank's way on is the defeat result.
        if (manager) manager->ShowGameOver();
        world().Destroy(owner());
    } else {
        // Any other name leaves the dialog open: the motion plays forward again.
        for (const Ref<Tween>& tween : tweenTrans)
            if (Tween* t = tween.get()) t->PlayToEnd();
    }
    isClickButton_ = false;
    buttonName_.clear();
}

}  // namespace tw
