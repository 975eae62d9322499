/*
 * Passes a save on to GameData only after two checks, the silent one for another running game
 * coming before the one that logs a warning.
 */
#include "shared/SaveGate.h"

#include "data/GameData.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace tw {

bool SaveGate::WriteUserData() {
    if (DataFolder::HeldElsewhere()) return false;  // said once at start-up
    if (!saveFileReady) {
        Log::Warning("the save file was not read this run, so it is left as it is");
        return false;
    }
    return GameData::Instance().WriteUserData();
}

}  // namespace tw
