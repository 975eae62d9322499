/*
 * Settles the dialog's form once, on its first frame: with a rewarded video ready the layout stays
 * as built, otherwise it shrinks to a message and one button. Both buttons' handlers destroy the
 * dialog.
 */
#include "flow/NotEnoughtCoin.h"

#include "bridges/AdBridge.h"
#include "layout/CatalogueText.h"
#include "platform/scene/World.h"

namespace tw {

void NotEnoughtCoin::OnFirstFrame() {
    const AdBridge* bridge = AdBridge::Instance.get();
    // A missing bridge counts as no video.
    if (bridge && bridge->service().IsRewardedVideoReady()) return;
    if (Label* label = offer.get()) CatalogueText::Put(*label, kNoOffer);
    if (SceneObject* reward = rewardButton.get()) reward->SetActive(false);
    if (SceneObject* close = closeButton.get()) {
        Vec3 at = close->transform().localPosition();
        // Only x changes: the lone button moves to the middle at its old height.
        close->transform().SetLocalPosition({0, at.y, at.z});
        if (SceneObject* caption = close->FindChild("caption"))
            if (Label* text = caption->FindComponent<Label>()) CatalogueText::Put(*text, "coin.ok");
    }
}

void NotEnoughtCoin::Close() { world().Destroy(owner()); }

void NotEnoughtCoin::RewardCoin() {
    if (AdBridge* bridge = AdBridge::Instance.get()) bridge->showRewardVideo();
    world().Destroy(owner());
}

}  // namespace tw
