/*
 * Turns `type` into an index into tipLabel and activates that label on the first frame; an unknown
 * type or an empty slot activates nothing.
 */
#include "flow/UnlockTip.h"

namespace tw {

int UnlockTip::LabelOfType(const std::string& type) {
    static constexpr const char* kTypes[] = {"UnlockTank", "GetGold", "LackGold0", "LackGold1"};
    for (int i = 0; i < 4; ++i)
        if (type == kTypes[i]) return i;
    return -1;
}

void UnlockTip::OnFirstFrame() {
    const int shown = LabelOfType(type);
    if (shown >= 0 && tipLabel[static_cast<std::size_t>(shown)]) tipLabel[static_cast<std::size_t>(shown)]->SetActive(true);
}

}  // namespace tw
