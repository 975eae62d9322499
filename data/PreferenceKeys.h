#pragma once
// Every key the game keeps in the preference store, with its default. An
// indexed key is the base name directly followed by the index in decimal:
// "armorLevel" for tank slot 1 is armorLevel1, "levelStarNum02" index 49 is
// levelStarNum0249.

#include <string>
#include <string_view>

namespace tw {

class PlayerAttribute;

class PreferenceKeys {
public:
    static std::string Indexed(std::string_view base, int index);

    // Per tank slot s = 0, 1: the six upgrade levels (int, default 0).
    static constexpr int kTankSlots = 2;
    static constexpr std::string_view armorLevel = "armorLevel";
    static constexpr std::string_view weaponsLevel = "weaponsLevel";
    static constexpr std::string_view moveSpeedLevel = "moveSpeedLevel";
    static constexpr std::string_view attackSpeedLevel = "attackSpeedLevel";
    static constexpr std::string_view turretSpeedLevel = "turretSpeedLevel";
    static constexpr std::string_view propsAdsorptionLevel = "propsAdsorptionLevel";
    static constexpr int kLevelDefault = 0;

    // Carried from run to run; the game itself never changes them.
    static constexpr int kDayLogInMarks = 3;
    static constexpr std::string_view firstDayLogIn = "firstDayLogIn";  // + j, int, 0
    static constexpr std::string_view showQuality = "showQuality";      // int, 0
    static constexpr std::string_view currentLang = "currentLang";      // string, the device's language
    static constexpr std::string_view preDay = "preDay";                // int
    static constexpr int kPreDayDefault = -1;
    static constexpr std::string_view dayLogIndex = "dayLogIndex";      // int
    static constexpr int kDayLogIndexDefault = 2;
    static constexpr int kStarSlots = 50;
    static constexpr std::string_view levelStarNum = "levelStarNum";      // + j, int, 0
    static constexpr std::string_view levelStarNum02 = "levelStarNum02";  // + j, int, 0

    // Copies written on the way out; nothing reads them back.
    static constexpr std::string_view playerGoldNum = "playerGoldNum";    // int
    static constexpr std::string_view playerScoreNum = "playerScoreNum";  // int
    // The misspelling is the stored key; changing it would orphan old values.
    static constexpr std::string_view SoundVulome = "SoundVulome";        // float
    static constexpr std::string_view MusicVulome = "MusicVulome";        // float

    // Sound switches (float): 1 on, 0 off; read at start-up and by the settings screen.
    static constexpr std::string_view SoundOn = "SoundOn";
    static constexpr std::string_view MusicOn = "MusicOn";
    static constexpr float kSwitchDefault = 1.f;

    // The volume sliders' levels (float, 0 … 1): a channel switched on plays at its level.
    static constexpr std::string_view MusicLevel = "MusicLevel";
    static constexpr std::string_view SoundLevel = "SoundLevel";
    static constexpr float kLevelVolumeDefault = 1.f;

    // Vibration and a controller's rumble on hits, blasts and bosses (int): 1 on (the default), 0 off.
    static constexpr std::string_view VibrationOn = "VibrationOn";

    // The frame-rate readout (int): 1 shown, 0 hidden; the settings switch and F3 set it.
    static constexpr std::string_view ShowFrameRate = "ShowFrameRate";
    // The window fills the display (int): 1 yes, 0 no; F11 sets it, the next run opens so.
    static constexpr std::string_view FullScreen = "FullScreen";

    // Joystick tuning, stored as text; the game never writes them.
    static constexpr std::string_view DoubleClick = "DoubleClick";      // float text
    static constexpr std::string_view kDoubleClickDefault = "0.3";
    static constexpr std::string_view JoyScaleTouch = "JoyScaleTouch";  // int text, percent
    static constexpr std::string_view JoyRadius = "JoyRadius";          // int text, percent
    static constexpr std::string_view JoyScaleBG = "JoyScaleBG";        // int text, percent
    static constexpr std::string_view kJoyPercentDefault = "100";

    // The house advertisements' caps, carried across restarts (AdPacing).
    static constexpr std::string_view AdPlaySeconds = "AdPlaySeconds";            // float, seconds of play in this install
    static constexpr std::string_view AdBattlesFinished = "AdBattlesFinished";    // int, results screens opened
    static constexpr std::string_view AdLastInterstitial = "AdLastInterstitial";  // float, play second of the last one; -1 none
    static constexpr std::string_view AdLastVideo = "AdLastVideo";                // float, play second of the last video; -1 none
    static constexpr std::string_view AdVideoDay = "AdVideoDay";                  // int, local day of the videos counted
    static constexpr std::string_view AdVideosToday = "AdVideosToday";            // int, videos shown that day

    // 1 once the tank has moved in a battle: the stick's hint no longer shows (int, 0).
    static constexpr std::string_view StickHintDone = "StickHintDone";

    // The device's language as the language names spell it ("Chinese",
    // "English", ...): the first of its preferred locales that names one
    // (the C locale reads as English); "Unknown" when none does.
    static std::string DeviceLanguage();

    // The six level keys of one tank slot, read into and written from a record.
    static void LoadTankLevels(int slot, PlayerAttribute& levels);
    static void SaveTankLevels(int slot, const PlayerAttribute& levels);
};

}  // namespace tw
