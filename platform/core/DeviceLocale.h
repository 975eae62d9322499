#pragma once
// The languages the device prefers, most wanted first, as the system names
// them ("en_GB", "zh_CN", "de"). The window layer sets them from the system's
// preferred locales at start-up; until then, or when it finds none, they come
// from the locale variables LC_ALL, LC_MESSAGES and LANG.

#include <string>
#include <vector>

namespace tw {

class DeviceLocale {
public:
    static void SetPreferred(std::vector<std::string> locales);
    static std::vector<std::string> Preferred();
};

}  // namespace tw
