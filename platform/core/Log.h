#pragma once
// The platform log: levelled lines on standard error. Tests may capture the
// lines by installing a sink.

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
    // Replaces standard error as the destination; an empty sink restores it.
    static void SetSink(Sink sink);
};

const char* LogLevelName(LogLevel level);

}  // namespace tw
