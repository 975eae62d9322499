/*
 * Answers with the list that was set or, while that is empty, with the first locale variable that
 * has a value, as a list of one.
 */
#include "platform/core/DeviceLocale.h"

#include <cstdlib>
#include <utility>

namespace tw {

namespace {

std::vector<std::string>& Set() {
    static std::vector<std::string> locales;
    return locales;
}

}  // namespace

void DeviceLocale::SetPreferred(std::vector<std::string> locales) { Set() = std::move(locales); }

std::vector<std::string> DeviceLocale::Preferred() {
    if (!Set().empty()) return Set();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return {value};
    return {};
}

}  // namespace tw
