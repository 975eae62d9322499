#pragma once
// The player's progress: gold, props in stock, the highest passed sub-level,
// the tank's upgrades and the volumes. Field order is the save file's element
// order. Lists that a new record does not have are empty optionals: they are
// left out of the file, while an empty list is written as an empty element.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/SharedInstance.h"
#include "data/PlayerAttribute.h"

namespace tw {

struct UserItemInfo {
    std::int32_t item_id = 0;
    std::int32_t num = 0;
};

struct UserNpcInfo {
    std::int32_t npc_id = 0;
    std::int32_t npc_num = 0;
};

struct UserSubLevelInfo {
    std::int32_t level_id = 0;
    std::int32_t sub_level_id = 0;
    std::optional<std::vector<UserNpcInfo>> killed_npcs;
    std::int32_t stars = 0;
};

struct UserLevelInfo {
    std::int32_t level_id = 0;
    std::optional<std::vector<UserSubLevelInfo>> passed_sub_levels;
};

struct UserLevelsInfo {
    std::optional<std::vector<UserLevelInfo>> passed_levels;
};

struct UserSetting {
    float sound_volume = 1;
    float music_volume = 1;
};

struct UserProp {
    std::int32_t prop_id = 0;
    std::int32_t num = 0;
    float ratio = 0;
};

struct UserLockedLevelInfo {
    std::int32_t level_id = 0;
    std::int32_t sub_level_id = 0;
    bool isLocked = false;
};

class UserData : public SharedInstance<UserData> {
public:
    std::int32_t max_passed_level_id = 0;      // 0: nothing passed yet
    std::int32_t max_passed_sub_level_id = 0;
    std::vector<UserItemInfo> user_items_info;
    UserLevelsInfo user_levels_info;
    PlayerAttribute player_attribute;
    std::int32_t player_gold_num = 0;
    std::int32_t player_money_num = 0;
    UserSetting user_setting;
    std::vector<UserProp> user_props_list;     // at most one entry per prop id
    std::vector<UserLockedLevelInfo> user_locked_level_info;

    void setSoundVolume(float volume) { user_setting.sound_volume = volume; }
    void setMusicVolume(float volume) { user_setting.music_volume = volume; }
    // Raises the highest passed sub-level; a lower one changes nothing.
    void setPassedUserLevelAndSubLevelId(std::int32_t passed_level_id, std::int32_t passed_sub_level_id);
    // Capped at the 32-bit range rather than wrapping.
    void AddGold(std::int32_t gold);
    // Keeps the best stars a sub-level was won with (its record in passed_levels is made when missing).
    void RecordStars(std::int32_t level_id, std::int32_t sub_level_id, std::int32_t stars);
    // The best stars of a sub-level; 0 when it was never won.
    std::int32_t StarsOf(std::int32_t level_id, std::int32_t sub_level_id) const;

    // Adds to the entry for prop_id (taking a non-zero ratio) or appends one;
    // a count stops at kMostProps rather than wrapping (one above it from an
    // older save stays as it is). The reference lasts until the next change of the list.
    UserProp& AddUserProp(std::int32_t prop_id, std::int32_t num, float ratio = 0);
    static constexpr std::int32_t kMostProps = 999'999;
    // Takes num from the first entry holding at least that many; null, and no
    // change, when there is none.
    UserProp* SubUserProp(std::int32_t prop_id, std::int32_t num);
    UserProp* GetUserProp(std::int32_t prop_id);
};

}  // namespace tw
