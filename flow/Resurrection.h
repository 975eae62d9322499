#pragma once
// The revive offer: spends a stored revive to bring the destroyed tank back
// into the running battle, with ten seconds of shield and the skill volley.
// A click plays the dialog's closing motion; its end carries the click out.
// Nothing in the game opens it yet.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ButtonMessageHandler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace tw {

class Tween;

class Resurrection : public Component, public ButtonMessageHandler {
public:
    std::vector<Ref<Tween>> tweenTrans;  // the opening motion; played back, the closing one
    Ref<Label> ResurrectionNum;
    Ref<Sprite> ResurrectionIco;

    void OnFirstFrame() override;
    void ButtonMessage(SceneObject& obj) override;
    void PlayAnimate();
    void AnimateFinished();

    // The picture of the player's tank on the offer, e.g. "UI_Shop_Prop_Tank01_Resurrection".
    static std::string TankSpriteName(int tank);

private:
    std::string buttonName_;
    bool isClickButton_ = false;
};

}  // namespace tw
