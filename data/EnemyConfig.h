#pragma once
// The enemies' designer numbers, beside the balance tables: per kind the
// driving speed and the distance at which it stops (ordinary) or opens fire
// (boss-class), the fire pattern of the ordinary gun tanks, the speed and
// lifetime of every enemy shell pool, and the mine's health.
//
// The loader refuses what the game cannot play (FILE:LINE: what is wrong);
// the data checker adds warnings about numbers that play but look unmeant.

#include <cstdint>
#include <map>
#include <optional>

#include "data/SharedInstance.h"

namespace tw {

// One firing pattern of an ordinary tank.
struct EnemyPattern {
    std::int32_t fire_type = 0;      // 0 single volley a cycle, 1 burst
    std::int32_t rotate_type = 0;    // 0 aims at the player, 1 spins, 2 stands still
    std::int32_t bullet_pool = 0;    // 30 … 35
    float fire_time = 0;
    float interval_time = 0;
    float single_interval_time = 0;  // burst only
    std::int32_t shoot_num = 1;      // burst only
    float gun_rotate_speed = 0;      // spin only, degrees a second
};

struct EnemyKind {
    std::int32_t npc_id = 0;
    bool boss = false;               // a <Boss> row: bosses drive at their own fixed speeds
    float move_speed = 0;
    float stop_distance = 0;
    std::optional<EnemyPattern> pattern;
    int line = 0;  // where the row stands in its file, for the data checker
};

struct EnemyShellInfo {
    std::int32_t pool = 0;
    float speed = 0;
    float lifetime = 0;
};

class EnemyConfig : public SharedInstance<EnemyConfig> {
public:
    static constexpr const char* kFileName = "Enemies.xml";
    static constexpr std::int32_t kFirstPatternPool = 30;
    static constexpr std::int32_t kLastPatternPool = 35;
    static constexpr std::int32_t kTntKind = 5;

    std::map<std::int32_t, EnemyKind> kinds;
    std::map<std::int32_t, EnemyShellInfo> shells;  // by pool id
    float mine_health = 0;

    // Throws ConfigError.
    bool Load();

    const EnemyKind* Kind(std::int32_t npc_id) const;
    const EnemyShellInfo* Shell(std::int32_t pool) const;

    static bool IsShellPool(std::int32_t pool);
};

}  // namespace tw
