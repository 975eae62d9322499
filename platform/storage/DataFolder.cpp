/*
 * Settles where the game keeps its data and uses a lock file so that only one running game writes
 * there. The path and the claim live in function statics shared by all callers. SetPath drops any
 * claim, so Claim has to come after the folder is chosen; Path picks the default on first use. A
 * successful Claim also sweeps out temporaries whose writers are gone.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/SafeFile.h"

namespace tw {

namespace {

// An unset or empty variable is passed over; the last resort is relative to the working directory.
std::string DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tankwaves";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tankwaves";
    return "tankwaves-data";
}

std::string& Current() {
    static std::string folder;
    return folder;
}

struct Claimed {
    int lockFd = -1;
    bool heldElsewhere = false;
};

Claimed& Lock() {
    static Claimed claimed;
    return claimed;
}

// Closing the descriptor gives up the lock, and the reset also clears heldElsewhere, so a new
// folder starts with no verdict.
void Release() {
    Claimed& claimed = Lock();
    if (claimed.lockFd >= 0) ::close(claimed.lockFd);
    claimed = {};
}

std::string WithoutTrailingSeparator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

const std::string& DataFolder::Path() {
    std::string& folder = Current();
    // SetPath fills the same string that `folder` refers to, so the return below sees the new
    // path.
    if (folder.empty()) SetPath(DefaultFolder());
    return folder;
}

void DataFolder::SetPath(const std::string& folder) {
    Release();
    Current() = WithoutTrailingSeparator(folder);
    std::error_code ec;
    std::filesystem::create_directories(Current(), ec);
    if (ec) Log::Error("cannot create the data folder " + Current() + ": " + ec.message());
}

bool DataFolder::Claim() {
    Claimed& claimed = Lock();
    if (claimed.lockFd >= 0) return true;
    const std::string path = Path() + "/" + kLockName;
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor and with it the
    // lock; O_NOFOLLOW refuses a symbolic link under the lock's name.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = fd >= 0 && errno == EWOULDBLOCK;
        // Taken before the close below, which may change errno.
        const std::string reason = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        // Without the lock nothing proves that no other game writes here: this one writes nothing.
        claimed.heldElsewhere = true;
        if (busy)
            Log::Error("another Tank Waves game is running on the data folder " + Current() +
                       "; this one plays without saving anything there");
        else
            Log::Error("cannot lock " + path + " (" + reason + "), so another game may be using the data folder " +
                       Current() + "; this one plays without saving anything there");
        return false;
    }
    claimed.lockFd = fd;
    // Only with the lock held, as no other game that claims this folder can then be in the middle
    // of a save.
    RemoveLeftTemporaries();
    return true;
}

void DataFolder::RemoveLeftTemporaries() {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(Current(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::size_t mark = name.rfind(SafeFile::kTemporaryMark);
        if (mark == std::string::npos || !it->is_regular_file(ec)) continue;
        const std::string digits = name.substr(mark + std::strlen(SafeFile::kTemporaryMark));
        // At most nine digits, so std::stoi cannot overflow: 999999999 fits in a 32-bit int.
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
        if (!WriterGone(std::stoi(digits))) continue;
        std::error_code removed;
        if (std::filesystem::remove(it->path(), removed))
            Log::Info("removed " + it->path().string() + ", left by a game that stopped while saving");
    }
}

// Signal 0 sends nothing and only checks that the process exists. ESRCH means it does not; any
// other failure, such as lacking permission, counts as alive and the file stays.
bool DataFolder::WriterGone(int pid) {
#ifdef __EMSCRIPTEN__
    (void)pid;
    return true;  // the page is the only process there is, and it has written nothing yet
#else
    // Before this game writes anything, a temporary of its own number is an earlier game's.
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
#endif
}

bool DataFolder::HeldElsewhere() { return Lock().heldElsewhere; }

}  // namespace tw
