// The save file as start-up meets it: read it, or keep it aside byte for byte
// and go on with a new record; either way the next save writes a file that
// reads back.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/GameData.h"
#include "data/SaveFileError.h"
#include "fuzz/FuzzScratch.h"

namespace {

namespace fs = std::filesystem;

// The one file the reader set aside, or empty.
std::string SetAsideFile(const std::string& folder) {
    std::string found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(std::string(tw::GameData::kFileName) + ".damaged-")) {
            tw::fuzz::Require(found.empty(), "a damaged save is set aside once");
            found = entry.path().string();
        }
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = tw::fuzz::FuzzScratch::Get();
    const std::string_view text = tw::fuzz::AsText(data, size);
    const std::string path = tw::GameData::SaveFilePath();
    scratch.ClearDataFolder();
    tw::fuzz::WriteFile(path, text);
    tw::UserData::ResetInstance();
    const tw::GameData& game = tw::GameData::Instance();

    bool read = true;
    try {
        game.CreateUserData();  // the file exists: nothing happens
        game.ReadUserData();
    } catch (const tw::SaveFileError&) {
        read = false;
    }
    const std::string aside = SetAsideFile(scratch.DataFolder());
    if (read) {
        tw::fuzz::Require(aside.empty(), "a save that reads is not set aside");
        tw::fuzz::Require(tw::fuzz::ReadFile(path) == text, "reading leaves the save as it was");
    } else {
        tw::fuzz::Require(!aside.empty() && !fs::exists(path), "an unreadable save is moved out of the way");
        tw::fuzz::Require(tw::fuzz::ReadFile(aside) == text, "the save set aside is the file as it was");
    }

    tw::fuzz::Require(game.WriteUserData(), "the next save is written");
    tw::UserData::ResetInstance();
    try {
        game.ReadUserData();
    } catch (const tw::SaveFileError& e) {
        tw::fuzz::Require(false, std::string("the rewritten save reads back, but: ") + e.what());
    }
    return 0;
}
