/*
 * Builds the text of a balance-table fault once, at construction, so that what() and the
 * separately kept parts agree.
 */
#include "data/ConfigError.h"

namespace tw {

std::string FormatFault(const std::string& file, int line, const std::string& message) {
    if (line <= 0) return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
}

// The base class is initialised first, so FormatFault reads both strings before they are moved
// into the members.
ConfigError::ConfigError(std::string file, int line, std::string message)
    : std::runtime_error(FormatFault(file, line, message)),
      file_(std::move(file)),
      line_(line),
      message_(std::move(message)) {}

}  // namespace tw
