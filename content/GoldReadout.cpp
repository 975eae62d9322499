#include "content/GoldReadout.h"

#include <string>

#include "data/UserData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace tw {

void GoldReadout::Update() {
    const int gold = UserData::Instance().player_gold_num;
    if (gold == shown_) return;
    shown_ = gold;
    if (Label* label = gameObject().GetComponent<Label>()) label->SetText(std::to_string(gold));
}

}  // namespace tw
