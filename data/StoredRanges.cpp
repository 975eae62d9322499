/*
 * Brings values from the save file and the preference store into playable ranges, logging a
 * warning for each one it changes or refuses. The save record is corrected in place in one pass;
 * its limits for passed levels and upgrades come from the shared level and upgrade tables, so
 * those should be filled first, or fallback limits apply. Preferences are checked one at a time by
 * a function registered with the store, which picks a range by key and then handles the value by
 * its stored type.
 */
#include "data/StoredRanges.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

#include "data/GoldPropConfig.h"
#include "data/LevelConfig.h"
#include "data/NumberText.h"
#include "data/PreferenceKeys.h"
#include "data/UserData.h"
#include "platform/core/Log.h"

namespace tw {

namespace {

// Both overloads must be declared ahead of Hold: for int and float arguments a template finds only
// the functions that stand before it.
std::string Text(std::int32_t value) { return std::to_string(value); }
std::string Text(float value) { return NumberText::FormatFloat(value); }

// Takes one value into its range and says so when it was outside.
template <class Number>
void Hold(const std::string& where, std::string_view key, Number& value, const PlayableRange& range) {
    // The type of the value picks the Clamp overload. A value in range comes back unchanged, so
    // equality means there is nothing to report. The assignment comes last because the warning
    // quotes the old value.
    const Number held = range.Clamp(value);
    if (held == value) return;
    Log::Warning(where + ": " + std::string(key) + " " + Text(value) + " is not " + range.Describe() +
                 "; the game takes " + Text(held));
    value = held;
}

void HoldSave(std::string_view key, std::int32_t& value, const PlayableRange& range) {
    Hold(std::string("save file"), key, value, range);
}
void HoldSave(std::string_view key, float& value, const PlayableRange& range) {
    // The standard spelling of a value that is no number reads back as one; it plays as the low end.
    if (std::isnan(value)) {
        // Handled before Hold, because PlayableRange::Clamp answers NaN with the high end when the
        // low end is excluded. Infinity does go on to Hold and comes back finite.
        Log::Warning("save file: " + std::string(key) + " is no number; the game takes " + Text(static_cast<float>(range.low)));
        value = static_cast<float>(range.low);
        return;
    }
    Hold(std::string("save file"), key, value, range);
}

// An upgrade's levels are those of its table; its value lies where the table's values lie.
PlayableRange LevelsOf(const GoldProp* prop) {
    // An upgrade without a table entry is limited by the full-set level, 15.
    return {0, static_cast<double>(prop ? prop->max_level : PlayerAttribute::kFullSetLevel)};
}

// 0 is where a new record stands until its first battle looks its values up.
PlayableRange ValuesOf(const GoldProp* prop) {
    if (!prop || prop->prop_levels.empty()) return PlayableRanges::kUpgradeRatio;
    double low = std::min(0.f, prop->max_ratio), high = prop->max_ratio;
    for (const auto& [level, row] : prop->prop_levels) {
        // Rows may rise or fall with the level, so both ends are searched. Rows of 0.9 and 0.6
        // with a max_ratio of 0.5 give 0 to 0.9; a row of -2 would move the low end to -2.
        low = std::min<double>(low, row.ratio);
        high = std::max<double>(high, row.ratio);
    }
    return {low, high};
}

void ClampAttribute(PlayerAttribute& a) {
    // The save file's keys of each upgrade's level and value, from the first id on.
    struct Keys {
        std::string_view level, value;
    };
    // The rows must follow the order of the attribute ids, since a row is picked by id minus the
    // first id. The assertion below checks only their number, so swapped rows would still compile
    // and put the wrong key in the warnings.
    static constexpr Keys kKeys[] = {
        {"propsAdsorptionLevel", "propsAdsorption"}, {"moveSpeedLevel", "moveSpeed"}, {"turretSpeedLevel", "turretSpeed"},
        {"armorLevel", "armor"},                     {"weaponsLevel", "weapons"},     {"attackSpeedLevel", "attackSpeed"},
    };
    static_assert(std::size(kKeys) == std::size_t{GoldPropConfig::kLastAttributeId - GoldPropConfig::kFirstAttributeId + 1});
    const auto& table = GoldPropConfig::Instance().gold_prop_list;
    for (std::int32_t id = GoldPropConfig::kFirstAttributeId; id <= GoldPropConfig::kLastAttributeId; ++id) {
        const auto it = table.find(id);
        const GoldProp* prop = it == table.end() ? nullptr : &it->second;
        const Keys& keys = kKeys[id - GoldPropConfig::kFirstAttributeId];
        std::int32_t level = a.getAttributeLevelByPropId(id);
        float value = a.getAttributeValueByPropId(id);
        // Level and value are held separately: cutting a level from 20 to 15 does not look up a
        // new value for it.
        HoldSave(keys.level, level, LevelsOf(prop));
        HoldSave(keys.value, value, ValuesOf(prop));
        a.setAttributeByPropId(id, level, value);
    }
}

// The highest passed sub-level names one of the tables, or (0, 0) for nothing passed.
void ClampPassed(UserData& user) {
    const LevelConfig& levels = LevelConfig::Instance();
    // The map is ordered by id, so its last key is the highest level; an empty table allows ids up
    // to 1000.
    const double lastLevel = levels.levels.empty() ? 1'000 : levels.levels.rbegin()->first;
    HoldSave("max_passed_level_id", user.max_passed_level_id, {0, lastLevel});
    // Relies on the level id having been held just above. A level of -3 has become 0 by now, which
    // forces the sub-level to 0 as well and gives the pair (0, 0).
    const double lastSub = user.max_passed_level_id == 0 ? 0 : levels.max_sub_level_num;
    HoldSave("max_passed_sub_level_id", user.max_passed_sub_level_id, {0, lastSub});
}

// ---- the preference store

bool StartsWithIndexed(std::string_view key, std::string_view base) {
    // The bare base name does not count as indexed: armorLevel1 matches armorLevel, but armorLevel
    // alone or armorLevelX does not.
    if (!key.starts_with(base) || key.size() == base.size()) return false;
    return std::all_of(key.begin() + static_cast<std::ptrdiff_t>(base.size()), key.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// The range of a stored key, or none for a key the game only carries along.
const PlayableRange* RangeOfPreference(std::string_view key) {
    using K = PreferenceKeys;
    // Static because its address is returned. The limit is the fixed 15, whereas the levels in the
    // save record follow the upgrade table.
    static constexpr PlayableRange kTankLevel{0, PlayerAttribute::kFullSetLevel};
    for (std::string_view flag : {K::SoundOn, K::MusicOn, K::SoundLevel, K::MusicLevel})
        if (key == flag) return &StoredRanges::kSwitch;
    for (std::string_view flag : {K::ShowFrameRate, K::FullScreen, K::StickHintDone})
        if (key == flag) return &StoredRanges::kFlag;
    if (key == K::AdPlaySeconds) return &StoredRanges::kPlaySeconds;
    if (key == K::AdLastInterstitial || key == K::AdLastVideo) return &StoredRanges::kPlayMoment;
    if (key == K::AdBattlesFinished || key == K::AdVideosToday) return &StoredRanges::kCount;
    if (key == K::DoubleClick) return &StoredRanges::kDoubleClick;
    if (key == K::JoyScaleTouch || key == K::JoyRadius || key == K::JoyScaleBG) return &StoredRanges::kJoyPercent;
    // A key such as levelStarNum0249 fits both bases, as index 0249 or 49; sharing one range makes
    // the order of the tests irrelevant.
    if (StartsWithIndexed(key, K::levelStarNum) || StartsWithIndexed(key, K::levelStarNum02)) return &StoredRanges::kStars;
    for (std::string_view level : {K::armorLevel, K::weaponsLevel, K::moveSpeedLevel, K::attackSpeedLevel,
                                   K::turretSpeedLevel, K::propsAdsorptionLevel})
        if (StartsWithIndexed(key, level)) return &kTankLevel;
    return nullptr;
}

// The joystick values are numbers kept as text.
bool HoldText(const std::string& key, std::string& text, const PlayableRange& range) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the end is compared to refuse text
    // like 100px. Empty text gives an error, and inf parses but fails the finite test.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        Log::Warning("preferences: " + key + " \"" + text + "\" is no number; the game takes its default");
        return false;
    }
    const float held = range.Clamp(number);
    // Text in range keeps its own spelling; only a changed number is written anew.
    if (held == number) return true;
    Log::Warning("preferences: " + key + " " + text + " is not " + range.Describe() + "; the game takes " + Text(held));
    text = NumberText::FormatFloat(held);
    return true;
}

}  // namespace

void StoredRanges::Clamp(UserData& user) {
    ClampPassed(user);
    ClampAttribute(user.player_attribute);
    HoldSave("player_gold_num", user.player_gold_num, kGold);
    HoldSave("sound_volume", user.user_setting.sound_volume, kVolume);
    HoldSave("music_volume", user.user_setting.music_volume, kVolume);
    for (UserProp& prop : user.user_props_list) {
        HoldSave("UserProp num", prop.num, kPropCount);
        HoldSave("UserProp ratio", prop.ratio, PlayableRanges::kShopRatio);
    }
    // Leaves early when the record has no level list, so a check unrelated to stars belongs above
    // this line.
    if (!user.user_levels_info.passed_levels) return;
    for (UserLevelInfo& level : *user.user_levels_info.passed_levels)
        if (level.passed_sub_levels)
            for (UserSubLevelInfo& sub : *level.passed_sub_levels) HoldSave("stars", sub.stars, kStars);
}

// True keeps the value, corrected in place if it was outside its range; false goes with a warning
// that the default is taken. A key without a range passes untouched.
bool StoredRanges::CheckPreference(const std::string& key, Preferences::Value& value) {
    const PlayableRange* range = RangeOfPreference(key);
    if (!range) return true;
    if (std::string* text = std::get_if<std::string>(&value)) return HoldText(key, *text, *range);
    if (float* number = std::get_if<float>(&value)) {
        // A preference has a default to fall back on, so NaN is refused here instead of becoming
        // the low end as in the save file.
        if (std::isnan(*number)) {
            Log::Warning("preferences: " + key + " is no number; the game takes its default");
            return false;
        }
        Hold(std::string("preferences"), key, *number, *range);
    } else if (int* number = std::get_if<int>(&value)) {
        Hold(std::string("preferences"), key, *number, *range);
    }
    return true;
}

// The check is a static member, so no StoredRanges object has to exist for it.
void StoredRanges::Install() { Preferences::SetValueCheck(&StoredRanges::CheckPreference); }

}  // namespace tw
