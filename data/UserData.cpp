/*
 * Keeps the player's record: gold, the furthest level passed, the best stars per sub-level and the
 * stock of props. Stars sit in nested optional lists, which RecordStars creates on demand and
 * StarsOf only reads. Props are found by id, and the pointers handed out lead into the stored
 * list, so writing through them changes the record.
 */
#include "data/UserData.h"

#include <algorithm>
#include <limits>

namespace tw {

void UserData::AddGold(std::int32_t gold) {
    using Limits = std::numeric_limits<std::int32_t>;
    // 64 bits hold any sum of two 32-bit numbers, so it can be clamped afterwards: 2,147,483,000
    // plus 1,000 ends at 2,147,483,647.
    const std::int64_t sum = std::int64_t{player_gold_num} + gold;
    player_gold_num = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

void UserData::setPassedUserLevelAndSubLevelId(std::int32_t passed_level_id, std::int32_t passed_sub_level_id) {
    // A higher level wins whatever its sub-level: after level 3 sub-level 9, passing 4 and 1 moves
    // on, and 3 and 10 then changes nothing.
    if (passed_level_id > max_passed_level_id) {
        max_passed_level_id = passed_level_id;
        max_passed_sub_level_id = passed_sub_level_id;
    } else if (passed_level_id == max_passed_level_id && passed_sub_level_id > max_passed_sub_level_id) {
        max_passed_sub_level_id = passed_sub_level_id;
    }
}

void UserData::RecordStars(std::int32_t level_id, std::int32_t sub_level_id, std::int32_t stars) {
    auto& levels = user_levels_info.passed_levels;
    if (!levels) levels.emplace();
    auto level = std::find_if(levels->begin(), levels->end(), [&](const UserLevelInfo& l) { return l.level_id == level_id; });
    if (level == levels->end()) level = levels->insert(levels->end(), UserLevelInfo{level_id, std::nullopt});
    auto& subs = level->passed_sub_levels;
    if (!subs) subs.emplace();
    auto sub = std::find_if(subs->begin(), subs->end(), [&](const UserSubLevelInfo& s) { return s.sub_level_id == sub_level_id; });
    if (sub == subs->end()) sub = subs->insert(subs->end(), UserSubLevelInfo{level_id, sub_level_id, std::nullopt, 0});
    // A new entry starts at 0, so this line serves both cases; 3 stars followed by 1 stay 3.
    sub->stars = std::max(sub->stars, stars);
}

std::int32_t UserData::StarsOf(std::int32_t level_id, std::int32_t sub_level_id) const {
    const auto& levels = user_levels_info.passed_levels;
    if (!levels) return 0;
    for (const UserLevelInfo& level : *levels) {
        if (level.level_id != level_id || !level.passed_sub_levels) continue;
        for (const UserSubLevelInfo& sub : *level.passed_sub_levels)
            if (sub.sub_level_id == sub_level_id) return sub.stars;
    }
    return 0;
}

UserProp& UserData::AddUserProp(std::int32_t prop_id, std::int32_t num, float ratio) {
    if (UserProp* held = GetUserProp(prop_id)) {
        const std::int64_t sum = std::int64_t{held->num} + num;
        // The upper bound is never below the current stock: with a cap of 99, 98 plus 5 gives 99,
        // while a held 120 stays 120 instead of being cut.
        held->num = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::max(kMostProps, held->num)));
        // A ratio of 0 keeps the one already held.
        if (ratio != 0) held->ratio = ratio;
        return *held;
    }
    return user_props_list.emplace_back(UserProp{prop_id, std::min(num, kMostProps), ratio});
}

// Takes the full amount or nothing: 3 from a stock of 2 returns null and changes nothing. An entry
// that reaches 0 stays in the list with its ratio.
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
