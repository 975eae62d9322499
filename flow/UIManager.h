#pragma once
// The screen manager: the game's entry point and its one long-lived
// controller. It holds the game state and the shared blackboard, opens and
// closes every screen (one instance slot each, so a screen is never open
// twice), plays the background music and runs the start-up sequence.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "flow/FloatingWidgetPool.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "shared/BattleHost.h"
#include "shared/SharedState.h"

namespace tw {

class SoundSource;

class UIManager : public Component, public BattleHost {
public:
    using GameState = tw::GameState;

    // The manager, and the preferences it carries (the game state and the
    // battle's flags live in the shared state).
    static inline UIManager* UIManagerScript = nullptr;
    static inline std::array<std::int32_t, 50> levelStarNum{};
    static inline std::array<std::int32_t, 50> levelStarNum02{};
    static inline std::int32_t showQuality = 0;
    static inline std::int32_t preDay = -1;
    static inline std::int32_t dayLogIndex = 2;
    static inline std::array<std::int32_t, 3> firstDayLogIn{};
    // Start-up ran to its end: every table and the save file were read. No battle starts before.
    static inline bool startupFinished = false;

    // Parents of screens.
    Ref<SceneObject> UIParent, GameUI, PopUI;

    // Screens: a template slot set by the content and an instance slot.
    Template gameMenuTemplate, gameSettingTemplate, infoTemplate, GameLevelTemplate, loadingTemplate,
        GameSceneTemplate, pauseTemplate, gameOverTemplate, GoldShopTemplate, MoneyShopTemplate, GameHelpTemplate,
        GameInfoTemplate, resurrectionTemplate;
    Ref<SceneObject> gameMenu, gameSetting, info, gameLevel, loading, gameScene, pause, gameOver, GoldShop, MoneyShop,
        gameHelp, gameInfo, resurrection;

    // The battle world.
    std::vector<Template> levelground;
    Ref<SceneObject> curLevelScene;
    std::vector<SoundClipPtr> backClip;  // 0 menu, 1–4 battle, 5 defeat, 6 victory

    // Shared templates and objects.
    // (The battle's templates, the widget camera and the skid marks are the battle host's.)
    Ref<SceneObject> SpecialEffectParent;
    Template NotEnoughCoin, Exit, GetRewardTemplate;
    // Where the floating widgets over the battle come from and go back to.
    FloatingWidgetPool floatingWidgets;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnRemove() override;

    // Screen operations.
    void ShowGameMenu();
    void ShowGameSetting();
    void ShowInfo();
    void ShowGameLevelQuarn();
    void ShowLoading();
    void ShowGameScene();
    void ShowGamePause();
    // The window lost its focus or went out of sight: a running battle pauses, and waits for the player.
    void PauseInTheBackground();
    // The tank was destroyed: the revive offer first, once a battle, when a video may play; else the defeat.
    void ShowGameOver() override;
    // The defeat results.
    void ShowDefeat();
    // A revive video may play now: house advertisements are shown and the pacing allows a video.
    static bool ReviveVideoMayPlay();
    void ShowGameWin() override;
    void ShowGoldShop();
    void ShowMoneyShop();
    void ShowGameHelp();
    void ShowGameInfo();
    // Closes the battle screen; no floating widget stays shown over the menus.
    void CloseGameScene();
    void CloseInfo();
    void ShowBackGround();
    // The menu music once the defeat or victory sting that plays now has been heard whole.
    void ShowBackGroundAfterSting();
    // Closing a pause or a shop over a running battle brings the battle's music back.
    void CloseBackGround();
    void ShowGame();

    // A copy of `recipe` hung at the origin of `parent`, filling it.
    static SceneObject* AddChild(SceneObject* parent, const Template& recipe);
    SceneObject* TakeFloatingWidget(const Template& recipe) override;
    // Floating widgets shown now.
    int FloatingWidgetsShown() const;

    void PlayBackSound(int index, bool isLoop);
    void MusicChange(float val);
    void SoundChange(float val);
    // Each channel at its slider's level while switched on, silent while off.
    void InitSound();
    // A volume slider's stored level, 0 … 1 ("MusicLevel", "SoundLevel").
    static float ChannelLevel(std::string_view key);
    // Whether a sound switch ("MusicOn", "SoundOn") is on: stored as 1.
    static bool ChannelOn(std::string_view key);
    // Switches a channel on, at its slider's level, or off, and remembers the switch.
    static void TurnMusic(bool on);
    static void TurnSound(bool on);
    static void GetData();
    static void SaveData();
    // Shows the interface in a language ("Chinese" or "English"), remembered as
    // "currentLang": every open screen is re-texted and re-sized at once.
    static void SetLanguage(std::string_view language);
    // Every way out of the application: preferences and save file.
    static void SaveAll();
    // The way out the player asks for: what the player has so far is saved,
    // then the exit confirmation opens, unless it is open already.
    static void ShowExit();
    void MoreGame() {}
    void Grade() {}

    // The device back key, for the screen on top only, once a frame: true when
    // it was released this frame, `screen` is the newest open screen of the
    // topmost parent that holds one, and no other screen took it.
    static bool TakeBackKey(const SceneObject& screen);
    bool IsBattleScreenOpen() const override { return IsOpen(gameScene); }

    // The index of the background clip that is playing, −1 when none.
    int PlayingBackClip() const;
    // Instance slots holding an open screen, in the screen table's order.
    std::string OpenScreens() const;
    SoundSource& musicSource() const { return *music_; }

private:
    void HandBack(SceneObject& widget) override;
    static bool IsOpen(const Ref<SceneObject>& slot) { return slot && !slot->IsDestroyed(); }
    // Opens a screen into its slot unless it is open; false when the copy failed.
    bool Open(Ref<SceneObject>& slot, const Template& recipe, const Ref<SceneObject>& parent);
    void LoadTablesAndSaveFile();

    const SceneObject* TopScreen() const;

    SoundSource* music_ = nullptr;
    int battleClip_ = -1;  // the battle music this battle picked; −1 outside a battle
    std::int64_t backKeyTakenInFrame_ = -1;
    int videoRewardSubscription_ = 0;
};

}  // namespace tw
