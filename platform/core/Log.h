#pragma once
// The platform log: levelled lines on standard error (the browser's console
// on the web page). Warnings and errors always show there; info lines only
// while the log is verbose (the --verbose option, which the web page passes
// for its debug flag), so a player's terminal is not filled with them. Tests
// may capture the lines by installing a sink, which hears every level from
// the minimum up.

#include <functional>
#include <string_view>

namespace tw {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Lines below this level are dropped (default: Info).
    static void SetMinimumLevel(LogLevel level);
    // Info lines reach standard error too (off by default).
    static void SetVerbose(bool on);
    // Replaces standard error as the destination; an empty sink restores it.
    static void SetSink(Sink sink);
};

const char* LogLevelName(LogLevel level);

}  // namespace tw
