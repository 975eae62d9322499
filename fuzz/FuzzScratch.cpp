/*
 * Gives the code under test its own asset and data roots, so a target can overwrite a table and
 * leave the shipped one untouched. The first call to Get builds the folder, copies the tables in
 * and points both roots at it, so a target calls it before it runs any loader. Later calls return
 * the same object, and what one input writes stays there until it is overwritten, restored or
 * cleared.
 */
#include "fuzz/FuzzScratch.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextAssets.h"

namespace tw::fuzz {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTables[] = {"Config/cn/Levels.xml", "Config/cn/NpcProps.xml", "Config/cn/GoldProps.xml",
                                   "Config/cn/MoneyProps.xml"};

std::string MakeRoot() {
    std::string pattern = (fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/tw-fuzz-XXXXXX");
    // mkdtemp replaces the six X's in place, so the same string then holds the path of the new
    // folder.
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern;
}

}  // namespace

const FuzzScratch& FuzzScratch::Get() {
    static const FuzzScratch scratch;
    return scratch;
}

// root_ is declared first in the class and so is ready when the other two paths are built from it.
FuzzScratch::FuzzScratch() : root_(MakeRoot()), assets_(root_ + "/assets"), data_(root_ + "/data") {
    Log::SetSink([](LogLevel, std::string_view) {});
    for (const char* table : kTables) RestoreAsset(table);
    TextAssets::SetRoot(assets_);
    tw::DataFolder::SetPath(data_);
}

FuzzScratch::~FuzzScratch() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

std::string FuzzScratch::AssetPath(std::string_view assetFile) const { return assets_ + "/" + std::string(assetFile); }

void FuzzScratch::WriteAsset(std::string_view assetFile, std::string_view text) const {
    const std::string path = AssetPath(assetFile);
    fs::create_directories(fs::path(path).parent_path());
    WriteFile(path, text);
}

void FuzzScratch::RestoreAsset(std::string_view assetFile) const {
    WriteAsset(assetFile, ReadFile(std::string(TW_ASSETS_DIR) + "/" + std::string(assetFile)));
}

void FuzzScratch::ClearDataFolder() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data_, ec)) fs::remove_all(entry.path(), ec);
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, std::string_view text) {
    // Truncation matters when a short input follows a longer one: no tail of the old file is left.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    // The length is passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

}  // namespace tw::fuzz
