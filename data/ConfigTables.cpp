#include "data/ConfigTables.h"

#include "data/EnemyConfig.h"
#include "data/GoldPropConfig.h"
#include "data/LevelConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/NpcPropConfig.h"

namespace tw {

void ConfigTables::LoadAll() {
    LevelConfig::Instance().Load();
    NpcPropConfig::Instance().Load();
    GoldPropConfig::Instance().Load();
    MoneyPropConfig::Instance().Load();
    EnemyConfig::Instance().Load();
}

}  // namespace tw
