/*
 * Keeps the data folder's path and an exclusive lock on it in two function-local statics. The
 * first use of the path picks a folder from the environment unless one was set before, and creates
 * it. Claiming opens a lock file inside and keeps its descriptor, since closing it would drop the
 * lock. Changing the folder releases the claim, so a claim has to come after the choice of folder.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"

namespace tw {

namespace {

// An empty variable counts as unset. With neither usable, the folder is relative to the working
// directory.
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

// Resetting the whole struct also forgets a refusal, which belonged to the previous folder.
void Release() {
    Claimed& claimed = Lock();
    if (claimed.lockFd >= 0) ::close(claimed.lockFd);
    claimed = {};
}

// The size check keeps the root: "/" stays "/", while "/data//" becomes "/data".
std::string WithoutTrailingSeparator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

const std::string& DataFolder::Path() {
    std::string& folder = Current();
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
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Nothing can be written here anyway; the writers report their own failures.
        Log::Warning("cannot open " + path + ": " + std::strerror(errno));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may overwrite it. Only EWOULDBLOCK means another
        // holder; after other failures the game runs without the lock.
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        if (!busy) return true;
        claimed.heldElsewhere = true;
        Log::Error("another Tank Waves game is running on the data folder " + Current() +
                   "; this one plays without saving anything there");
        return false;
    }
    claimed.lockFd = fd;
    return true;
}

bool DataFolder::HeldElsewhere() { return Lock().heldElsewhere; }

}  // namespace tw
