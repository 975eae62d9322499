/*
 * Loads the levels with their sub-levels and enemy rows into nested maps, and works out which
 * battles a player may open. Progress is a pair of last passed level and sub-level, with 0-0 for a
 * new player. getNextLevelAndSubLevelId steps that pair forward, IsReached compares a battle with
 * the result, and WhyNoBattleOpens runs IsReached over the loaded table.
 */
#include "data/LevelConfig.h"

#include "data/ConfigDocument.h"

namespace tw {

namespace {

NpcInfo ReadNpc(const ConfigDocument& doc, pugi::xml_node node) {
    doc.RequireRow(node);
    NpcInfo npc;
    npc.line = doc.LineOf(node);
    npc.npc_id = doc.Int(node, "NpcId");
    npc.blood = doc.Float(node, "Blood");
    npc.damage = doc.Float(node, "Damage");
    npc.num = doc.Int(node, "Num");
    npc.boss = doc.Int(node, "Boss");
    return npc;
}

SubLevelInfo ReadSubLevel(const ConfigDocument& doc, pugi::xml_node node) {
    SubLevelInfo sub;
    sub.line = doc.LineOf(node);
    sub.sub_level_id = doc.Int(node, "SubLevelId");
    sub.sub_level_name = doc.String(node, "Name");
    sub.npc_num = doc.Int(node, "NpcNum");
    sub.wave_num = doc.Int(node, "WaveNum");
    sub.wave_interval = doc.Float(node, "WaveInterval");
    doc.ForEachEntry(node, "Npc", [&](pugi::xml_node child) {
        const NpcInfo npc = ReadNpc(doc, child);
        // An enemy kind gets one row per sub-level, its count given by Num; the same NpcId may
        // return in another sub-level.
        doc.AddUnique(sub.npcs, npc.npc_id, npc, child, "NpcId", "in this sub-level");
    });
    return sub;
}

LevelInfo ReadLevel(const ConfigDocument& doc, pugi::xml_node node) {
    LevelInfo level;
    level.line = doc.LineOf(node);
    level.level_id = doc.Int(node, "LevelId");
    level.level_name = doc.String(node, "Name");
    level.sub_level_num = ConfigDocument::CountEntries(node);
    level.wave_interval = doc.Float(node, "WaveInterval");
    doc.ForEachEntry(node, "SubLevel", [&](pugi::xml_node child) {
        SubLevelInfo sub = ReadSubLevel(doc, child);
        const std::int32_t id = sub.sub_level_id;
        doc.AddUnique(level.sub_levels, id, std::move(sub), child, "SubLevelId", "in this level");
    });
    return level;
}

}  // namespace

bool LevelConfig::Load() {
    const ConfigDocument doc(kAssetFile);
    levels_num = ConfigDocument::CountEntries(doc.Root());
    levels = {};
    doc.RequireName(doc.Root(), "Levels");
    doc.ForEachEntry(doc.Root(), "Level", [&](pugi::xml_node child) {
        LevelInfo level = ReadLevel(doc, child);
        const std::int32_t id = level.level_id;
        doc.AddUnique(levels, id, std::move(level), child, "LevelId");
    });
    return true;
}

const LevelInfo* LevelConfig::getLevel(std::int32_t level_id) const {
    const auto found = levels.find(level_id);
    return found == levels.end() ? nullptr : &found->second;
}

// Null when the level or the sub-level is missing, so callers need a single check.
const SubLevelInfo* LevelConfig::getSubLevel(std::int32_t level_id, std::int32_t sub_level_id) const {
    const LevelInfo* level = getLevel(level_id);
    if (!level) return nullptr;
    const auto found = level->sub_levels.find(sub_level_id);
    return found == level->sub_levels.end() ? nullptr : &found->second;
}

// Returns an empty text as soon as one battle can be opened, otherwise the reason why none can.
std::string LevelConfig::WhyNoBattleOpens(std::int32_t passedLevelId, std::int32_t passedSubLevelId, int cells) const {
    for (const auto& [levelId, level] : levels)
        for (const auto& [subId, sub] : level.sub_levels) {
            // Cells are numbered row by row. Were max_sub_level_num 10, battle 2-3 would sit in
            // cell (2 - 1) * 10 + 3 = 13 and need cells >= 13. The upper bound on subId keeps an
            // 11th sub-level of level 1 from counting as the cell of 2-1.
            const bool hasCell = subId >= 1 && subId <= max_sub_level_num && levelId >= 1 &&
                                 (levelId - 1) * max_sub_level_num + subId <= cells;
            if (hasCell && IsReached(passedLevelId, passedSubLevelId, levelId, subId)) return {};
        }
    const NextLevelAndSubLevel next = getNextLevelAndSubLevelId(passedLevelId, passedSubLevelId);
    return "the level table has no sub-level " + std::to_string(next.next_level_id) + "-" +
           std::to_string(next.next_sub_level_id) + ", the next to play, so every level stays locked (" +
           kAssetFile + " numbers its levels and sub-levels from 1; tankwaves-check-data says where it does not)";
}

// Plain arithmetic that does not consult the table, so the result may name a battle that does not
// exist. 0-0 gives 1-1, 2-0 gives 2-1, and the last sub-level of 2 gives 3-1. Level 0 with a
// nonzero sub-level gives 0-0, which reaches nothing numbered from 1.
NextLevelAndSubLevel LevelConfig::getNextLevelAndSubLevelId(std::int32_t currentLevelId,
                                                             std::int32_t currentSubLevelId) const {
    if (currentLevelId == 0) return currentSubLevelId == 0 ? NextLevelAndSubLevel{1, 1} : NextLevelAndSubLevel{0, 0};
    if (currentSubLevelId == 0) return {currentLevelId, 1};
    if (currentSubLevelId == max_sub_level_num) return {currentLevelId + 1, 1};
    return {currentLevelId, currentSubLevelId + 1};
}

// Compares by level first, then by sub-level, and counts the next battle itself as reached. With
// 2-3 next, 1-5 and 2-3 are open while 2-4 and 3-1 are not.
bool LevelConfig::IsReached(std::int32_t passedLevelId, std::int32_t passedSubLevelId, std::int32_t level_id,
                            std::int32_t sub_level_id) const {
    const auto [nextLevel, nextSub] = getNextLevelAndSubLevelId(passedLevelId, passedSubLevelId);
    return level_id < nextLevel || (level_id == nextLevel && sub_level_id <= nextSub);
}

}  // namespace tw
