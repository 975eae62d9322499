#include "data/Utils.h"

#include <cmath>

#include "platform/core/Maths.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextAssets.h"

namespace tw {

std::optional<std::string> Utils::LoadConfig(const std::string& assetFile) {
    SafeFile::ReadResult file = ReadConfig(assetFile);
    if (file.status != SafeFile::ReadStatus::Read) return std::nullopt;
    return std::move(file.text);
}

SafeFile::ReadResult Utils::ReadConfig(const std::string& assetFile) {
    if (!assetFile.ends_with(".xml")) return TextAssets::Read(assetFile);
    std::string path = assetFile;
    for (auto at = path.find(".xml"); at != std::string::npos; at = path.find(".xml", at)) path.erase(at, 4);
    // A table is its .xml file alone: a backup beside it with the same stem is no table.
    return TextAssets::ReadFile(path + ".xml");
}

std::string Utils::getDataPath() { return DataFolder::Path(); }

float Utils::getAngle(float x, float y) {
    float a = Maths::Atan2(y, x) * -57.29578f + 90.f;
    a = std::fmod(a + 360.f, 360.f);
    return static_cast<float>(static_cast<int>(a * 100.f)) / 100.f;
}

}  // namespace tw
