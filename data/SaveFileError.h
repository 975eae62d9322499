#pragma once
// The save file could not be created or read. The game goes on with the
// record it has in memory.

#include <stdexcept>
#include <string>

namespace tw {

class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tw
