#pragma once
// The tank's six upgradeable attributes: a level bought with gold and the
// value battle code uses, looked up in the upgrade table by attribute id.
//
//   id  level                 value
//   11  propsAdsorptionLevel  propsAdsorption  pickup attraction distance
//   12  moveSpeedLevel        moveSpeed        hull speed, units per second
//   13  turretSpeedLevel      turretSpeed      share of the remaining turn per second
//   14  armorLevel            armor            taken off every enemy hit
//   15  weaponsLevel          weapons          damage of one bullet
//   16  attackSpeedLevel      attackSpeed      seconds between two volleys

#include <cstdint>

namespace tw {

class PlayerAttribute {
public:
    // Once every level is here, each value becomes its upgrade's max_ratio.
    static constexpr std::int32_t kFullSetLevel = 15;

    std::int32_t propsAdsorptionLevel = 0;
    std::int32_t moveSpeedLevel = 0;
    std::int32_t turretSpeedLevel = 0;
    std::int32_t armorLevel = 0;
    std::int32_t weaponsLevel = 0;
    std::int32_t attackSpeedLevel = 0;
    float propsAdsorption = 0;
    float moveSpeed = 0;
    float turretSpeed = 0;
    float armor = 0;
    float weapons = 0;
    float attackSpeed = 0;

    // Any id outside 11-16 changes nothing.
    void setAttributeByPropId(std::int32_t prop_id, std::int32_t level, float attr_value);
    // -1 for an id outside 11-16.
    std::int32_t getAttributeLevelByPropId(std::int32_t prop_id) const;
    float getAttributeValueByPropId(std::int32_t prop_id) const;

    bool isAllReachMaxLevel(std::int32_t max_level) const;
    // The lowest level, but never above 15: it picks the tank's looks.
    std::int32_t minReachedLevel() const;
    // Values from the upgrade table for the current levels. A level without a
    // row in the table is a data fault: it is logged and the value kept.
    void RefreshAttributes();
};

}  // namespace tw
