#pragma once
// The one way the game writes its save file. Only a run that read (or made)
// the save file, or kept an unreadable one aside, writes it; beside another
// running game nothing is written.

namespace tw {

class SaveGate {
public:
    // Whether this run may write the save file; start-up sets it.
    static inline bool saveFileReady = false;
    // The save file, written only when saveFileReady; false when it was not.
    static bool WriteUserData();
};

}  // namespace tw
