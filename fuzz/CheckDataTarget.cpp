// The data checker with one of the four tables replaced by the input, the
// others as shipped. The table is the one whose root element the input names
// first, else the level table. Every fault must name its file and end in
// bounded time and memory, whatever the numbers in the table.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/DataChecker.h"
#include "fuzz/FuzzScratch.h"

namespace {

std::string_view TableOf(std::string_view text) {
    constexpr std::string_view tables[][2] = {{"<NpcProps", "Config/cn/NpcProps.xml"},
                                              {"<GoldProps", "Config/cn/GoldProps.xml"},
                                              {"<MoneyProps", "Config/cn/MoneyProps.xml"}};
    std::string_view chosen = "Config/cn/Levels.xml";
    std::size_t first = text.find("<Levels");
    for (const auto& [root, file] : tables) {
        const std::size_t at = text.find(root);
        if (at < first) {
            first = at;
            chosen = file;
        }
    }
    return chosen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = tw::fuzz::FuzzScratch::Get();
    const std::string_view text = tw::fuzz::AsText(data, size);
    const std::string_view table = TableOf(text);
    scratch.WriteAsset(table, text);
    const auto faults = tw::DataChecker::Check();
    for (const tw::DataFault& fault : faults) {
        tw::fuzz::Require(!fault.file.empty() && fault.line >= 0, "a fault names its file and line");
        tw::fuzz::Require(!fault.ToString().empty(), "a fault prints as a line");
    }
    // One table can be wrong in many places, but not in more than it has lines.
    tw::fuzz::Require(faults.size() <= 64 + 4 * size, "the checker's report stays as small as the table");
    if (faults.empty()) tw::fuzz::Require(!tw::DataChecker::Summary().empty(), "a clean check sums up the tables");
    scratch.RestoreAsset(table);
    return 0;
}
