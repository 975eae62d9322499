#pragma once
// The screens of the battle: the battle HUD, pause, results and revive, and
// the two shops.

#include "platform/scene/Template.h"

namespace tw {

class SceneObject;
class UIManager;

class BattleScreens {
public:
    // Fills the screen manager's slots of the battle screens and the shops.
    static void Fill(UIManager& manager);
    static Template HudTemplate();
    static void AddDumpKeys();

private:
    static void BuildHud(SceneObject& root);
};

}  // namespace tw
