/*
 * Builds the table of battle pools, indexed by pool id, which the content areas fill with recipes
 * and sizes.
 */
#include "content/BattlePools.h"

#include "content/EnemyContent.h"
#include "content/ShotContent.h"

namespace tw {

std::vector<Buffer> BattlePools::Make() {
    std::vector<Buffer> pools(kPoolCount);
    for (Buffer& pool : pools) pool.bufferSize = 0;
    EnemyContent::AddPools(pools);
    ShotContent::AddPools(pools);
    return pools;
}

// A negative id is ignored; an id past the end first grows the table with pools of size 0.
void BattlePools::Set(std::vector<Buffer>& pools, int id, Template recipe, int size) {
    if (id < 0) return;
    while (id >= static_cast<int>(pools.size())) pools.emplace_back().bufferSize = 0;
    Buffer& pool = pools[static_cast<std::size_t>(id)];
    pool.objectTemplate = std::move(recipe);
    pool.bufferSize = size;
}

}  // namespace tw
