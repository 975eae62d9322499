/*
 * Maps attribute ids to the record's level and value fields and fills the values from the upgrade
 * table. Access by id goes through LevelField and ValueField, with IsAttributeId asked first.
 * RefreshAttributes derives values from levels, so it has to run after a level field is written
 * directly.
 */
#include "data/PlayerAttribute.h"

#include <algorithm>
#include <string>

#include "data/GoldPropConfig.h"
#include "platform/core/Log.h"

namespace tw {

namespace {

// Must accept no id that the two switches below lack: callers dereference their result without a
// null check.
bool IsAttributeId(std::int32_t prop_id) {
    return prop_id >= GoldPropConfig::kFirstAttributeId && prop_id <= GoldPropConfig::kLastAttributeId;
}

// One switch serves the const and the mutable record.
template <class Record>
auto LevelField(Record& record, std::int32_t prop_id) -> decltype(&record.armorLevel) {
    switch (prop_id) {
        case 11: return &record.propsAdsorptionLevel;
        case 12: return &record.moveSpeedLevel;
        case 13: return &record.turretSpeedLevel;
        case 14: return &record.armorLevel;
        case 15: return &record.weaponsLevel;
        case 16: return &record.attackSpeedLevel;
        default: return nullptr;
    }
}

// The return type follows the record: a const record gives a pointer to const, a mutable one a
// pointer that can be written through.
template <class Record>
auto ValueField(Record& record, std::int32_t prop_id) -> decltype(&record.armor) {
    switch (prop_id) {
        case 11: return &record.propsAdsorption;
        case 12: return &record.moveSpeed;
        case 13: return &record.turretSpeed;
        case 14: return &record.armor;
        case 15: return &record.weapons;
        case 16: return &record.attackSpeed;
        default: return nullptr;
    }
}

}  // namespace

void PlayerAttribute::setAttributeByPropId(std::int32_t prop_id, std::int32_t level, float attr_value) {
    if (!IsAttributeId(prop_id)) return;
    *LevelField(*this, prop_id) = level;
    *ValueField(*this, prop_id) = attr_value;
}

std::int32_t PlayerAttribute::getAttributeLevelByPropId(std::int32_t prop_id) const {
    return IsAttributeId(prop_id) ? *LevelField(*this, prop_id) : -1;
}

float PlayerAttribute::getAttributeValueByPropId(std::int32_t prop_id) const {
    return IsAttributeId(prop_id) ? *ValueField(*this, prop_id) : -1.f;
}

bool PlayerAttribute::isAllReachMaxLevel(std::int32_t max_level) const {
    // One level short is enough to fail: with max_level 15, five levels at 15 and one at 14 give
    // false.
    for (std::int32_t id = GoldPropConfig::kFirstAttributeId; id <= GoldPropConfig::kLastAttributeId; ++id)
        if (getAttributeLevelByPropId(id) < max_level) return false;
    return true;
}

std::int32_t PlayerAttribute::minReachedLevel() const {
    // Starting at the cap keeps the result at 15 or below, even when all levels are higher.
    std::int32_t lowest = kFullSetLevel;
    for (std::int32_t id = GoldPropConfig::kFirstAttributeId; id <= GoldPropConfig::kLastAttributeId; ++id)
        lowest = std::min(lowest, getAttributeLevelByPropId(id));
    return lowest;
}

void PlayerAttribute::RefreshAttributes() {
    const GoldPropConfig& table = GoldPropConfig::Instance();
    // Decided once for the whole set: a single attribute at 14 puts all of them on their own level
    // rows.
    const bool fullSet = isAllReachMaxLevel(kFullSetLevel);
    for (const auto& [id, prop] : table.gold_prop_list) {
        if (!IsAttributeId(id)) continue;
        if (fullSet) {
            // This writes the level too, so one above 15 comes back to 15.
            setAttributeByPropId(id, kFullSetLevel, prop.max_ratio);
            continue;
        }
        const std::int32_t level = getAttributeLevelByPropId(id);
        // Only the value changes here. An attribute with no entry in gold_prop_list is not visited
        // and keeps its value without a log line.
        if (const PropLevel* row = table.GetGoldPropByPropAndLevel(id, level))
            *ValueField(*this, id) = row->ratio;
        else
            Log::Error("upgrade " + std::to_string(id) + " has no row for level " + std::to_string(level) +
                       "; its value stays " + std::to_string(getAttributeValueByPropId(id)));
    }
}

}  // namespace tw
