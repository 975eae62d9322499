#pragma once
// How the autopilot spends its gold between battles, the policy the balance
// report states: upgrades first, the lowest level first and on a tie in the
// order weapons (15), fire rate (16), armour (14), speed (12), turret (13),
// attraction (11), as long as the gold covers the next level; then from the
// prop shop repair boxes while fewer than three are in stock, then a shield
// while none is, as long as the gold covers one.

#include <optional>
#include <string>

namespace tw {

class UserData;

class ShopPolicy {
public:
    static constexpr int kRepairBoxesWanted = 3;
    static constexpr int kShieldsWanted = 1;

    // How many of a prop (a MoneyPropConfig id) are in stock.
    static int Held(const UserData& user, int propId);
    // The upgrade-shop button to press next ("Button1" … "Button6"), if any.
    static std::optional<std::string> NextUpgrade(const UserData& user);
    // The prop-shop button to press next, a repair box or a shield, if any.
    static std::optional<std::string> NextProp(const UserData& user);
};

}  // namespace tw
