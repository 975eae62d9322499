#pragma once
// The consumable props sold for gold in the prop shop, one per shop slot.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/SharedInstance.h"

namespace tw {

struct MoneyProp {
    std::int32_t item_id = 0;  // shop slot 1-6
    std::int32_t prop_id = 0;  // consumable id
    std::string name;
    std::string desc;
    std::int32_t num = 0;      // props added by one purchase
    float ratio = 0;           // effect multiplier while the prop is active
    std::int32_t cost = 0;
    std::string unit;
    int line = 0;              // where the entry stands in its file, for the data checker
};

class MoneyPropConfig : public SharedInstance<MoneyPropConfig> {
public:
    static constexpr const char* kFileName = "MoneyProps.xml";
    static constexpr std::int32_t FixBox = 11;
    static constexpr std::int32_t Speed = 12;
    static constexpr std::int32_t Shield = 14;
    static constexpr std::int32_t FirePower = 15;
    static constexpr std::int32_t kFirstItemId = 1;
    static constexpr std::int32_t kLastItemId = 6;

    std::map<std::int32_t, MoneyProp> money_prop_list;

    // Throws ConfigError.
    bool Load();

    // The first entry selling this consumable, or null.
    const MoneyProp* getMoneyPropByPropId(std::int32_t prop_id) const;
    const MoneyProp* getMoneyPropByPropName(std::string_view name) const;
    // The ratio of the entry with that name, or `whenMissing` when the table has none.
    float RatioByName(std::string_view name, float whenMissing) const;
    // "FirePower", "FixBox", "Shield", "Speed" (exact case); -1 for anything else.
    static std::int32_t StringToPropId(std::string_view name);
};

}  // namespace tw
