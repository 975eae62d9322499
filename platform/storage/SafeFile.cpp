/*
 * Reads files whole under a size limit and replaces them through a temporary and a rename. Write
 * does all of it for a text in memory; a caller that produces a file piece by piece asks
 * StagingPathFor for a place, writes and closes it, then calls Commit. Both ways end in Replace,
 * which renames, syncs the folder and runs the stored hook. On the reading side, ReadWhole decides
 * from the opened file what it is, and ReadToEnd does the reading for it and for standard input.
 */
#include "platform/storage/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace tw {

namespace {

// Reads errno, so it has to run before any other system call can change it.
void SetError(std::string* error, const std::string& what, const std::string& path) {
    if (error) *error = what + " " + path + ": " + std::strerror(errno);
}

// write may take fewer bytes than it was given: if 6 of 10 go out, the next round sends the 4 from
// offset 6.
bool WriteAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            // A signal came before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder entry itself is on disk.
void SyncFolderOf(const std::string& path) {
    // A bare file name has an empty parent, which stands for the working folder.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The rename has already happened, so a folder that cannot be opened does not turn the write
    // into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool SafeFile::Write(const std::string& path, std::string_view text, std::string* error,
                     const StepHook& afterStep) {
    const std::string temporary = TemporaryPathFor(path);
    // The temporary sits beside the target because rename cannot cross file systems. O_TRUNC
    // empties one left by an earlier process with the same number.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create", temporary);
        return false;
    }
    if (afterStep) afterStep(Step::TemporaryOpened);
    // For failures while fd is still open. The error text is made first, as close and unlink may
    // change errno.
    auto fail = [&](const char* what) {
        SetError(error, what, temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    };
    if (!WriteAll(fd, text)) return fail("cannot write");
    if (afterStep) afterStep(Step::TextWritten);
    // Must come before the rename, or a power cut could leave the new name on contents that never
    // reached the disk.
    if (::fsync(fd) != 0) return fail("cannot flush");
    // Does not go through fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        SetError(error, "cannot close", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (afterStep) afterStep(Step::Flushed);
    if (!Replace(temporary, path, error)) return false;
    if (afterStep) afterStep(Step::Renamed);
    return true;
}

std::string SafeFile::StagingPathFor(const std::string& path) {
    // stat follows links, so a link to a device counts as the device. A path that does not exist
    // yet gets a temporary.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return path;
    return TemporaryPathFor(path);
}

bool SafeFile::Commit(const std::string& staged, const std::string& path, bool written) {
    // The output went straight to a device or pipe, so there is nothing to flush or rename.
    if (staged == path) return written;
    // The writer has closed its own descriptor, so the file is opened again just for fsync, which
    // flushes the file's data whoever wrote it. Without a finished file, fd stays -1 and the
    // temporary is removed below.
    const int fd = written ? ::open(staged.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    const bool flushed = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!flushed) {
        ::unlink(staged.c_str());
        return false;
    }
    return Replace(staged, path, nullptr);
}

bool SafeFile::Replace(const std::string& temporary, const std::string& path, std::string* error) {
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        SetError(error, "cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    // The folder is synced before the hook runs, so the hook finds the new file in place.
    SyncFolderOf(path);
    Stored();
    return true;
}

std::function<void()>& SafeFile::StoredHook() {
    static std::function<void()> hook;
    return hook;
}

void SafeFile::Stored() {
    if (StoredHook()) StoredHook()();
}

std::optional<std::string> SafeFile::Read(const std::string& path) {
    ReadResult file = ReadWhole(path);
    if (file.status != ReadStatus::Read) return std::nullopt;
    return std::move(file.text);
}

SafeFile::ReadResult SafeFile::ReadWhole(const std::string& path, std::size_t limit) {
    ReadResult result;
    // Opened without waiting: a pipe in the file's place must not hold the game up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        SetError(&result.error, "cannot open", path);
        return result;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the file judged here is the one read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        result.status = ReadStatus::Unreadable;
        SetError(&result.error, "cannot look at", path);
    } else if (S_ISDIR(info.st_mode)) {
        result.status = ReadStatus::Folder;
        result.error = path + " is a folder, not a file";
    } else if (!S_ISREG(info.st_mode)) {
        result.status = ReadStatus::NotAFile;
        result.error = path + " is no regular file (a pipe, a socket or a device)";
    } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        result.status = ReadStatus::TooLarge;
        result.error = path + " is larger than " + std::to_string(limit) + " bytes";
    } else {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        // The size seen above can be out of date if the file grows, so the limit is checked again
        // while reading.
        ReadToEnd(fd, path, limit, result);
    }
    ::close(fd);
    return result;
}

SafeFile::ReadResult SafeFile::ReadStandardInput(std::size_t limit) {
    ReadResult result;
    ReadToEnd(STDIN_FILENO, "standard input", limit, result);
    return result;
}

void SafeFile::ReadToEnd(int fd, const std::string& name, std::size_t limit, ReadResult& result) {
    result.status = ReadStatus::Read;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = ReadStatus::Unreadable;
            SetError(&result.error, "cannot read", name);
            break;
        }
        // The text never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and
        // 8 bytes held, a chunk of 2 fits and one of 3 is refused.
        if (static_cast<std::size_t>(n) > limit - result.text.size()) {
            result.status = ReadStatus::TooLarge;
            result.error = name + " is larger than " + std::to_string(limit) + " bytes";
            break;
        }
        result.text.append(chunk, static_cast<std::size_t>(n));
    }
    // Drops a partly read text, so callers see the whole content or none.
    if (result.status != ReadStatus::Read) result.text.clear();
}

std::string SafeFile::TemporaryPathFor(const std::string& path) {
    return path + kTemporaryMark + std::to_string(::getpid());
}

std::string SafeFile::SetAside(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = path + ".damaged-" + stamp;
    // A second file set aside within the same second gets "-2" at the end, the next "-3", so an
    // earlier copy is not overwritten.
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = path + ".damaged-" + stamp + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return {};
    Stored();
    return aside;
}

}  // namespace tw
