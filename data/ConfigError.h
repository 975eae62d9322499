#pragma once
// A balance table that cannot be used. The message tells a designer where to
// look: the file, the line (0 when the fault is the file as a whole) and what
// is wrong there.

#include <stdexcept>
#include <string>

namespace tw {

class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string file, int line, std::string message);

    const std::string& File() const { return file_; }
    int Line() const { return line_; }
    const std::string& Message() const { return message_; }

private:
    std::string file_;
    int line_;
    std::string message_;
};

// "FILE:LINE: message", or "FILE: message" without a line.
std::string FormatFault(const std::string& file, int line, const std::string& message);

}  // namespace tw
