#include "data/UserData.h"

#include <algorithm>
#include <limits>

namespace tw {

void UserData::AddGold(std::int32_t gold) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t sum = std::int64_t{player_gold_num} + gold;
    player_gold_num = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

void UserData::setPassedUserLevelAndSubLevelId(std::int32_t passed_level_id, std::int32_t passed_sub_level_id) {
    if (passed_level_id > max_passed_level_id) {
        max_passed_level_id = passed_level_id;
        max_passed_sub_level_id = passed_sub_level_id;
    } else if (passed_level_id == max_passed_level_id && passed_sub_level_id > max_passed_sub_level_id) {
        max_passed_sub_level_id = passed_sub_level_id;
    }
}

UserProp& UserData::AddUserProp(std::int32_t prop_id, std::int32_t num, float ratio) {
    if (UserProp* held = GetUserProp(prop_id)) {
        const std::int64_t sum = std::int64_t{held->num} + num;
        held->num = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::max(kMostProps, held->num)));
        if (ratio != 0) held->ratio = ratio;
        return *held;
    }
    return user_props_list.emplace_back(UserProp{prop_id, std::min(num, kMostProps), ratio});
}

UserProp* UserData::SubUserProp(std::int32_t prop_id, std::int32_t num) {
    for (UserProp& prop : user_props_list) {
        if (prop.prop_id == prop_id && prop.num >= num) {
            prop.num -= num;
            return &prop;
        }
    }
    return nullptr;
}

UserProp* UserData::GetUserProp(std::int32_t prop_id) {
    for (UserProp& prop : user_props_list)
        if (prop.prop_id == prop_id) return &prop;
    return nullptr;
}

}  // namespace tw
