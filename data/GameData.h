#pragma once
// Reads and writes the save file "UserData.xml" in the app's data folder: one
// UTF-8 byte-order mark, the declaration, then the record as elements named
// after its fields, without indentation.
//
// A save goes to a temporary file that is flushed and renamed over the old
// one, so a crash or a full disk mid-save leaves the previous save whole. A
// save file that cannot be read is moved aside before anything can replace it.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "data/SharedInstance.h"
#include "data/UserData.h"
#include "platform/storage/SafeFile.h"

namespace tw {

class GameData : public SharedInstance<GameData> {
public:
    static constexpr const char* kFileName = "UserData.xml";
    // A save is a few kilobytes; a larger file is no save of this game.
    static constexpr std::size_t kLargestSave = 1u << 20;
    static std::string SaveFilePath();

    // First run only: every prop the shop sells, twice, then the file is
    // written. Throws SaveFileError when the file cannot be written.
    void CreateUserData() const;
    // The same starting record, in memory only.
    void StartUserData() const;
    // Replaces UserData::Instance with the file's record, every value taken
    // into its range (StoredRanges). Throws SaveFileError
    // when there is no file or it cannot be read; a damaged file is set aside
    // first, one that cannot be opened stays where it is, and the instance
    // stays as it was.
    void ReadUserData() const;
    // False (and logged) when the file could not be replaced; the old file
    // stays whole and the record stays in memory for the next save.
    bool WriteUserData(const SafeFile::StepHook& afterStep = nullptr) const;

    std::string SerializeObject(const UserData& record) const;
    // A new record with the defaults, filled from the elements present;
    // unknown elements are skipped. Throws SaveFileError.
    std::unique_ptr<UserData> DeserializeObject(std::string_view text) const;
};

}  // namespace tw
