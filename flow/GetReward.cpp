/*
 * Copies the reward template under the manager's PopUI, fills in whichever parts the copy has, and
 * returns its component; Close destroys the dialog again.
 */
#include "flow/GetReward.h"

#include <string>

#include "flow/UIManager.h"
#include "layout/CatalogueText.h"
#include "platform/scene/World.h"

namespace tw {

GetReward* GetReward::Open(int amount, const std::string& sprite, std::string detailKey,
                           std::vector<std::string> values) {
    UIManager* manager = UIManager::UIManagerScript;
    SceneObject* dialog = manager ? UIManager::AddChild(manager->PopUI.get(), manager->GetRewardTemplate) : nullptr;
    GetReward* reward = dialog ? dialog->FindComponent<GetReward>() : nullptr;
    // Null tells the caller that no dialog could be filled in, for example because no UIManager
    // exists yet.
    if (!reward) return nullptr;
    // An amount of 50 reads "+50".
    if (Label* label = reward->amount.get()) {
        std::string text = "+";
        text += std::to_string(amount);
        label->SetText(text);
    }
    if (Label* label = reward->detail.get()) CatalogueText::Put(*label, std::move(detailKey), std::move(values));
    if (Sprite* picture = reward->icon.get()) picture->spriteName = sprite;
    return reward;
}

void GetReward::Close() { world().Destroy(owner()); }

}  // namespace tw
