/*
 * Polls the player's gold every frame and rewrites the label only on a change; starting from -1
 * makes 0 show too.
 */
#include "content/GoldReadout.h"

#include <string>

#include "data/UserData.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace tw {

void GoldReadout::OnFrame() {
    const int gold = UserData::Instance().player_gold_num;
    if (gold == shown_) return;
    shown_ = gold;
    if (Label* label = owner().FindComponent<Label>()) label->SetText(std::to_string(gold));
}

}  // namespace tw
