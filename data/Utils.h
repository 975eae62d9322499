#pragma once
// Shared helpers: the configuration loader, the data folder, the ground-plane
// heading of a direction and the spawn-list shuffle.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Vec.h"
#include "platform/storage/SafeFile.h"

namespace tw {

class Utils {
public:
    // Text assets are named without extension, so every ".xml" is dropped from
    // the path; a request for an .xml file then reads exactly that .xml file.
    // Nothing when there is no such asset.
    static std::optional<std::string> LoadConfig(const std::string& assetFile);
    // The same, saying why there is nothing.
    static SafeFile::ReadResult ReadConfig(const std::string& assetFile);
    // The app's private data folder, without a trailing separator.
    static std::string getDataPath();

    // Compass heading in degrees, [0, 360): 0 for +y, 90 for +x, clockwise.
    // Single precision throughout, and cut (not rounded) to two decimals.
    static float getAngle(float x, float y);
    // Heading on the ground plane; the height is ignored.
    static float getAngle(const Vec3& dir) { return getAngle(dir.x, dir.z); }

    // Fisher-Yates from the end, on the game's random source.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Random::Int(0, n);
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

}  // namespace tw
