#include "platform/storage/TextAssets.h"

#include <filesystem>

#include "platform/storage/SafeFile.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// The shipped assets: share/tankwaves beside an installed program's bin/, or
// the link to them in the build folder the program was built in; else the
// working folder's assets/.
std::string ShippedAssets() {
#ifdef TW_BUILT_IN_ASSETS
    return TW_BUILT_IN_ASSETS;  // the web build: packed into the page at this path, or read there on node
#endif
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    for (const fs::path& candidate : {program.parent_path() / ".." / "share" / "tankwaves", program.parent_path() / "assets"})
        if (fs::is_directory(candidate / "Config", ec)) return fs::weakly_canonical(candidate, ec).string();
    return "assets";
}

std::string& CurrentRoot() {
    static std::string root = ShippedAssets();
    return root;
}

bool StaysInside(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

const std::string& TextAssets::Root() { return CurrentRoot(); }

void TextAssets::SetRoot(const std::string& folder) { CurrentRoot() = folder; }

std::string TextAssets::Find(std::string_view pathWithoutExtension) {
    const fs::path relative{std::string(pathWithoutExtension)};
    if (!StaysInside(relative)) return {};
    const fs::path wanted = fs::path(Root()) / relative;
    std::error_code ec;
    const fs::path folder = wanted.parent_path();
    const std::string stem = wanted.filename().string();
    // An asset's name is its file name without the extension. Several files may
    // share a stem; take the first by name so the choice is stable.
    std::string best;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path candidate = it->path();
        if (candidate.stem().string() != stem || !it->is_regular_file(ec)) continue;
        if (best.empty() || candidate.string() < best) best = candidate.string();
    }
    return best;
}

std::optional<std::string> TextAssets::LoadFile(std::string_view relativeFile) {
    SafeFile::ReadResult file = ReadFile(relativeFile);
    if (file.status != SafeFile::ReadStatus::Read) return std::nullopt;
    return std::move(file.text);
}

SafeFile::ReadResult TextAssets::ReadFile(std::string_view relativeFile) {
    const fs::path relative{std::string(relativeFile)};
    if (!StaysInside(relative)) return {SafeFile::ReadStatus::Missing, {}, std::string(relativeFile) + " is no asset path"};
    return SafeFile::ReadWhole((fs::path(Root()) / relative).string());
}

std::optional<std::string> TextAssets::Load(std::string_view pathWithoutExtension) {
    SafeFile::ReadResult file = Read(pathWithoutExtension);
    if (file.status != SafeFile::ReadStatus::Read) return std::nullopt;
    return std::move(file.text);
}

SafeFile::ReadResult TextAssets::Read(std::string_view pathWithoutExtension) {
    const std::string file = Find(pathWithoutExtension);
    if (file.empty()) return {SafeFile::ReadStatus::Missing, {}, std::string(pathWithoutExtension) + " is no asset"};
    return SafeFile::ReadWhole(file);
}

}  // namespace tw
