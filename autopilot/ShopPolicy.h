#pragma once
// How the autopilot spends its gold between battles, the policy the balance
// report states: upgrades first, the lowest level first and on a tie in the
// order weapons (15), fire rate (16), armour (14), speed (12), turret (13),
// attraction (11), as long as the gold covers the next level; then repair
// boxes from the prop shop while fewer than three are in stock and the gold
// covers one.

#include <optional>
#include <string>

namespace tw {

class UserData;

class ShopPolicy {
public:
    static constexpr int kRepairBoxesWanted = 3;

    // The upgrade-shop button to press next ("Button1" … "Button6"), if any.
    static std::optional<std::string> NextUpgrade(const UserData& user);
    // The prop-shop button that buys a repair box, when one should be bought.
    static std::optional<std::string> NextProp(const UserData& user);
};

}  // namespace tw
