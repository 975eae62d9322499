#include "data/ConfigTables.h"

#include "data/EnemyConfig.h"
#include "data/GoldPropConfig.h"
#include "data/LevelConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/NpcPropConfig.h"
#include "data/PlayableRanges.h"

namespace tw {

void ConfigTables::LoadAll() {
    LevelConfig::Instance().Load();
    NpcPropConfig::Instance().Load();
    GoldPropConfig::Instance().Load();
    MoneyPropConfig::Instance().Load();
    EnemyConfig::Instance().Load();
    // What the checker would refuse is taken into the range a battle can play.
    PlayableRanges::Clamp(LevelConfig::Instance(), NpcPropConfig::Instance(), GoldPropConfig::Instance(),
                          MoneyPropConfig::Instance());
}

}  // namespace tw
