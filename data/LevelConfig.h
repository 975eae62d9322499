#pragma once
// The level table: levels, their sub-levels (one battle each) and the enemy
// kinds each sub-level's waves are made of. Filled once at start-up, read-only
// afterwards; lookups hand out the shared records.

#include <cstdint>
#include <map>
#include <string>

#include "data/SharedInstance.h"

namespace tw {

struct NpcInfo {
    std::int32_t npc_id = 0;
    float blood = 0;
    float damage = 0;
    std::int32_t num = 0;  // copies in every wave's spawn list
    std::int32_t boss = 0;
    int line = 0;          // where the entry stands in its file, for the data checker
};

struct SubLevelInfo {
    std::int32_t sub_level_id = 0;
    std::string sub_level_name;
    std::int32_t wave_num = 0;
    std::int32_t npc_num = 0;  // enemies spawned per wave
    float wave_interval = 0;
    std::map<std::int32_t, NpcInfo> npcs;
    int line = 0;
};

struct LevelInfo {
    std::int32_t level_id = 0;
    std::string level_name;
    std::int32_t sub_level_num = 0;
    float wave_interval = 0;  // the wave director uses the sub-level's value
    std::map<std::int32_t, SubLevelInfo> sub_levels;
    int line = 0;
};

struct NextLevelAndSubLevel {
    std::int32_t next_level_id = 0;
    std::int32_t next_sub_level_id = 0;
    bool operator==(const NextLevelAndSubLevel&) const = default;
};

class LevelConfig : public SharedInstance<LevelConfig> {
public:
    static constexpr const char* kAssetFile = "Config/cn/Levels.xml";

    std::int32_t max_sub_level_num = 3;
    std::int32_t levels_num = 0;
    std::map<std::int32_t, LevelInfo> levels;

    // Throws ConfigError; the levels read before the faulty one stay.
    bool Load();

    const LevelInfo* getLevel(std::int32_t level_id) const;
    const SubLevelInfo* getSubLevel(std::int32_t level_id, std::int32_t sub_level_id) const;
    // The first sub-level after the given one; (0, 0) passed gives (1, 1). The
    // number of levels is not consulted.
    NextLevelAndSubLevel getNextLevelAndSubLevelId(std::int32_t currentLevelId, std::int32_t currentSubLevelId) const;
    // Whether the player has come as far as a sub-level: it is the next one
    // after the passed one, or comes before it.
    bool IsReached(std::int32_t passedLevelId, std::int32_t passedSubLevelId, std::int32_t level_id,
                   std::int32_t sub_level_id) const;
    // Why no battle of the `cells` cells (levels of max_sub_level_num sub-levels
    // each, from 1-1) opens with that sub-level passed: the table lacks the
    // next one (a level renumbered, a sub-level numbered 0 or below); empty
    // when one opens.
    std::string WhyNoBattleOpens(std::int32_t passedLevelId, std::int32_t passedSubLevelId, int cells) const;
};

}  // namespace tw
