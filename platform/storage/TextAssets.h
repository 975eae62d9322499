#pragma once
// Text assets shipped with the game, looked up by a relative path without
// extension ("Config/cn/Levels" finds Config/cn/Levels.xml). The folder is
// found from the program's own place: share/tankwaves beside an installed
// bin/, or the build folder's link to the source's assets/.

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/SafeFile.h"

namespace tw {

class TextAssets {
public:
    // The whole text, or nothing when there is no such asset. Paths that are
    // absolute or climb out of the assets folder find nothing.
    static std::optional<std::string> Load(std::string_view pathWithoutExtension);
    // The same, saying why there is nothing (as ReadFile does).
    static SafeFile::ReadResult Read(std::string_view pathWithoutExtension);
    // The file that Load would read, or empty.
    static std::string Find(std::string_view pathWithoutExtension);
    // The asset file of exactly this relative name, extension included, or nothing.
    static std::optional<std::string> LoadFile(std::string_view relativeFile);
    // The same, saying why there is nothing: no file, a folder or a pipe in its
    // place, no permission, a loop of links, more than SafeFile::kLargestFile.
    static SafeFile::ReadResult ReadFile(std::string_view relativeFile);

    static const std::string& Root();
    static void SetRoot(const std::string& folder);
};

}  // namespace tw
