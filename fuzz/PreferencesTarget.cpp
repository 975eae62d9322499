// The preference store over any file: it loads (or sets a damaged file aside
// and starts from defaults), flushes, and what a second load flushes again is
// the same file.

#include <cstdint>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr const char* kMarker = "fuzz.marker";

// Loads the store from its file and writes it back whole.
std::string LoadAndFlush() {
    tw::Preferences::Reload();
    tw::Preferences::SetInt(kMarker, 0);  // whatever the file held, the store is now to be written
    tw::Preferences::SetInt(kMarker, 1);
    tw::fuzz::Require(tw::Preferences::Flush(), "the store is written");
    return tw::fuzz::ReadFile(tw::Preferences::FilePath());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = tw::fuzz::FuzzScratch::Get();
    scratch.ClearDataFolder();
    tw::fuzz::WriteFile(tw::Preferences::FilePath(), tw::fuzz::AsText(data, size));
    const std::string first = LoadAndFlush();
    const std::string second = LoadAndFlush();
    tw::fuzz::Require(first == second, "the store reads back what it wrote");
    tw::Preferences::Reload();
    return 0;
}
