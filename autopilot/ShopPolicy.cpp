/*
 * Picks the next shop button from the player's gold, upgrade levels and stock, without buying
 * anything itself. Each call names a single button or none, so a purchase has to show in UserData
 * before the next call, or the same answer comes back.
 */
#include "autopilot/ShopPolicy.h"

#include <algorithm>

#include "data/GoldPropConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/UserData.h"

namespace tw {

namespace {

constexpr int kUpgradeOrder[] = {15, 16, 14, 12, 13, 11};
constexpr int kMaxUpgradeLevel = 15;

// The prop-shop button selling `propId`, when the gold covers it.
std::optional<std::string> Offer(int propId, int gold) {
    // Takes the first matching entry in list order, not the cheapest.
    for (const auto& [itemId, item] : MoneyPropConfig::Instance().money_prop_list)
        if (item.prop_id == propId && item.cost <= gold && item.num > 0)
            return "Button" + std::to_string(itemId);
    return std::nullopt;
}

}  // namespace

int ShopPolicy::Held(const UserData& user, int propId) {
    int held = 0;
    for (const auto& prop : user.user_props_list)
        if (prop.prop_id == propId) held += prop.num;
    return held;
}

std::optional<std::string> ShopPolicy::NextUpgrade(const UserData& user) {
    const PlayerAttribute& a = user.player_attribute;
    int best = 0, bestLevel = kMaxUpgradeLevel;
    for (const int id : kUpgradeOrder) {
        const int level = a.getAttributeLevelByPropId(id);
        const auto& table = GoldPropConfig::Instance().gold_prop_list;
        const auto prop = table.find(id);
        // The strict comparison settles ties: a later id must have a lower level to replace the
        // best so far. With 15 at level 3 and both 16 and 14 at level 2, 16 wins.
        if (prop == table.end() || level >= std::min(prop->second.max_level, kMaxUpgradeLevel) || level >= bestLevel)
            continue;
        const PropLevel* next = GoldPropConfig::Instance().GetGoldPropByPropAndLevel(id, level + 1);
        // An upgrade the gold does not cover is passed over before it can become the best, so it
        // does not block an affordable one at a higher level.
        if (!next || next->cost > user.player_gold_num) continue;
        best = id;
        bestLevel = level;
    }
    if (!best) return std::nullopt;
    // Ids 11 to 16 map to Button1 to Button6.
    return "Button" + std::to_string(best - 10);
}

std::optional<std::string> ShopPolicy::NextProp(const UserData& user) {
    // When no repair box can be bought, the choice falls through to the shield.
    if (Held(user, MoneyPropConfig::FixBox) < kRepairBoxesWanted)
        if (auto button = Offer(MoneyPropConfig::FixBox, user.player_gold_num)) return button;
    if (Held(user, MoneyPropConfig::Shield) < kShieldsWanted)
        return Offer(MoneyPropConfig::Shield, user.player_gold_num);
    return std::nullopt;
}

}  // namespace tw
