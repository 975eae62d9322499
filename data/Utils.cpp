#include "data/Utils.h"

#include <cmath>

#include "platform/storage/DataFolder.h"
#include "platform/storage/TextAssets.h"

namespace tw {

std::optional<std::string> Utils::LoadConfig(const std::string& assetFile) {
    std::string path = assetFile;
    if (path.ends_with(".xml")) {
        for (auto at = path.find(".xml"); at != std::string::npos; at = path.find(".xml", at)) path.erase(at, 4);
    }
    return TextAssets::Load(path);
}

std::string Utils::getDataPath() { return DataFolder::Path(); }

float Utils::getAngle(float x, float y) {
    float a = std::atan2(y, x) * -57.29578f + 90.f;
    a = std::fmod(a + 360.f, 360.f);
    return static_cast<float>(static_cast<int>(a * 100.f)) / 100.f;
}

}  // namespace tw
