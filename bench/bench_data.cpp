// Start-up loads (the four tables and the save file) and the save itself.
// Targets: all loads together within 5 ms; a save within 2 ms before the
// flush to disk, so the text is timed apart from the safe write.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/ConfigTables.h"
#include "data/GameData.h"
#include "data/GoldPropConfig.h"
#include "data/LevelConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/UserData.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextAssets.h"

namespace tw {
namespace {

// The scratch data folder, removed when the program ends.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        char pattern[] = "/tmp/tw-bench-data-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        path = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

// A player well into the game: every upgrade bought to 10, a full prop stock.
void PrepareSave() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    static const ScratchFolder folder;
    DataFolder::SetPath(folder.path);
    TextAssets::SetRoot(TW_ASSETS_DIR);
    MoneyPropConfig::Instance().Load();
    GoldPropConfig::Instance().Load();
    UserData& user = UserData::Instance();
    for (int id = 11; id <= 16; ++id) user.player_attribute.setAttributeByPropId(id, 10, 0);
    user.player_attribute.RefreshAttributes();
    user.player_gold_num = 123456;
    user.max_passed_level_id = 6;
    user.max_passed_sub_level_id = 2;
    for (const auto& [item, prop] : MoneyPropConfig::Instance().money_prop_list) user.AddUserProp(prop.prop_id, 7, prop.ratio);
    if (!GameData::Instance().WriteUserData()) std::abort();
}

void BM_LoadTables(benchmark::State& state) {
    PrepareSave();
    for (auto _ : state) {
        ConfigTables::LoadAll();
        benchmark::DoNotOptimize(LevelConfig::Instance().levels.size());
    }
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

void BM_ReadUserData(benchmark::State& state) {
    PrepareSave();
    for (auto _ : state) {
        GameData::Instance().ReadUserData();
        benchmark::DoNotOptimize(UserData::Instance().player_gold_num);
    }
}
BENCHMARK(BM_ReadUserData)->Unit(benchmark::kMicrosecond);

// Everything start-up reads: the four tables, then the save file.
void BM_AllStartUpLoads(benchmark::State& state) {
    PrepareSave();
    for (auto _ : state) {
        ConfigTables::LoadAll();
        GameData::Instance().ReadUserData();
    }
}
BENCHMARK(BM_AllStartUpLoads)->Unit(benchmark::kMicrosecond);

void BM_SerializeUserData(benchmark::State& state) {
    PrepareSave();
    for (auto _ : state) {
        std::string text = GameData::Instance().SerializeObject(UserData::Instance());
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SerializeUserData)->Unit(benchmark::kMicrosecond);

// The whole save, including the flush to disk; depends on the disk.
void BM_WriteUserData(benchmark::State& state) {
    PrepareSave();
    for (auto _ : state) benchmark::DoNotOptimize(GameData::Instance().WriteUserData());
}
BENCHMARK(BM_WriteUserData)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
