#pragma once
// What a destroyed enemy drops: per enemy kind, a list of possible drops with
// integer weights.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/SharedInstance.h"

namespace tw {

struct Prop {
    std::int32_t prop_id = 0;  // drop id 1-6
    std::string name;
    std::int32_t num = 0;      // pickups spawned by one drop
    std::int32_t ratio = 0;    // weight in the draw
    int line = 0;              // where the entry stands in its file, for the data checker
};

struct NpcProp {
    std::int32_t npc_id = 0;
    std::vector<Prop> prop_list;  // file order
    int line = 0;
};

class NpcPropConfig : public SharedInstance<NpcPropConfig> {
public:
    static constexpr const char* kFileName = "NpcProps.xml";
    static constexpr std::int32_t kFirstDropId = 1;
    static constexpr std::int32_t kLastDropId = 6;

    std::map<std::int32_t, NpcProp> npc_prop_list;

    // Throws ConfigError.
    bool Load();

    // One drop, each with probability ratio / sum; null for a kind without
    // drops or when every weight is 0.
    const Prop* RandomNpcProp(std::int32_t npc_id) const;
};

}  // namespace tw
