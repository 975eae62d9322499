#pragma once
// The dialog that says the player lacks gold. While a rewarded video may
// play it offers one for gold; otherwise it only says so, with one button.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace tw {

class NotEnoughtCoin : public Component {
public:
    static constexpr const char* kNoOffer = "coin.no_offer";  // the catalogue's key of the line shown without a video

    Ref<Label> offer;
    Ref<SceneObject> rewardButton, closeButton;

    void OnFirstFrame() override;
    void Close();
    void RewardCoin();
};

}  // namespace tw
