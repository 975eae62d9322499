#pragma once
// Whole-file writes that never leave a half-written file behind: the text goes
// to a temporary file in the same folder, is flushed to disk, and is renamed
// over the old file. A reader sees either the old file or the new one.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

class SafeFile {
public:
    enum class Step { TemporaryOpened, TextWritten, Flushed, Renamed };
    using StepHook = std::function<void(Step)>;

    // True when the file now holds `text`. On failure the old file is untouched,
    // the temporary is removed, and `error` (if given) says what went wrong.
    static bool Write(const std::string& path, std::string_view text, std::string* error = nullptr,
                      const StepHook& afterStep = nullptr);

    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::string& path);

    // Renames a damaged file to "<path>.damaged-YYYYMMDD-HHMMSS" so the next
    // write cannot destroy it; returns the new path, or empty when it failed.
    static std::string SetAside(const std::string& path);

    static std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }
};

}  // namespace tw
