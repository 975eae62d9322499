#pragma once
// The results screen, for a lost and for a won battle. It records a win in
// the save file, writes the save file, stops time and shows the gold of the
// battle (and, for a win, the stars it earned and the best kept per
// sub-level); from it the player plays again, goes on to the next sub-level,
// returns to level selection or opens the upgrade shop above it.
//
// Clicks by name wait for the panel's animation: the opening motion ends by
// opening the screen for clicks, and a click plays a short motion whose end
// carries it out, so one click makes at most one action. The motions run in
// unscaled time, since the screen holds the time scale at 0. The back key
// does what "Return" does. An interstitial may follow once the result has
// been on screen a moment.

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ButtonMessageHandler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace tw {

class Animator;

class GameOver : public Component, public ButtonMessageHandler {
public:
    static constexpr const char* kOpenState = "PopupEvent_Open";
    static constexpr const char* kClickState = "PopupEvent_Click";

    Ref<SceneObject> GameVictory, GameLose;
    Ref<Label> coinNum, coinNumwin;
    // The victory panel's "NextLevel" button, shown only when there is a next sub-level.
    Ref<SceneObject> nextLevelButton;
    // The victory's three stars, lit as many as the win earned; the battle's name on both panels.
    std::array<Ref<Sprite>, 3> stars{};
    std::vector<Ref<Label>> battleNames;

    // Stars of a win with that much health left: 3 from 70, 2 from 30, else 1.
    static int StarsFor(float healthLeft);
    static constexpr float kThreeStarHealth = 70, kTwoStarHealth = 30;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnRemove() override;
    void ButtonMessage(SceneObject& obj) override;
    void AnimateFinished();

    void ContinueGame();
    void NextLevel();
    void BackMenu();
    void Upgrade();

    // Whether the sub-level after the running one exists (ground and record).
    static bool HasNextLevel();
    const std::string& buttonName() const { return buttonName_; }

private:
    static bool Acts(const std::string& name);
    // A click by name, as the buttons and the back key (which is "Return") report it.
    void Press(const std::string& name);
    Animator* ActivePanel() const;
    void ShowStars(int earned);
    static constexpr Color kUnearnedStar{0.2f, 0.24f, 0.3f, 0.9f};
    // Makes sub-level index i current and reloads the battle for it.
    void PlaySubLevel(int i);
    Sequence ReturnGameLevelQuarn();
    Sequence LeaveAfterInterstitial(std::string name);
    void Leave(const std::string& name);

    std::string buttonName_ = "init";
    bool leaving_ = false;
};

}  // namespace tw
