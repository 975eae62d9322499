#pragma once
// A scratch folder per test, with its own assets root and data folder, and
// fresh shared tables and records before and after every test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/GoldPropConfig.h"
#include "data/LevelConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/NpcPropConfig.h"
#include "data/UserData.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TextAssets.h"
#include "tests/support/WholeFile.h"

namespace tw::test {

namespace fs = std::filesystem;

inline void ResetSharedData() {
    LevelConfig::ResetInstance();
    NpcPropConfig::ResetInstance();
    GoldPropConfig::ResetInstance();
    MoneyPropConfig::ResetInstance();
    UserData::ResetInstance();
}

// 1-based line of the first occurrence of `needle`, 0 when absent.
inline int LineOf(const std::string& text, const std::string& needle) {
    // If two line ends stand before the match, the result is 3.
    const auto at = text.find(needle);
    if (at == std::string::npos) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X characters, so this must be a writable array,
        // not a pointer to a literal.
        char pattern[] = "/tmp/tw-data-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        scratch_ = pattern;
        ResetSharedData();
        TextAssets::SetRoot(TW_ASSETS_DIR);
        DataFolder::SetPath((scratch_ / "data").string());
        Preferences::Reload();
        Log::SetSink([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
    }

    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must go before the fixture does.
        Log::SetSink({});
        ResetSharedData();
        Preferences::Reload();
        TextAssets::SetRoot(TW_ASSETS_DIR);
        fs::remove_all(scratch_);
    }

    // Moves the assets root into the scratch folder and writes one asset there.
    void WriteAsset(const std::string& relativePath, const std::string& text) {
        UseScratchAssets();
        WriteWhole(scratch_ / "assets" / relativePath, text);
    }

    // A copy of the shipped tables that a test may break.
    void CopyShippedTables() {
        fs::create_directories(scratch_ / "assets" / "Config");
        // Overwriting lets a test call this again in a loop: a table broken by an earlier case is
        // replaced by the shipped one.
        fs::copy(fs::path(TW_ASSETS_DIR) / "Config" / "cn", scratch_ / "assets" / "Config" / "cn",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        UseScratchAssets();
    }

    void UseScratchAssets() {
        fs::create_directories(scratch_ / "assets");
        TextAssets::SetRoot((scratch_ / "assets").string());
    }

    static void LoadShippedTables() {
        LevelConfig::Instance().Load();
        NpcPropConfig::Instance().Load();
        GoldPropConfig::Instance().Load();
        MoneyPropConfig::Instance().Load();
    }

    fs::path SavePath() const { return GameData::SaveFilePath(); }
    const fs::path& Scratch() const { return scratch_; }
    const std::vector<std::string>& LogLines() const { return log_; }

private:
    fs::path scratch_;
    std::vector<std::string> log_;
};

}  // namespace tw::test
