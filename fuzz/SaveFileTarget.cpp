// The save file's reader and writer: any text is read or refused with a
// SaveFileError; what was read, written and read again is the same record.

#include <cstdint>
#include <string>

#include "data/GameData.h"
#include "data/SaveFileError.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tw::fuzz::FuzzScratch::Get();
    const tw::GameData& game = tw::GameData::Instance();
    std::unique_ptr<tw::UserData> first;
    try {
        first = game.DeserializeObject(tw::fuzz::AsText(data, size));
    } catch (const tw::SaveFileError&) {
        return 0;
    }
    const std::string written = game.SerializeObject(*first);
    std::unique_ptr<tw::UserData> second;
    try {
        second = game.DeserializeObject(written);
    } catch (const tw::SaveFileError& e) {
        tw::fuzz::Require(false, std::string("the game reads back what it wrote, but: ") + e.what());
    }
    tw::fuzz::Require(game.SerializeObject(*second) == written, "a save read back is the record that was written");
    return 0;
}
