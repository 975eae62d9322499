/*
 * Fills two maps from the enemy XML table, tank kinds by npc id and shell figures by pool, and
 * reads the mine's health from the root element. Load walks the root's entries once, picks a
 * reader by element name and stores what it returns under its id. The readers check each value as
 * they take it and report a bad one through ConfigDocument, with the node it stands on. Only after
 * the walk does Load check that no kind or pool is missing. Kind and Shell then answer from the
 * maps.
 */
#include "data/EnemyConfig.h"

#include <cstring>
#include <string>

#include "data/ConfigDocument.h"
#include "data/GameConfig.h"
#include "data/NumberText.h"
#include "data/PlayableRanges.h"

namespace tw {

namespace {

// The three lists drive the completeness checks at the end of Load and must agree with
// IsOrdinaryKind, IsBossKind and IsShellPool. An id listed here but refused there could not be
// supplied by any row, so no file would load.
constexpr std::int32_t kOrdinaryKinds[] = {1, 2, 3, 4, 5};
constexpr std::int32_t kBossKinds[] = {101, 102, 103, 104, 105, 106, 107};
constexpr std::int32_t kBossShellPools[] = {24, 25, 26};

bool IsOrdinaryKind(std::int32_t id) { return id >= 1 && id <= 5; }
bool IsBossKind(std::int32_t id) { return id >= 101 && id <= 107; }

std::string Name(pugi::xml_node node) { return std::string("<") + node.name() + ">"; }

// Hands the value back so that a reader can check and assign in one step.
float InRange(const ConfigDocument& doc, pugi::xml_node node, const char* attribute, const PlayableRange& range) {
    const float value = doc.Float(node, attribute);
    if (!range.Holds(value))
        doc.Fail(node, Name(node) + " " + attribute + " " + NumberText::FormatFloat(value) + " must be " +
                           range.Describe() + ", the range a battle can play");
    return value;
}

// Attributes that the chosen types do not use are not read, so those fields keep the struct's
// defaults.
EnemyPattern ReadPattern(const ConfigDocument& doc, pugi::xml_node node) {
    doc.RequireRow(node);
    EnemyPattern p;
    p.fire_type = doc.Int(node, "FireType");
    if (p.fire_type != 0 && p.fire_type != 1) doc.Fail(node, "FireType must be 0 (one volley a cycle) or 1 (a burst)");
    p.rotate_type = doc.Int(node, "RotateType");
    if (p.rotate_type < 0 || p.rotate_type > 2)
        doc.Fail(node, "RotateType must be 0 (aim at the player), 1 (spin) or 2 (stand still)");
    p.bullet_pool = doc.Int(node, "Pool");
    if (p.bullet_pool < EnemyConfig::kFirstPatternPool || p.bullet_pool > EnemyConfig::kLastPatternPool)
        doc.Fail(node, "Pool " + std::to_string(p.bullet_pool) + " is no fire-pattern shell pool (30-35)");
    p.fire_time = InRange(doc, node, "FireTime", PlayableRanges::kPatternTime);
    p.interval_time = InRange(doc, node, "IntervalTime", PlayableRanges::kPatternTime);
    // A single volley keeps shoot_num 1 and single_interval_time 0, so the burst term of the
    // period below comes to zero.
    if (p.fire_type == 1) {
        p.shoot_num = doc.Int(node, "ShootNum");
        if (!PlayableRanges::kShootNum.Holds(p.shoot_num))
            doc.Fail(node, "ShootNum " + std::to_string(p.shoot_num) + " must be " + PlayableRanges::kShootNum.Describe() +
                               " for a burst");
        p.single_interval_time = InRange(doc, node, "SingleIntervalTime", PlayableRanges::kBurstGap);
    }
    if (p.rotate_type == 1) p.gun_rotate_speed = InRange(doc, node, "GunRotateSpeed", PlayableRanges::kGunRotateSpeed);
    // With FireTime 1, IntervalTime 2 and a burst of 4 at gaps of 0.25, the period is 1 + 2 + 4 *
    // 0.25 = 4 s; without the burst it is 3 s.
    const float period = p.fire_time + p.interval_time + static_cast<float>(p.shoot_num) * p.single_interval_time;
    // The negated >= also refuses a NaN period, which a plain < would let through.
    if (!(period >= PlayableRanges::kShortestCycle))
        doc.Fail(node, "the cycle lasts " + NumberText::FormatFloat(period) + " s, less than " +
                           NumberText::FormatFloat(static_cast<float>(PlayableRanges::kShortestCycle)) +
                           ": the tank would fire every frame");
    return p;
}

// The pattern is optional: a row without a <Pattern> is accepted and leaves kind.pattern empty.
EnemyKind ReadEnemy(const ConfigDocument& doc, pugi::xml_node node) {
    EnemyKind kind;
    kind.line = doc.LineOf(node);
    kind.npc_id = doc.Int(node, "NpcId");
    if (!IsOrdinaryKind(kind.npc_id))
        doc.Fail(node, "NpcId " + std::to_string(kind.npc_id) + " is no ordinary kind (1-5); bosses are <Boss> rows");
    kind.move_speed = InRange(doc, node, "MoveSpeed", PlayableRanges::kMoveSpeed);
    kind.stop_distance = InRange(doc, node, "StopDistance", PlayableRanges::kStopDistance);
    doc.ForEachEntry(node, [&](pugi::xml_node child) {
        if (std::strcmp(child.name(), "Pattern") != 0) doc.Fail(child, Name(child) + " where a <Pattern> must stand");
        if (kind.pattern) doc.Fail(child, "a second <Pattern>: a kind fires one pattern");
        if (kind.npc_id == EnemyConfig::kTntKind) doc.Fail(child, "the TNT tank (kind 5) fires no pattern");
        kind.pattern = ReadPattern(doc, child);
    });
    return kind;
}

// Leaves move_speed at 0 and pattern empty, so code that handles both sorts of kind must look at
// the boss flag before it relies on either.
EnemyKind ReadBoss(const ConfigDocument& doc, pugi::xml_node node) {
    EnemyKind kind;
    kind.line = doc.LineOf(node);
    kind.boss = true;
    kind.npc_id = doc.Int(node, "NpcId");
    if (!IsBossKind(kind.npc_id))
        doc.Fail(node, "NpcId " + std::to_string(kind.npc_id) + " is no boss-class kind (101-107)");
    kind.stop_distance = InRange(doc, node, "StopDistance", PlayableRanges::kStopDistance);
    doc.RequireRow(node);  // bosses fire their own routines
    return kind;
}

EnemyShellInfo ReadShell(const ConfigDocument& doc, pugi::xml_node node) {
    doc.RequireRow(node);
    EnemyShellInfo shell;
    shell.pool = doc.Int(node, "Pool");
    if (!EnemyConfig::IsShellPool(shell.pool))
        doc.Fail(node, "Pool " + std::to_string(shell.pool) + " is no enemy shell pool (24-26, 30-35)");
    shell.speed = InRange(doc, node, "Speed", PlayableRanges::kShellSpeed);
    shell.lifetime = InRange(doc, node, "Lifetime", PlayableRanges::kShellLifetime);
    return shell;
}

}  // namespace

// The two ranges leave a gap: 26 and 30 are shell pools, 27 to 29 are not.
bool EnemyConfig::IsShellPool(std::int32_t pool) {
    return (pool >= 24 && pool <= 26) || (pool >= kFirstPatternPool && pool <= kLastPatternPool);
}

bool EnemyConfig::Load() {
    const ConfigDocument doc(GameConfig::Instance().ConfigPath(kFileName));
    // Cleared first, so rows of an earlier Load neither count as duplicates nor hide a row missing
    // from this file.
    kinds = {};
    shells = {};
    const pugi::xml_node root = doc.Root();
    doc.RequireName(root, "Enemies");
    mine_health = InRange(doc, root, "MineHealth", PlayableRanges::kMineHealth);
    doc.ForEachEntry(root, [&](pugi::xml_node node) {
        if (std::strcmp(node.name(), "Enemy") == 0 || std::strcmp(node.name(), "Boss") == 0) {
            // Both sorts share one map. Their id ranges do not overlap, so an <Enemy> and a <Boss>
            // cannot claim the same key.
            EnemyKind kind = std::strcmp(node.name(), "Enemy") == 0 ? ReadEnemy(doc, node) : ReadBoss(doc, node);
            // The id is copied out first, so the key does not depend on an object that is being
            // moved from.
            const std::int32_t id = kind.npc_id;
            doc.AddUnique(kinds, id, std::move(kind), node, "NpcId");
        } else if (std::strcmp(node.name(), "Shell") == 0) {
            EnemyShellInfo shell = ReadShell(doc, node);
            const std::int32_t pool = shell.pool;
            doc.AddUnique(shells, pool, shell, node, "shell Pool");
        } else {
            doc.Fail(node, Name(node) + " where an <Enemy>, <Boss> or <Shell> row must stand");
        }
    });
    // The readers accept no ids but the listed ones, so once these loops pass, kinds holds exactly
    // 5 + 7 = 12 entries and shells 3 + 6 = 9.
    for (const std::int32_t id : kOrdinaryKinds)
        if (!kinds.contains(id)) doc.Fail(root, "no <Enemy> row for kind " + std::to_string(id));
    for (const std::int32_t id : kBossKinds)
        if (!kinds.contains(id)) doc.Fail(root, "no <Boss> row for kind " + std::to_string(id));
    for (const std::int32_t pool : kBossShellPools)
        if (!shells.contains(pool)) doc.Fail(root, "no <Shell> row for pool " + std::to_string(pool));
    for (std::int32_t pool = kFirstPatternPool; pool <= kLastPatternPool; ++pool)
        if (!shells.contains(pool)) doc.Fail(root, "no <Shell> row for pool " + std::to_string(pool));
    return true;
}

// Null for an id that has no row. The pointer leads into the map and dangles once another Load
// clears it.
const EnemyKind* EnemyConfig::Kind(std::int32_t npc_id) const {
    const auto found = kinds.find(npc_id);
    return found == kinds.end() ? nullptr : &found->second;
}

// Follows the same rule as Kind: null for an unknown pool, otherwise a pointer good until the next
// Load.
const EnemyShellInfo* EnemyConfig::Shell(std::int32_t pool) const {
    const auto found = shells.find(pool);
    return found == shells.end() ? nullptr : &found->second;
}

}  // namespace tw
