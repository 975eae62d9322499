/*
 * Reads the prop table from XML into a map keyed by item id, then finds entries by consumable id
 * or by one of four fixed names, which are turned into ids first. Returned pointers reach into the
 * map, so another load leaves them dangling.
 */
#include "data/MoneyPropConfig.h"

#include "data/ConfigDocument.h"
#include "data/GameConfig.h"

namespace tw {

namespace {

MoneyProp ReadMoneyProp(const ConfigDocument& doc, pugi::xml_node node) {
    doc.RequireRow(node);
    MoneyProp prop;
    prop.line = doc.LineOf(node);
    prop.item_id = doc.Int(node, "ItemId");
    prop.prop_id = doc.Int(node, "PropId");
    prop.name = doc.String(node, "Name");
    prop.desc = doc.String(node, "Desc");
    prop.num = doc.Int(node, "Num");
    prop.ratio = doc.Float(node, "Ratio");
    prop.cost = doc.Int(node, "Cost");
    prop.unit = doc.String(node, "Unit");
    return prop;
}

}  // namespace

bool MoneyPropConfig::Load() {
    const ConfigDocument doc(GameConfig::Instance().ConfigPath(kFileName));
    // Cleared only after the document is constructed, so an exception while opening the file keeps
    // the old table.
    money_prop_list = {};
    doc.RequireName(doc.Root(), "MoneyProps");
    doc.ForEachEntry(doc.Root(), "MoneyProp", [&](pugi::xml_node node) {
        MoneyProp prop = ReadMoneyProp(doc, node);
        const std::int32_t id = prop.item_id;
        doc.AddUnique(money_prop_list, id, std::move(prop), node, "ItemId");
    });
    return true;
}

const MoneyProp* MoneyPropConfig::getMoneyPropByPropId(std::int32_t prop_id) const {
    // The map runs in ascending item id, so if slots 2 and 5 both sell consumable 11, slot 2 wins.
    for (const auto& [id, prop] : money_prop_list)
        if (prop.prop_id == prop_id) return &prop;
    return nullptr;
}

const MoneyProp* MoneyPropConfig::getMoneyPropByPropName(std::string_view name) const {
    return getMoneyPropByPropId(StringToPropId(name));
}

std::int32_t MoneyPropConfig::StringToPropId(std::string_view name) {
    if (name == "FirePower") return FirePower;
    if (name == "FixBox") return FixBox;
    if (name == "Shield") return Shield;
    if (name == "Speed") return Speed;
    return -1;
}

float MoneyPropConfig::RatioByName(std::string_view name, float whenMissing) const {
    const MoneyProp* prop = getMoneyPropByPropName(name);
    // A stored ratio of 0 is returned as 0; whenMissing stands in only for an absent entry.
    return prop ? prop->ratio : whenMissing;
}

}  // namespace tw
