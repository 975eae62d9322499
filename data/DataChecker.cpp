/*
 * Turns the tables and text catalogues into one flat list of DataFault, so that a single run shows
 * a designer as many mistakes as possible. DataChecker::Check loads each table through Loaded, and
 * one that loads goes to its own Check function, which appends through a FaultList to the vector
 * they share. A table that fails to load adds its one loader fault, and the next table is still
 * tried. Range rules come from PlayableRanges, and the checks see the figures as loaded, because
 * Check does not call PlayableRanges::Clamp. Refuses then separates warnings from faults that
 * count, and Summary describes the shared instances that Check leaves behind.
 */
#include "data/DataChecker.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <cstdio>
#include <set>
#include <vector>

#include "data/ConfigDocument.h"
#include "data/ConfigError.h"
#include "data/EnemyConfig.h"
#include "data/GameConfig.h"
#include "data/GoldPropConfig.h"
#include "data/LevelConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/NpcPropConfig.h"
#include "data/NumberText.h"
#include "data/PlayableRanges.h"
#include "data/PlayerAttribute.h"
#include "data/TextCatalogue.h"
#include "data/Texts.h"
#include "platform/storage/TextAssets.h"

namespace tw {

namespace {

// Collects the faults of one file, so the checks pass only a line and a message. It holds no list
// of its own: several FaultLists write in turn to the vector that Check returns.
class FaultList {
public:
    // The assets root is read once here and joined to the file name, so a change of root during a
    // check would not reach the faults added later.
    FaultList(std::vector<DataFault>& faults, std::string file)
        : faults_(faults), file_(TextAssets::Root() + "/" + std::move(file)) {}

    void Add(int line, std::string message) { faults_.push_back({file_, line, std::move(message)}); }
    // The trailing true sets DataFault::warning. Refuses skips such an entry, so use this only
    // where the table still loads and plays.
    void Warn(int line, std::string message) { faults_.push_back({file_, line, std::move(message), true}); }

private:
    // A reference, so the vector must outlive this object.
    std::vector<DataFault>& faults_;
    std::string file_;
};

std::string Id(const char* what, int id) { return std::string(what) + " " + std::to_string(id); }

void InRange(FaultList& out, int line, const std::string& what, float value, const PlayableRange& range) {
    if (!range.Holds(value))
        out.Add(line, what + " " + NumberText::FormatFloat(value) + " must be " + range.Describe() +
                          ", the range a battle can play");
}

// A separate overload for whole numbers, so that a count is printed by std::to_string as an
// integer and does not pass through the float formatting.
void InRange(FaultList& out, int line, const std::string& what, std::int32_t value, const PlayableRange& range) {
    if (!range.Holds(value))
        out.Add(line, what + " " + std::to_string(value) + " must be " + range.Describe() + ", the range a battle can play");
}

// The root element's line, where faults about missing entries are reported.
int RootLine(const std::string& assetFile) {
    // Parses the file a second time, just to find the line of its root. The callers come here only
    // after the same table has loaded, and only when an entry is absent and so has no line of its
    // own. A ConfigError thrown here is not caught in these checks.
    const ConfigDocument doc(assetFile);
    return doc.LineOf(doc.Root());
}

// Loads one table; a loader fault is reported and ends the checks of that table.
template <class Table>
bool Loaded(Table& table, std::vector<DataFault>& faults) {
    // Only ConfigError becomes a fault; another exception type leaves Check altogether. A false
    // return tells Check to skip the table's rules, which would otherwise run on a table that is
    // not completely filled.
    try {
        table.Load();
        return true;
    } catch (const ConfigError& e) {
        // The error names the file without the assets root, so the root is put in front to match
        // the paths a FaultList writes.
        faults.push_back({TextAssets::Root() + "/" + e.File(), e.Line(), e.Message()});
        return false;
    }
}

// Where the counts of a sub-level stand: ": Num on lines 5 and 6".
std::string NumLines(const SubLevelInfo& sub) {
    std::vector<int> lines;
    for (const auto& [id, npc] : sub.npcs) lines.push_back(npc.line);
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "" : i + 1 == lines.size() ? " and " : ", ") + std::to_string(lines[i]);
    // Without entries the result is empty, prefix included, so the caller can append it
    // unconditionally.
    return text.empty() ? text : (lines.size() == 1 ? ": Num on line " : ": Num on lines ") + text;
}

// Checks each enemy row first, reporting at the row's own line, then the figures of the sub-level
// itself. The order matters because the test of NpcNum needs the finished total.
void CheckSubLevel(const SubLevelInfo& sub, FaultList& out) {
    std::int64_t total = 0;  // wide enough that no sum of 32-bit counts wraps
    for (const auto& [id, npc] : sub.npcs) {
        // Each count is added, even one that is reported below as out of range, so the total
        // matches the sum of Num that the designer sees in the file.
        total += npc.num;
        if (!DataChecker::HasEnemyTemplate(id))
            out.Add(npc.line, Id("enemy kind", id) + " has no template (kinds are 1-5 and 101-107)");
        InRange(out, npc.line, "Blood", npc.blood, PlayableRanges::kBlood);
        InRange(out, npc.line, "Damage", npc.damage, PlayableRanges::kDamage);
        InRange(out, npc.line, "Num", npc.num, PlayableRanges::kNum);
        if (npc.boss != 0 && npc.boss != 1) out.Add(npc.line, "Boss " + std::to_string(npc.boss) + " must be 0 or 1");
    }
    InRange(out, sub.line, "WaveNum", sub.wave_num, PlayableRanges::kWaveNum);
    InRange(out, sub.line, "WaveInterval", sub.wave_interval, PlayableRanges::kWaveInterval);
    // At most one entry comes out of this chain. A value above the range's upper end is reported
    // as such, without comparing it to the total. Below that, rows with Num 3 and 4 give a total
    // of 7: NpcNum 0 or 8 is a fault, 7 passes, and 5 is a warning that 2 are left unspawned. A
    // sub-level without enemies has total 0, so no NpcNum can satisfy the second test.
    if (sub.npc_num > PlayableRanges::kNpcNum.high)
        InRange(out, sub.line, "NpcNum", sub.npc_num, PlayableRanges::kNpcNum);
    else if (sub.npc_num < 1 || sub.npc_num > total)
        out.Add(sub.line, "NpcNum " + std::to_string(sub.npc_num) + " must be between 1 and the sum of Num (" +
                              std::to_string(total) + ")" + NumLines(sub));
    else if (sub.npc_num != total)
        // The battle screen counts the whole list down, so its counters would never reach 0.
        out.Warn(sub.line, "NpcNum " + std::to_string(sub.npc_num) + " is less than the sum of Num (" +
                               std::to_string(total) + "): each wave leaves " + std::to_string(total - sub.npc_num) +
                               " of its list unspawned and the enemy counters never reach 0");
}

// "1, 2 and 3"
std::string ListOf(const std::vector<int>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += i + 1 == ids.size() ? " and " : ", ";
        text += std::to_string(ids[i]);
    }
    return text;
}

// Levels are numbered 1 … N. Each id outside that range is one fault, told
// with the number it leaves free, so a renumbered level reads as one mistake.
void CheckLevelNumbering(const LevelConfig& table, FaultList& out) {
    // With each id held once, the ids outside 1 to count are exactly as many as the numbers
    // missing inside it. That is why free[next++] below cannot run past the end. Levels 1, 2 and 4
    // give count 3 and free {3}, so level 4 is told that it stands where 3 is missing. An empty
    // table passes through both loops without a fault; CheckLevels reports it.
    const int count = static_cast<int>(table.levels.size());
    std::vector<int> free;
    for (int id = 1; id <= count; ++id)
        if (!table.levels.contains(id)) free.push_back(id);
    std::size_t next = 0;
    for (const auto& [id, level] : table.levels) {
        if (id >= 1 && id <= count) continue;
        out.Add(level.line, "levels must be numbered 1 to " + std::to_string(count) + " without gaps: " +
                                Id("LevelId", id) + " stands where " + std::to_string(free[next++]) + " is missing");
    }
}

void CheckLevels(const LevelConfig& table, std::vector<DataFault>& faults) {
    FaultList out(faults, LevelConfig::kAssetFile);
    CheckLevelNumbering(table, out);
    for (const auto& [id, level] : table.levels) {
        InRange(out, level.line, "WaveInterval", level.wave_interval, PlayableRanges::kWaveInterval);
        // The gaps of a level are gathered into one fault at the level's line. With
        // max_sub_level_num 3 and only sub-level 2 present, it names SubLevelId 1 and 3.
        std::vector<int> missing;
        for (int sub = 1; sub <= table.max_sub_level_num; ++sub)
            if (!level.sub_levels.contains(sub)) missing.push_back(sub);
        if (!missing.empty())
            out.Add(level.line, Id("level", id) + " has no SubLevelId " + ListOf(missing) + " (every level has 1-" +
                                    std::to_string(table.max_sub_level_num) + ")");
        // A sub-level with an id outside the range still has its contents checked, so correcting
        // the id does not bring up a new batch of faults on the next run.
        for (const auto& [subId, sub] : level.sub_levels) {
            if (subId < 1 || subId > table.max_sub_level_num)
                out.Add(sub.line, Id("SubLevelId", subId) + " is outside 1-" + std::to_string(table.max_sub_level_num));
            CheckSubLevel(sub, out);
        }
    }
    if (table.levels.empty()) out.Add(RootLine(LevelConfig::kAssetFile), "the table holds no level");
}

// The path is passed in because this table's location comes from GameConfig::ConfigPath, whereas
// CheckLevels uses a constant of LevelConfig.
void CheckDrops(const NpcPropConfig& table, const std::string& assetFile, std::vector<DataFault>& faults) {
    FaultList out(faults, assetFile);
    for (const auto& [npcId, entry] : table.npc_prop_list) {
        if (!DataChecker::HasEnemyTemplate(npcId))
            out.Add(entry.line, "drops for " + Id("NpcId", npcId) + ", which is no enemy kind (kinds are 1-5 and 101-107)");
        // Summed in 64 bits so that the test against the 32-bit limit can see an overflow. Weights
        // of 2000000000 and 200000000 add up to 2200000000, which is above 2147483647 and is
        // refused; a sum of exactly 2147483647 passes. Negative weights are reported and left out,
        // since they would pull the sum down and could hide that it is too large.
        std::int64_t weights = 0;
        for (const Prop& prop : entry.prop_list) {
            if (prop.prop_id < NpcPropConfig::kFirstDropId || prop.prop_id > NpcPropConfig::kLastDropId)
                out.Add(prop.line, Id("drop PropId", prop.prop_id) + " is outside 1-6");
            InRange(out, prop.line, "Num", prop.num, PlayableRanges::kDropNum);
            if (prop.ratio < 0)
                out.Add(prop.line, Id("drop PropId", prop.prop_id) + ": Ratio " + std::to_string(prop.ratio) +
                                       " is negative; a weight is 0 or more");
            else
                weights += prop.ratio;
        }
        if (weights > std::numeric_limits<std::int32_t>::max())
            out.Add(entry.line, "the drop weights (Ratio) of " + Id("NpcId", npcId) + " add up to " +
                                    std::to_string(weights) + ", more than " +
                                    std::to_string(std::numeric_limits<std::int32_t>::max()));
    }
}

// One fault for each run of missing levels in 0 ... MaxLevel.
void CheckLevelRows(const GoldProp& prop, FaultList& out) {
    // Reports the levels first to last, both included, at the upgrade's line, since a missing row
    // has no line.
    const auto missingRun = [&](int first, int last) {
        const std::string levels = first == last ? Id("Level", first)
                                                 : "Level " + std::to_string(first) + "-" + std::to_string(last);
        out.Add(prop.line, Id("upgrade", prop.prop_id) + " has no row for " + levels + " (MaxLevel " +
                               std::to_string(prop.max_level) + ")");
    };
    // The first level of the run being followed, or -1 while no run is open; levels start at 0, so
    // -1 cannot be one of them. With MaxLevel 5 and rows 0, 3 and 5, the loop reports Level 1-2 on
    // reaching 3 and Level 4 on reaching 5. CheckUpgrades bounds max_level before calling, which
    // keeps this loop short whatever number was typed.
    int runStart = -1;
    for (int level = 0; level <= prop.max_level; ++level) {
        const bool missing = !prop.prop_levels.contains(level);
        if (missing && runStart < 0) runStart = level;
        if (!missing && runStart >= 0) {
            missingRun(runStart, level - 1);
            runStart = -1;
        }
    }
    // A run that lasts up to MaxLevel meets no later row to close it inside the loop, so it is
    // closed here.
    if (runStart >= 0) missingRun(runStart, prop.max_level);
}

// Rows outside 0 ... MaxLevel are never bought: one fault, at that row when
// it is one (a mistyped Level), else at the upgrade (a mistyped MaxLevel).
void CheckRowsBeyond(const GoldProp& prop, FaultList& out) {
    // Points into the table's own row, which stays valid because the table is not changed during
    // the check. The counter below covers the outside rows after this one, so 0 means a single
    // stray row. With MaxLevel 5 and rows 0 to 7, both 6 and 7 are outside, and the fault goes to
    // the upgrade's line.
    const PropLevel* first = nullptr;
    int more = 0;
    for (const auto& [level, row] : prop.prop_levels) {
        if (level >= 0 && level <= prop.max_level) continue;
        if (first) ++more;
        else first = &row;
    }
    if (!first) return;
    const std::string outside = Id("Level", first->level) + " is outside 0-" + std::to_string(prop.max_level) + " (MaxLevel)";
    if (more == 0) return out.Add(first->line, outside);
    out.Add(prop.line, Id("upgrade", prop.prop_id) + ": " + outside + " on line " + std::to_string(first->line) +
                           ", and so are " + std::to_string(more) + " more rows");
}

constexpr int kAttractionUpgrade = 11;

// %g drops trailing zeros and keeps six significant digits, so 2.5 reads "2.5" where
// std::to_string would give "2.500000". The longest such text fits well within the 32 bytes.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A magnet pickup draws pickups from the attraction upgrade's top row: it must
// not reach less far than a fully upgraded tank does on its own.
void CheckMagnetReach(const GoldProp& prop, FaultList& out) {
    if (prop.prop_id != kAttractionUpgrade) return;
    const auto top = prop.prop_levels.find(prop.max_level);
    // An absent top row passes silently here because CheckLevelRows has already reported it. Equal
    // reach is accepted: a top row of 3 against MaxRatio 3 passes, while 2.5 against 3 is a
    // warning.
    if (top == prop.prop_levels.end() || top->second.ratio >= prop.max_ratio) return;
    out.Warn(top->second.line, "the magnet's reach (the top row's Ratio " + Number(top->second.ratio) +
                                   ") is below a fully upgraded tank's own (MaxRatio " + Number(prop.max_ratio) +
                                   "): picking up a magnet makes that tank worse");
}

// Works in two passes. The first walks the table and reports ids that are no upgrade; the second
// walks the expected ids, which is how an absent upgrade is noticed. Rows of an unknown id are not
// examined further.
void CheckUpgrades(const GoldPropConfig& table, const std::string& assetFile, std::vector<DataFault>& faults) {
    FaultList out(faults, assetFile);
    for (const auto& [id, prop] : table.gold_prop_list)
        if (id < GoldPropConfig::kFirstAttributeId || id > GoldPropConfig::kLastAttributeId)
            out.Add(prop.line, Id("PropId", id) + " is no upgrade (upgrades are " +
                                   std::to_string(GoldPropConfig::kFirstAttributeId) + "-" +
                                   std::to_string(GoldPropConfig::kLastAttributeId) + ")");
    for (int id = GoldPropConfig::kFirstAttributeId; id <= GoldPropConfig::kLastAttributeId; ++id) {
        const auto found = table.gold_prop_list.find(id);
        if (found == table.gold_prop_list.end()) {
            out.Add(RootLine(assetFile), "no upgrade with " + Id("PropId", id));
            continue;
        }
        const GoldProp& prop = found->second;
        // The ratios and costs do not depend on MaxLevel, so they are checked before the test that
        // may skip the rest of this upgrade.
        InRange(out, prop.line, "MaxRatio", prop.max_ratio, PlayableRanges::kUpgradeRatio);
        for (const auto& [level, row] : prop.prop_levels) {
            if (row.cost < 0) out.Add(row.line, "Cost " + std::to_string(row.cost) + " must not be negative");
            InRange(out, row.line, "Ratio", row.ratio, PlayableRanges::kUpgradeRatio);
        }
        if (prop.max_level < 0 || prop.max_level > PlayerAttribute::kFullSetLevel) {
            out.Add(prop.line, Id("upgrade", id) + ": MaxLevel " + std::to_string(prop.max_level) + " is outside 0-" +
                                   std::to_string(PlayerAttribute::kFullSetLevel) +
                                   "; once every upgrade is at " + std::to_string(PlayerAttribute::kFullSetLevel) +
                                   ", higher levels are taken back to it");
            // The remaining checks measure the rows against MaxLevel. With that number itself
            // wrong they would add misleading faults, and a very large one would make
            // CheckLevelRows run through each level up to it.
            continue;
        }
        CheckRowsBeyond(prop, out);
        CheckLevelRows(prop, out);
        CheckMagnetReach(prop, out);
    }
}

// Two ids are in play: the key is the shop slot, while prop_id says which consumable the slot
// sells. The set of sold consumables is built during the walk and serves both the duplicate test
// and the search for required entries at the end.
void CheckShop(const MoneyPropConfig& table, const std::string& assetFile, std::vector<DataFault>& faults) {
    FaultList out(faults, assetFile);
    const std::set<int> consumables{MoneyPropConfig::FixBox, MoneyPropConfig::Speed, MoneyPropConfig::Shield,
                                    MoneyPropConfig::FirePower};
    std::set<int> sold;
    for (const auto& [itemId, prop] : table.money_prop_list) {
        if (itemId < MoneyPropConfig::kFirstItemId || itemId > MoneyPropConfig::kLastItemId)
            out.Add(prop.line, Id("ItemId", itemId) + " is outside the shop slots 1-6");
        InRange(out, prop.line, "Num", prop.num, PlayableRanges::kShopNum);
        InRange(out, prop.line, "Ratio", prop.ratio, PlayableRanges::kShopRatio);
        if (prop.cost < 0) out.Add(prop.line, "Cost " + std::to_string(prop.cost) + " must not be negative");
        // Only a known consumable enters the set, so an unknown PropId gets one fault and not a
        // second one for being repeated. When two slots sell the same one, the slot visited second
        // carries the fault.
        if (!consumables.contains(prop.prop_id))
            out.Add(prop.line, Id("PropId", prop.prop_id) + " is no consumable (11, 12, 14 or 15)");
        else if (!sold.insert(prop.prop_id).second)
            out.Add(prop.line, Id("PropId", prop.prop_id) + " is sold in more than one slot");
    }
    // Just these two are required. FixBox and Shield may be absent from the shop without a fault.
    for (const int needed : {MoneyPropConfig::FirePower, MoneyPropConfig::Speed})
        if (!sold.contains(needed)) out.Add(RootLine(assetFile), "no entry for " + Id("PropId", needed) + "; battle reads its Ratio");
}

// Numbers the game plays but that a designer hardly means.
void CheckEnemies(const EnemyConfig& table, const std::string& assetFile, std::vector<DataFault>& faults) {
    // Everything here is a warning, so these findings alone do not make Refuses return true. The
    // tests form one chain, giving at most one warning for each kind. The limits differ at the
    // edge: a TNT tank stopping at exactly 20 passes, while a boss opening fire at exactly 40 is
    // reported.
    FaultList out(faults, assetFile);
    for (const auto& [id, kind] : table.kinds) {
        if (id == EnemyConfig::kTntKind && kind.stop_distance > DataChecker::kTntBlastReach)
            out.Warn(kind.line, "the TNT tank stops at " + NumberText::FormatFloat(kind.stop_distance) +
                                    ", beyond its blast's reach of 20: it can only hurt a player who drives up to it");
        else if (kind.boss && kind.stop_distance >= DataChecker::kBossFlyBeyond)
            out.Warn(kind.line, Id("boss kind", id) + " opens fire at " + NumberText::FormatFloat(kind.stop_distance) +
                                    ", at or beyond 40 where it flies: it never walks");
        else if (!kind.boss && id != EnemyConfig::kTntKind && !kind.pattern)
            out.Warn(kind.line, Id("enemy kind", id) + " has no <Pattern>: it never fires");
    }
}

// The catalogue of a file, or nothing with the file's fault.
std::optional<TextCatalogue> Reported(LoadedCatalogue loaded, std::vector<DataFault>& faults) {
    // A file that could not be read properly is reported with its own fault, and the missing test
    // applies only without one, so a file yields at most one entry here.
    if (loaded.fault)
        faults.push_back({TextAssets::Root() + "/" + loaded.fault->File(), loaded.fault->Line(), loaded.fault->Message()});
    else if (loaded.missing())
        faults.push_back({TextAssets::Root() + "/" + loaded.file, 0, "missing: each language has a catalogue"});
    // The explicit move is needed: a member of a local object is not moved implicitly on return,
    // and the catalogue would be copied.
    return std::move(loaded.catalogue);
}

// Both catalogues hold the same keys, each translation with the figures ({0}, {1}, ...) of its English text.
void CheckCatalogues(LoadedCatalogue englishFile, LoadedCatalogue chineseFile, std::vector<DataFault>& faults) {
    // Both files go through Reported before the test below, so faults in both are listed in one
    // run. The comparison needs both catalogues and is skipped if either is absent.
    const auto english = Reported(std::move(englishFile), faults);
    const auto chinese = Reported(std::move(chineseFile), faults);
    if (!english || !chinese) return;
    const std::string path = TextAssets::Root() + "/" + chinese->file();
    for (const std::string& key : english->MissingFrom(*chinese))
        faults.push_back({path, 0, "lacks the key " + key + " (" + english->file() + " line " +
                                       std::to_string(english->LineOf(key)) + "): the English text shows"});
    for (const std::string& key : chinese->MissingFrom(*english))
        faults.push_back({path, chinese->LineOf(key), "the key " + key + " is not in " + english->file()});
    for (const std::string& key : english->Keys()) {
        // Null when the translation lacks the key, which the first loop has already reported. The
        // lookup in the English catalogue needs no such test, as the key comes from its own list.
        const std::string* translated = chinese->Find(key);
        // The highest placeholder number stands for the set, and a negative one means the text has
        // none. An English text with {0} and {1} gives 1; a translation with only {0} gives 0 and
        // is reported as having to fill in {0} to {1}.
        const int figures = TextCatalogue::HighestPlaceholder(*english->Find(key));
        if (translated && TextCatalogue::HighestPlaceholder(*translated) != figures)
            faults.push_back({path, chinese->LineOf(key),
                              "the text of " + key + " must fill in the figures " +
                                  (figures < 0 ? std::string("none") : "{0} to {" + std::to_string(figures) + "}") +
                                  ", as in " + english->file()});
    }
}

}  // namespace

// The word "warning" goes into the message part, after the file and line, so both kinds keep the
// same location prefix.
std::string DataFault::ToString() const { return FormatFault(file, line, warning ? "warning: " + message : message); }

// An empty list is not refused, nor is one made up of warnings.
bool DataChecker::Refuses(const std::vector<DataFault>& faults) {
    for (const DataFault& fault : faults)
        if (!fault.warning) return true;
    return false;
}

// Both ranges include their ends. CheckSubLevel and CheckDrops spell them out in their messages,
// so a new kind means changing those texts too.
bool DataChecker::HasEnemyTemplate(int npc_id) { return (npc_id >= 1 && npc_id <= 5) || (npc_id >= 101 && npc_id <= 107); }

std::vector<DataFault> DataChecker::Check() {
    std::vector<DataFault> faults;
    // The shared instances are reset before loading, so entries from an earlier load cannot mix
    // with this one or show up as duplicates. References to the tables taken before this call
    // should not be used after it.
    LevelConfig::ResetInstance();
    NpcPropConfig::ResetInstance();
    GoldPropConfig::ResetInstance();
    MoneyPropConfig::ResetInstance();
    EnemyConfig::ResetInstance();
    const GameConfig& config = GameConfig::Instance();
    // Loaded must come first in each of these pairs: it fills the instance that the check then
    // reads. Unlike ConfigTables::LoadAll, a faulty table does not stop the ones after it.
    if (Loaded(LevelConfig::Instance(), faults)) CheckLevels(LevelConfig::Instance(), faults);
    if (Loaded(NpcPropConfig::Instance(), faults))
        CheckDrops(NpcPropConfig::Instance(), config.ConfigPath(NpcPropConfig::kFileName), faults);
    if (Loaded(GoldPropConfig::Instance(), faults))
        CheckUpgrades(GoldPropConfig::Instance(), config.ConfigPath(GoldPropConfig::kFileName), faults);
    if (Loaded(MoneyPropConfig::Instance(), faults))
        CheckShop(MoneyPropConfig::Instance(), config.ConfigPath(MoneyPropConfig::kFileName), faults);
    if (Loaded(EnemyConfig::Instance(), faults))
        CheckEnemies(EnemyConfig::Instance(), config.ConfigPath(EnemyConfig::kFileName), faults);
    // A folder of tables alone (a designer's trial) is checked without the texts.
    LoadedCatalogue english = TextCatalogue::Load(Texts::FileOf(Texts::kEnglish));
    LoadedCatalogue chinese = TextCatalogue::Load(Texts::FileOf(Texts::kChinese));
    // One missing catalogue is a fault, reported by CheckCatalogues; only when both are missing
    // are the texts left out.
    if (!english.missing() || !chinese.missing()) CheckCatalogues(std::move(english), std::move(chinese), faults);
    return faults;
}

// Reads the shared instances and tests nothing itself, so it is meaningful only after Check has
// filled them and the caller has found nothing to refuse.
std::string DataChecker::Summary() {
    const LevelConfig& levels = LevelConfig::Instance();
    int subLevels = 0;
    for (const auto& [id, level] : levels.levels) subLevels += static_cast<int>(level.sub_levels.size());
    return "tables sound in " + TextAssets::Root() + ": " + std::to_string(levels.levels.size()) + " levels, " +
           std::to_string(subLevels) + " sub-levels, drops for " +
           std::to_string(NpcPropConfig::Instance().npc_prop_list.size()) + " enemy kinds, " +
           std::to_string(GoldPropConfig::Instance().gold_prop_list.size()) + " upgrades, " +
           std::to_string(MoneyPropConfig::Instance().money_prop_list.size()) + " shop items, " +
           std::to_string(EnemyConfig::Instance().kinds.size()) + " enemy kinds";
}

}  // namespace tw
