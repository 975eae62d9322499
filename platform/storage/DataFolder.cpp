#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"

namespace tw {

namespace {

std::string DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tankwaves";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tankwaves";
    return "tankwaves-data";
}

std::string& Current() {
    static std::string folder;
    return folder;
}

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
    Current() = WithoutTrailingSeparator(folder);
    std::error_code ec;
    std::filesystem::create_directories(Current(), ec);
    if (ec) Log::Error("cannot create the data folder " + Current() + ": " + ec.message());
}

}  // namespace tw
