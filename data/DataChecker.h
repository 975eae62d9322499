#pragma once
// Checks the balance tables and the enemies' numbers under the current text-asset root: each is
// loaded with the game's own loader, then held against the rules the game's
// code relies on but does not check itself (wave sizes, level numbering, the
// upgrade rows, the shop slots, drop ids, enemy kinds that have a template).

#include <string>
#include <vector>

namespace tw {

struct DataFault {
    std::string file;  // as found under the assets root
    int line = 0;      // 0: the file as a whole
    std::string message;
    bool warning = false;  // worth a look, but the table still loads and plays

    std::string ToString() const;
};

class DataChecker {
public:
    // Faults and warnings in file order; empty when every table is sound.
    // Replaces the shared table instances with the ones it loaded.
    static std::vector<DataFault> Check();
    // Whether any of them is more than a warning.
    static bool Refuses(const std::vector<DataFault>& faults);
    // One line for a clean check, from the tables it loaded.
    static std::string Summary();

    static bool HasEnemyTemplate(int npc_id);

    // A TNT tank hurts the player within this distance; a boss flies beyond the other.
    static constexpr float kTntBlastReach = 20;
    static constexpr float kBossFlyBeyond = 40;
};

}  // namespace tw
