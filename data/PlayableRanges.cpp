/*
 * Tests numbers against a range, moves them into it and words the range for messages. The table
 * pass applies this in place and without logging to what is already loaded, so it has to run after
 * the loads, and loading a table again brings back its raw numbers.
 */
#include "data/PlayableRanges.h"

#include <algorithm>
#include <cmath>

#include "data/GoldPropConfig.h"
#include "data/LevelConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/NpcPropConfig.h"
#include "data/NumberText.h"

namespace tw {

namespace {

// A whole end reads as it is ("2147483647", not "2.1474836e+09"), any other as the float a table holds.
std::string EndText(double end) {
    if (end == std::floor(end)) return std::to_string(static_cast<long long>(end));
    return NumberText::FormatFloat(static_cast<float>(end));
}

}  // namespace

bool PlayableRange::Holds(double value) const {
    return std::isfinite(value) && value <= high && (aboveLow ? value > low : value >= low);
}

float PlayableRange::Clamp(float value) const {
    if (Holds(value)) return value;
    // NaN has to leave before std::clamp, whose comparisons would all be false and let it through.
    // kDamage turns it into 0, while kBlood, which excludes its low end, gives 1000000.
    if (std::isnan(value)) return static_cast<float>(aboveLow ? high : low);
    // The open low end is taken to the smallest step above it that still plays.
    const double bottom = aboveLow ? std::min(high, low + 0.001) : low;
    // std::clamp requires bottom not to exceed high, which the min above keeps true even for a
    // very narrow range. With kBlood, -5 and 0 become 0.001, and infinity becomes 1000000.
    return static_cast<float>(std::clamp<double>(value, bottom, high));
}

std::int32_t PlayableRange::Clamp(std::int32_t value) const {
    // For whole numbers the next value above an excluded low end is one higher, so above 0 starts
    // at 1. A double holds every 32-bit integer exactly, so nothing is rounded on the way.
    const double bottom = aboveLow ? low + 1 : low;
    return static_cast<std::int32_t>(std::clamp<double>(value, bottom, high));
}

std::string PlayableRange::Describe() const {
    const std::string top = EndText(high);
    if (aboveLow) return "above " + EndText(low) + " and at most " + top;
    return "between " + EndText(low) + " and " + top;
}

void PlayableRanges::Clamp(LevelConfig& levels, NpcPropConfig& drops, GoldPropConfig& upgrades, MoneyPropConfig& shop) {
    for (auto& [levelId, level] : levels.levels) {
        level.wave_interval = kWaveInterval.Clamp(level.wave_interval);
        for (auto& [subId, sub] : level.sub_levels) {
            sub.wave_num = kWaveNum.Clamp(sub.wave_num);
            sub.npc_num = kNpcNum.Clamp(sub.npc_num);
            sub.wave_interval = kWaveInterval.Clamp(sub.wave_interval);
            for (auto& [kind, npc] : sub.npcs) {
                npc.blood = kBlood.Clamp(npc.blood);
                npc.damage = kDamage.Clamp(npc.damage);
                npc.num = kNum.Clamp(npc.num);
            }
        }
    }
    for (auto& [npcId, entry] : drops.npc_prop_list)
        for (Prop& prop : entry.prop_list) prop.num = kDropNum.Clamp(prop.num);
    for (auto& [propId, prop] : upgrades.gold_prop_list) {
        prop.max_ratio = kUpgradeRatio.Clamp(prop.max_ratio);
        for (auto& [level, row] : prop.prop_levels) row.ratio = kUpgradeRatio.Clamp(row.ratio);
    }
    for (auto& [itemId, prop] : shop.money_prop_list) {
        prop.num = kShopNum.Clamp(prop.num);
        prop.ratio = kShopRatio.Clamp(prop.ratio);
    }
}

}  // namespace tw
