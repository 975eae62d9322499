#pragma once
// The app's private data folder: the save file and the preference store live here.
// On the desktop it is $XDG_DATA_HOME/tankwaves (or ~/.local/share/tankwaves);
// tests and the headless runner set it with --data-dir.

#include <string>

namespace tw {

class DataFolder {
public:
    // The folder without a trailing separator; created when missing.
    static const std::string& Path();
    static void SetPath(const std::string& folder);

    // Claims the folder for this game while it runs, through a lock the system
    // drops when the process ends however it ends. False when another running
    // game holds it or the lock cannot be taken at all: this one then writes
    // nothing there. Once claimed, the temporaries of saves that games which
    // are gone left behind are removed.
    static bool Claim();
    static bool HeldElsewhere();
    static constexpr const char* kLockName = "instance.lock";

private:
    static void RemoveLeftTemporaries();
    static bool WriterGone(int pid);
};

}  // namespace tw
