/*
 * Reads tuning numbers kept as text in the preference store. Each public method hands its key and
 * default text to Read, which asks the store on every call and caches nothing.
 */
#include "data/SettingDebugMediator.h"

#include <charconv>
#include <string>

#include "data/PreferenceKeys.h"
#include "platform/storage/Preferences.h"

namespace tw {

namespace {

template <class Number>
Number Read(std::string_view key, std::string_view fallback) {
    const std::string text = Preferences::GetString(std::string(key), std::string(fallback));
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "80%" stops after 80 and falls through to the default.
    if (error == std::errc{} && end == text.data() + text.size()) return value;
    // Overwrites whatever a partial parse left in value; the default text must itself parse as
    // Number.
    std::from_chars(fallback.data(), fallback.data() + fallback.size(), value);
    return value;
}

}  // namespace

float SettingDebugMediator::DoubleClick() {
    return Read<float>(PreferenceKeys::DoubleClick, PreferenceKeys::kDoubleClickDefault);
}

int SettingDebugMediator::JoyScaleTouch() {
    return Read<int>(PreferenceKeys::JoyScaleTouch, PreferenceKeys::kJoyPercentDefault);
}

int SettingDebugMediator::JoyRadius() { return Read<int>(PreferenceKeys::JoyRadius, PreferenceKeys::kJoyPercentDefault); }

int SettingDebugMediator::JoyScaleBG() { return Read<int>(PreferenceKeys::JoyScaleBG, PreferenceKeys::kJoyPercentDefault); }

}  // namespace tw
