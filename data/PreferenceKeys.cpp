/*
 * Builds indexed preference keys, copies a tank slot's upgrade levels between the store and a
 * record, and picks a language name from the device's locales. Loading and saving walk the same
 * table of keys and member pointers, so both agree on which key belongs to which field.
 */
#include "data/PreferenceKeys.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/core/DeviceLocale.h"
#include "platform/storage/Preferences.h"
#include "data/PlayerAttribute.h"

namespace tw {

std::string PreferenceKeys::Indexed(std::string_view base, int index) {
    return std::string(base) + std::to_string(index);
}

namespace {

// Each level key with the record field it mirrors, in load and save order.
using LevelField = std::int32_t PlayerAttribute::*;
// A new level is loaded and saved only once it has a row here, and the array size must grow with
// it.
constexpr std::array<std::pair<std::string_view, LevelField>, 6> kTankLevels{{
    {PreferenceKeys::armorLevel, &PlayerAttribute::armorLevel},
    {PreferenceKeys::weaponsLevel, &PlayerAttribute::weaponsLevel},
    {PreferenceKeys::moveSpeedLevel, &PlayerAttribute::moveSpeedLevel},
    {PreferenceKeys::attackSpeedLevel, &PlayerAttribute::attackSpeedLevel},
    {PreferenceKeys::turretSpeedLevel, &PlayerAttribute::turretSpeedLevel},
    {PreferenceKeys::propsAdsorptionLevel, &PlayerAttribute::propsAdsorptionLevel},
}};

// Language prefixes of the locale and the names the interface sizes by.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kLanguages{{
    {"zh", "Chinese"}, {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"},
    {"fr", "French"}, {"de", "German"}, {"es", "Spanish"}, {"it", "Italian"},
    {"pt", "Portuguese"}, {"ru", "Russian"}, {"ar", "Arabic"}, {"tr", "Turkish"},
}};

}  // namespace

std::string PreferenceKeys::DeviceLanguage() {
    // The order of preference decides, and a locale without a match passes the turn on: "nl_NL"
    // followed by "pt_BR" gives "Portuguese".
    for (const std::string& locale : DeviceLocale::Preferred()) {
        for (const auto& [prefix, name] : kLanguages)
            if (locale.starts_with(prefix)) return std::string(name);
        // The C locale's messages are English.
        if (locale == "C" || locale.starts_with("C.") || locale == "POSIX") return "English";
    }
    return "Unknown";
}

// Only the levels are overwritten; the values that battle code uses stay as they were until
// RefreshAttributes runs.
void PreferenceKeys::LoadTankLevels(int slot, PlayerAttribute& levels) {
    for (const auto& [base, field] : kTankLevels)
        levels.*field = Preferences::GetInt(Indexed(base, slot), kLevelDefault);
}

void PreferenceKeys::SaveTankLevels(int slot, const PlayerAttribute& levels) {
    for (const auto& [base, field] : kTankLevels) Preferences::SetInt(Indexed(base, slot), levels.*field);
}

}  // namespace tw
