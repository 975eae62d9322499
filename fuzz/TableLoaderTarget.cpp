// One balance-table loader over any text: it loads, or it refuses with a
// ConfigError that names a line of the file. Built once per table, the table
// chosen by TW_FUZZ_TABLE.

#include <cstdint>
#include <string>

#include "data/ConfigError.h"
#include "data/GameConfig.h"
#include "data/GoldPropConfig.h"
#include "data/LevelConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/NpcPropConfig.h"
#include "fuzz/FuzzScratch.h"

namespace {

using Table = tw::TW_FUZZ_TABLE;

// The level table has a fixed path; the prop tables are found through the language folder.
template <class T>
std::string AssetFile() {
    if constexpr (requires { T::kAssetFile; }) return T::kAssetFile;
    else return tw::GameConfig::Instance().ConfigPath(T::kFileName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = tw::fuzz::FuzzScratch::Get();
    static const std::string assetFile = AssetFile<Table>();
    scratch.WriteAsset(assetFile, tw::fuzz::AsText(data, size));
    Table table;
    try {
        table.Load();
    } catch (const tw::ConfigError& e) {
        tw::fuzz::Require(e.File() == assetFile, "a refusal names the table's file");
        tw::fuzz::Require(e.Line() >= 0 && !e.Message().empty(), "a refusal says where and what");
    }
    return 0;
}
