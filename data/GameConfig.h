#pragma once
// Which language folder under Config/ the prop tables come from.

#include <string>

#include "data/SharedInstance.h"

namespace tw {

class GameConfig : public SharedInstance<GameConfig> {
public:
    const std::string lang = "cn";

    // "Config/<lang>/<fileName>"
    std::string ConfigPath(const std::string& fileName) const { return "Config/" + lang + "/" + fileName; }
};

}  // namespace tw
