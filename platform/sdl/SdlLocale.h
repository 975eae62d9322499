#pragma once
// The system's preferred locales as SDL reports them ("en_GB", "de").

#include <string>
#include <vector>

namespace tw {

class SdlLocale {
public:
    static std::vector<std::string> Preferred();
};

}  // namespace tw
