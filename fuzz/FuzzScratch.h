#pragma once
// The one scratch folder of a fuzz run: an assets root holding copies of the
// shipped tables and an empty data folder, both in memory-backed storage when
// the machine has it. Made on first use, removed when the process ends.
// The platform log is silenced: a refused input is logged, not a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw::fuzz {

class FuzzScratch {
public:
    static const FuzzScratch& Get();

    // The file under the assets root that the loaders read for `assetFile`
    // ("Config/cn/Levels.xml").
    std::string AssetPath(std::string_view assetFile) const;
    void WriteAsset(std::string_view assetFile, std::string_view text) const;
    // Puts the shipped table back.
    void RestoreAsset(std::string_view assetFile) const;

    const std::string& DataFolder() const { return data_; }
    // Empties the data folder between inputs.
    void ClearDataFolder() const;

    ~FuzzScratch();

private:
    FuzzScratch();

    std::string root_;
    std::string assets_;
    std::string data_;
};

std::string_view AsText(const std::uint8_t* data, std::size_t size);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view text);

// A broken promise of the code under test: says which and aborts, so the
// fuzzer keeps the input and a replay fails.
void Require(bool holds, std::string_view promise);

}  // namespace tw::fuzz
