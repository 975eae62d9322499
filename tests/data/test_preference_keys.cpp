/*
 * Checks the stored preferences: how an indexed key is spelled, what an absent, unreadable or
 * out-of-range value reads as, and how tank levels are kept per slot. Tests that need a given file
 * write it to Preferences::FilePath() and then read it through the same getters the game data
 * uses. The store, its value check, the preferred locales and LC_ALL are shared by the whole
 * process, so a test that changes the check or the locales puts them back itself.
 */
#include "data/PreferenceKeys.h"
#include "data/SettingDebugMediator.h"
#include "data/StoredRanges.h"
#include "platform/core/DeviceLocale.h"
#include "tests/data/DataTestSupport.h"

namespace tw::test {
namespace {

TEST(PreferenceKeyNames, IndexFollowsTheBaseName) {
    // The index is appended in plain decimal, with no separator or padding, even when the base
    // itself ends in digits: levelStarNum02 with 0 gives levelStarNum020 and with 10 gives
    // levelStarNum0210.
    const std::tuple<std::string_view, int, const char*> cases[] = {
        {PreferenceKeys::weaponsLevel, 1, "weaponsLevel1"},
        {PreferenceKeys::armorLevel, 0, "armorLevel0"},
        {PreferenceKeys::levelStarNum02, 0, "levelStarNum020"},
        {PreferenceKeys::levelStarNum02, 10, "levelStarNum0210"},
        {PreferenceKeys::levelStarNum02, 49, "levelStarNum0249"},
        {PreferenceKeys::levelStarNum, 49, "levelStarNum49"},
        {PreferenceKeys::firstDayLogIn, 2, "firstDayLogIn2"},
        {PreferenceKeys::propsAdsorptionLevel, 1, "propsAdsorptionLevel1"},
    };
    for (const auto& [base, index, key] : cases) EXPECT_EQ(PreferenceKeys::Indexed(base, index), key);
}

using PreferenceKeyFile = DataTest;

// The preference file a first run writes (the fuzzing corpus keeps one): each
// key reads the entry stored under its spelling, misspellings included, and
// holds the value a first run stores.
TEST_F(PreferenceKeyFile, AFirstRunsStoredFileReadsThroughTheKeys) {
    // copy_file does not create directories, so the folder of the preference file has to exist
    // first.
    fs::create_directories(fs::path(Preferences::FilePath()).parent_path());
    fs::copy_file(fs::path(TW_ASSETS_DIR) / ".." / "fuzz" / "corpus" / "preferences" / "first_run.xml",
                  Preferences::FilePath());
    // Makes the store take up the copied file in place of what it held in memory.
    Preferences::Reload();
    using Keys = PreferenceKeys;
    const std::pair<std::string_view, float> floats[] = {{Keys::SoundVulome, 1.f}, {Keys::MusicVulome, 1.f}};
    for (const auto& [key, stored] : floats) {
        EXPECT_TRUE(Preferences::Contains(std::string(key))) << key;
        // The fallback of -1 differs from the stored 1, so a key whose spelling misses its entry
        // fails here instead of passing on the default.
        EXPECT_EQ(Preferences::GetFloat(std::string(key), -1.f), stored) << key;
    }
    const std::pair<std::string_view, int> ints[] = {{Keys::preDay, Keys::kPreDayDefault},
                                                     {Keys::dayLogIndex, Keys::kDayLogIndexDefault}};
    for (const auto& [key, stored] : ints) {
        EXPECT_TRUE(Preferences::Contains(std::string(key))) << key;
        EXPECT_EQ(Preferences::GetInt(std::string(key), 99), stored) << key;
    }
    EXPECT_TRUE(Preferences::Contains(std::string(Keys::currentLang)));
}

// The joystick tuning a fresh install has, and a stored value read back; text that is no number reads as the default.
TEST_F(PreferenceKeyFile, TheJoystickTuningStartsAtItsDefaults) {
    EXPECT_FLOAT_EQ(SettingDebugMediator::DoubleClick(), 0.3f);
    EXPECT_EQ(SettingDebugMediator::JoyScaleTouch(), 100);
    EXPECT_EQ(SettingDebugMediator::JoyRadius(), 100);
    EXPECT_EQ(SettingDebugMediator::JoyScaleBG(), 100);
    // The tuning values are stored as strings although they read as numbers, so the text "80"
    // comes back as the int 80.
    Preferences::SetString(std::string(PreferenceKeys::JoyRadius), "80");
    Preferences::SetString(std::string(PreferenceKeys::DoubleClick), "soon");
    EXPECT_EQ(SettingDebugMediator::JoyRadius(), 80);
    EXPECT_FLOAT_EQ(SettingDebugMediator::DoubleClick(), 0.3f);
}

TEST(PreferenceDeviceLanguage, ComesFromTheLocale) {
    const char* saved = std::getenv("LC_ALL");
    // The text is copied because setenv may invalidate the pointer that getenv returned. After the
    // loop the pointer itself only tells whether the variable was set.
    const std::string restore = saved ? saved : "";
    // The code before the underscore decides the language, C and POSIX count as English, and a
    // code that names no language gives "Unknown".
    const std::pair<const char*, const char*> cases[] = {{"zh_CN.UTF-8", "Chinese"}, {"en_GB.UTF-8", "English"},
                                                         {"de_DE", "German"},       {"C.UTF-8", "English"},
                                                         {"POSIX", "English"},      {"xx_YY", "Unknown"}};
    for (const auto& [locale, language] : cases) {
        ::setenv("LC_ALL", locale, 1);
        EXPECT_EQ(PreferenceKeys::DeviceLanguage(), language) << locale;
    }
    // An unset variable is removed again rather than set to empty text, so the environment ends as
    // it began.
    if (saved) ::setenv("LC_ALL", restore.c_str(), 1);
    else ::unsetenv("LC_ALL");
    // The system's preferred locales come first, the first that names a language winning.
    DeviceLocale::SetPreferred({"xx", "ja_JP", "en_US"});
    // "xx" names no language and is passed over, so ja_JP wins before en_US is reached.
    EXPECT_EQ(PreferenceKeys::DeviceLanguage(), "Japanese");
    // An empty list takes the preferred locales out again, so they do not decide the language in
    // later tests.
    DeviceLocale::SetPreferred({});
}

using PreferenceTankLevels = DataTest;

TEST_F(PreferenceTankLevels, FreshInstallReadsZerosAndSlotsStayApart) {
    PlayerAttribute slot0;
    PreferenceKeys::LoadTankLevels(0, slot0);
    EXPECT_EQ(slot0.armorLevel + slot0.weaponsLevel + slot0.attackSpeedLevel, 0);

    PlayerAttribute slot1;
    slot1.weaponsLevel = 4;
    slot1.propsAdsorptionLevel = 2;
    slot1.weapons = 99;  // values are never stored
    PreferenceKeys::SaveTankLevels(1, slot1);
    EXPECT_EQ(Preferences::GetInt("weaponsLevel1"), 4);
    // Saving slot 1 must not create the key of slot 0.
    EXPECT_FALSE(Preferences::Contains("weaponsLevel0"));

    // Flush writes the file and Reload reads it anew, so the levels loaded below come from disk
    // and not from memory.
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Reload();
    PlayerAttribute back;
    PreferenceKeys::LoadTankLevels(1, back);
    EXPECT_EQ(back.weaponsLevel, 4);
    EXPECT_EQ(back.propsAdsorptionLevel, 2);
    // weapons was 99 when slot 1 was saved. Only levels have keys, so the loaded record keeps its
    // default value of 0.
    EXPECT_EQ(back.weapons, 0.f);
}

using StoredPreferencesTest = DataTest;

// What the store reads is held to its key's range; a key the game only carries keeps what it held.
TEST_F(StoredPreferencesTest, EveryValueReadIsHeldToItsKeysRange) {
    // The entries go wrong in different ways: 100 for SoundOn is held to 1, 0 for JoyRadius to 10
    // and 99 for a star count to 3, while "nan" and "lots" are no usable numbers and give the
    // default. preDay has no range that changes it.
    WriteWhole(Preferences::FilePath(),
               "<preferences><float key=\"SoundOn\" value=\"100\"/><float key=\"MusicOn\" value=\"nan\"/>"
               "<float key=\"MusicLevel\" value=\"-1\"/><string key=\"JoyRadius\" value=\"0\"/>"
               "<string key=\"JoyScaleBG\" value=\"lots\"/><int key=\"levelStarNum0249\" value=\"99\"/>"
               "<int key=\"armorLevel1\" value=\"-5\"/><int key=\"AdVideosToday\" value=\"-5\"/>"
               "<int key=\"preDay\" value=\"-12345\"/></preferences>");
    StoredRanges::Install();
    EXPECT_EQ(Preferences::GetFloat("SoundOn", 1), 1.f);
    EXPECT_EQ(Preferences::GetFloat("MusicOn", 0.5f), 0.5f) << "no number: the default";
    EXPECT_EQ(Preferences::GetFloat("MusicLevel", 1), 0.f);
    EXPECT_EQ(SettingDebugMediator::JoyRadius(), 10);
    EXPECT_EQ(SettingDebugMediator::JoyScaleBG(), 100);
    EXPECT_EQ(Preferences::GetInt("levelStarNum0249", 0), 3);
    // The fallback of 7 shows that -5 was raised to the lower bound of 0 and not replaced by the
    // caller's default.
    EXPECT_EQ(Preferences::GetInt("armorLevel1", 7), 0);
    EXPECT_EQ(Preferences::GetInt("AdVideosToday", 7), 0);
    EXPECT_EQ(Preferences::GetInt("preDay", 0), -12345);
    // The check sits in the shared store and would go on changing what later tests read. The
    // expectations above do not end the test when they fail, so this line is still reached.
    Preferences::SetValueCheck({});
    std::string logged;
    // The lines are joined so that the search below does not depend on the order in which the
    // values were logged.
    for (const std::string& line : LogLines()) logged += line + "\n";
    for (const char* key : {"SoundOn 100", "MusicOn is no number", "JoyRadius 0", "levelStarNum0249 99", "armorLevel1 -5"})
        EXPECT_NE(logged.find(std::string("preferences: ") + key), std::string::npos) << key;
}

}  // namespace
}  // namespace tw::test
