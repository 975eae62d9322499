/*
 * Reads the gold upgrade table into a map by PropId, where each upgrade holds its own map of
 * levels. Load clears the map and builds one upgrade per GoldProp row, children included, before
 * storing it. Lookups then go through both maps in turn.
 */
#include "data/GoldPropConfig.h"

#include "data/ConfigDocument.h"
#include "data/GameConfig.h"

namespace tw {

namespace {

PropLevel ReadLevel(const ConfigDocument& doc, pugi::xml_node node) {
    doc.RequireRow(node);
    PropLevel row;
    row.line = doc.LineOf(node);
    row.level = doc.Int(node, "Level");
    row.cost = doc.Int(node, "Cost");
    row.ratio = doc.Float(node, "Ratio");
    return row;
}

GoldProp ReadGoldProp(const ConfigDocument& doc, pugi::xml_node node) {
    GoldProp prop;
    prop.line = doc.LineOf(node);
    prop.prop_id = doc.Int(node, "PropId");
    prop.max_level = doc.Int(node, "MaxLevel");
    prop.max_ratio = doc.Float(node, "MaxRatio");
    prop.name = doc.String(node, "Name");
    prop.unit = doc.String(node, "Unit");
    doc.ForEachEntry(node, "Level", [&](pugi::xml_node child) {
        const PropLevel row = ReadLevel(doc, child);
        // Levels need to be unique within one upgrade only: level 3 may stand under PropId 11 and
        // again under 12.
        doc.AddUnique(prop.prop_levels, row.level, row, child, "Level", "in this upgrade");
    });
    return prop;
}

}  // namespace

bool GoldPropConfig::Load() {
    const ConfigDocument doc(GameConfig::Instance().ConfigPath(kFileName));
    gold_prop_list = {};
    doc.RequireName(doc.Root(), "GoldProps");
    doc.ForEachEntry(doc.Root(), "GoldProp", [&](pugi::xml_node node) {
        GoldProp prop = ReadGoldProp(doc, node);
        const std::int32_t id = prop.prop_id;
        doc.AddUnique(gold_prop_list, id, std::move(prop), node, "PropId");
    });
    return true;
}

// Null when either the upgrade or the level is unknown. The pointer leads into the map and is good
// until the next Load.
const PropLevel* GoldPropConfig::GetGoldPropByPropAndLevel(std::int32_t prop_id, std::int32_t level) const {
    const auto prop = gold_prop_list.find(prop_id);
    if (prop == gold_prop_list.end()) return nullptr;
    const auto row = prop->second.prop_levels.find(level);
    return row == prop->second.prop_levels.end() ? nullptr : &row->second;
}

}  // namespace tw
