#pragma once
// Whole-file writes that never leave a half-written file behind: the text goes
// to a temporary file in the same folder, is flushed to disk, and is renamed
// over the old file. A reader sees either the old file or the new one.

#include <cstddef>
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

    enum class ReadStatus { Read, Missing, Folder, NotAFile, Unreadable, TooLarge };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string text;   // the whole file when read
        std::string error;  // otherwise what went wrong, with the system's reason
    };
    // No data file of the game comes near this; a larger one is refused unread.
    static constexpr std::size_t kLargestFile = 16u << 20;

    // The whole file, or nothing when it is missing or cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    // Tells a missing file, a folder and anything else that is no regular file
    // (a pipe, a device) in the file's place from a file that is there but
    // cannot be read (no permission, an I/O error, a loop of links). Only a
    // regular file is read, and only up to `limit` bytes: a pipe nobody writes
    // cannot hang the game nor a device that never ends fill the memory.
    static ReadResult ReadWhole(const std::string& path, std::size_t limit = kLargestFile);
    // Standard input read to its end, itself rather than by a name (a pipe or
    // socket of another user cannot be opened again), with the same limit.
    static ReadResult ReadStandardInput(std::size_t limit = kLargestFile);

    // Renames a damaged file to "<path>.damaged-YYYYMMDD-HHMMSS" so the next
    // write cannot destroy it; returns the new path, or empty when it failed.
    static std::string SetAside(const std::string& path);

    // Where a file written bit by bit (a recording, a sound file) is written:
    // the temporary, or `path` itself when that is something else than a
    // regular file (a device such as /dev/null, a pipe), which is never replaced.
    static std::string StagingPathFor(const std::string& path);
    // Once the staged file is closed: flushes it to disk and renames it over
    // `path`. With `written` false, or when that fails, the temporary goes and
    // `path` stays as it was.
    static bool Commit(const std::string& staged, const std::string& path, bool written);

    // The temporary of this process: two games writing one file never share it.
    static std::string TemporaryPathFor(const std::string& path);
    // A temporary is the file's name, this mark and the writing process's number.
    static constexpr const char* kTemporaryMark = ".tmp-";

    // Called after every file written or set aside, before that is reported:
    // where the folder lives in memory (a web page), it carries it into lasting storage.
    static void SetStoredHook(std::function<void()> hook) { StoredHook() = std::move(hook); }

private:
    // Renames the flushed temporary over `path` and makes that last; on failure
    // the temporary goes and `error` (if given) says why.
    static bool Replace(const std::string& temporary, const std::string& path, std::string* error);
    static void ReadToEnd(int fd, const std::string& name, std::size_t limit, ReadResult& result);
    static std::function<void()>& StoredHook();
    static void Stored();
};

}  // namespace tw
