#pragma once
// The revive offer, once a battle when the tank is destroyed and a video may
// play: Continue watches a video, which gives a stored revive, and spends it to
// bring the tank back into the running battle with full armour, ten seconds of
// shield and the skill volley; No Thanks, or a video that cannot play or is
// closed unwatched, goes to the defeat results. A click plays the dialog's
// closing motion; its end carries the click out.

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
    void OnFrame() override;
    void ButtonMessage(SceneObject& obj) override;
    void PlayAnimate();
    void AnimateFinished();

    // The picture of the player's tank on the offer, e.g. "UI_Shop_Prop_Tank01_Resurrection".
    static std::string TankSpriteName(int tank);

private:
    bool StartVideo();
    void Revive();
    void Defeat();

    std::string buttonName_;
    bool watching_ = false;  // the revive video plays
    bool isClickButton_ = false;
};

}  // namespace tw
