#pragma once
// The balance tables, loaded in the order start-up needs them: the level
// table, then the drop, upgrade-price and prop-shop tables, then the enemies' numbers. A faulty table
// throws its ConfigError and the tables after it stay unloaded.

namespace tw {

class ConfigTables {
public:
    static void LoadAll();
};

}  // namespace tw
