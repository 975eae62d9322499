#pragma once
// The tank upgrades sold for gold: per attribute id (11-16), the price and the
// attribute value of every level.

#include <cstdint>
#include <map>
#include <string>

#include "data/SharedInstance.h"

namespace tw {

struct PropLevel {
    std::int32_t level = 0;
    std::int32_t cost = 0;
    float ratio = 0;  // attribute value at this level
    int line = 0;     // where the entry stands in its file, for the data checker
};

struct GoldProp {
    std::int32_t prop_id = 0;
    std::string name;
    std::int32_t max_level = 0;
    float max_ratio = 0;  // the value once every attribute is at level 15
    std::string unit;
    std::map<std::int32_t, PropLevel> prop_levels;
    int line = 0;
};

class GoldPropConfig : public SharedInstance<GoldPropConfig> {
public:
    static constexpr const char* kFileName = "GoldProps.xml";
    static constexpr std::int32_t kFirstAttributeId = 11;
    static constexpr std::int32_t kLastAttributeId = 16;

    std::map<std::int32_t, GoldProp> gold_prop_list;

    // Throws ConfigError.
    bool Load();

    const PropLevel* GetGoldPropByPropAndLevel(std::int32_t prop_id, std::int32_t level) const;
};

}  // namespace tw
