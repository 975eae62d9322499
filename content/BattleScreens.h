#pragma once
// The screens of the battle: the battle HUD, the pause screen, the results
// screen (victory and defeat) and the revive offer. The shops are in
// ShopScreens.

#include "platform/scene/Template.h"

namespace tw {

class GameScene;
class SceneObject;
class UIManager;

class BattleScreens {
public:
    // Fills the screen manager's slots of the battle screens and the shops.
    static void Fill(UIManager& manager);
    static Template HudTemplate();
    static Template PauseTemplate();
    static Template ResultsTemplate();
    static Template ReviveTemplate();
    static void AddDumpKeys();

private:
    static void BuildHud(SceneObject& root);
    static void BuildHudTop(SceneObject& root, GameScene& hud);
    static void BuildUnitCounters(SceneObject& root, GameScene& hud);
    static void BuildPropTimers(SceneObject& root, GameScene& hud);
    static void BuildPropButtons(SceneObject& root, GameScene& hud);
    static void BuildWaveTip(SceneObject& root, GameScene& hud);
    static void BuildPause(SceneObject& root);
    static void BuildResults(SceneObject& root);
    static void BuildRevive(SceneObject& root);
};

}  // namespace tw
