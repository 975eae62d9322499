#pragma once
// The save file could not be created or read. The game goes on with the
// record it has in memory.

#include <stdexcept>
#include <string>

namespace tw {

class SaveFileError : public std::runtime_error {
public:
    explicit SaveFileError(const std::string& what, bool keptAside = false)
        : std::runtime_error(what), keptAside_(keptAside) {}

    // The unreadable file was moved aside whole, so saving again loses nothing.
    bool KeptAside() const { return keptAside_; }

private:
    bool keptAside_;
};

}  // namespace tw
