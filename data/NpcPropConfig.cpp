/*
 * Reads each enemy kind's drop list from XML and draws one drop at random by weight. The draw
 * hands out a pointer into the shared map, which a later load invalidates.
 */
#include "data/NpcPropConfig.h"

#include "data/ConfigDocument.h"
#include "data/GameConfig.h"
#include "platform/core/Random.h"

namespace tw {

namespace {

Prop ReadProp(const ConfigDocument& doc, pugi::xml_node node) {
    doc.RequireRow(node);
    Prop prop;
    prop.line = doc.LineOf(node);
    prop.prop_id = doc.Int(node, "PropId");
    prop.name = doc.String(node, "Name");
    prop.num = doc.Int(node, "Num");
    prop.ratio = doc.Int(node, "Ratio");
    return prop;
}

}  // namespace

bool NpcPropConfig::Load() {
    const ConfigDocument doc(GameConfig::Instance().ConfigPath(kFileName));
    npc_prop_list = {};
    doc.RequireName(doc.Root(), "NpcProps");
    doc.ForEachEntry(doc.Root(), "Npc", [&](pugi::xml_node node) {
        NpcProp entry;
        entry.line = doc.LineOf(node);
        entry.npc_id = doc.Int(node, "NpcId");
        doc.ForEachEntry(node, "Prop", [&](pugi::xml_node child) { entry.prop_list.push_back(ReadProp(doc, child)); });
        const std::int32_t id = entry.npc_id;
        doc.AddUnique(npc_prop_list, id, std::move(entry), node, "NpcId");
    });
    return true;
}

const Prop* NpcPropConfig::RandomNpcProp(std::int32_t npc_id) const {
    const auto found = npc_prop_list.find(npc_id);
    if (found == npc_prop_list.end()) return nullptr;
    const std::vector<Prop>& props = found->second.prop_list;
    std::int32_t sum = 0;
    for (const Prop& prop : props) sum += prop.ratio;
    // With no positive sum the random call is skipped; r stays 0, weights of 0 never take it below
    // 0, and the result is null.
    std::int32_t r = sum > 0 ? Random::Int(0, sum) : 0;
    for (const Prop& prop : props) {
        // With weights 1 and 3, r = 0 drops to -1 at the first entry and picks it; r = 2 goes to
        // 1, then -2, and picks the second.
        r -= prop.ratio;
        if (r < 0) return &prop;
    }
    return nullptr;
}

}  // namespace tw
