/*
 * Sends a line to the installed sink or, without one, to standard error. The minimum level applies
 * to both; the verbose switch is checked after the sink, so it affects standard error alone.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace tw {

namespace {
LogLevel minimumLevel = LogLevel::Info;
bool verboseOn = false;
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
    if (level < minimumLevel) return;
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    if (level < LogLevel::Warning && !verboseOn) return;
    // A string_view need not end in a zero byte, so its length goes along.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()), line.data());
}

void Log::SetMinimumLevel(LogLevel level) { minimumLevel = level; }

void Log::SetVerbose(bool on) { verboseOn = on; }

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace tw
