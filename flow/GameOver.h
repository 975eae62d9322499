#pragma once
// The results screen, for a lost and for a won battle. It records a win in
// the save file, writes the save file, stops time and shows the gold of the
// battle; from it the player plays again, goes on to the next sub-level,
// returns to level selection or opens the upgrade shop above it.
//
// Clicks by name wait for the panel's animation: the opening motion ends by
// opening the screen for clicks, and a click plays a short motion whose end
// carries it out, so one click makes at most one action. The motions run in
// unscaled time, since the screen holds the time scale at 0. An interstitial
// may follow once the result has been on screen a moment.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ButtonMessageHandler.h"
#include "platform/ui/Label.h"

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

    void OnFirstFrame() override;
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
    Animator* ActivePanel() const;
    // Makes sub-level index i current and reloads the battle for it.
    void PlaySubLevel(int i);
    Sequence ReturnGameLevelQuarn();
    Sequence ShowAdLater();

    std::string buttonName_ = "init";
    bool leaving_ = false;
};

}  // namespace tw
