#pragma once
// Recipes of the screens around the battle: both main-menu variants,
// settings, help, about, information, loading, the exit confirmation, the
// dialog that says the player lacks gold and the reward dialog.

#include "platform/scene/Template.h"

namespace tw {

class MenuScreens {
public:
    static Template GameMenuTemplate();
    static Template MainMenuTemplate();
    static Template SettingsTemplate();
    static Template HelpTemplate();
    static Template AboutTemplate();
    static Template InformationTemplate();
    static Template LoadingTemplate();
    static Template ExitTemplate();
    static Template NotEnoughCoinTemplate();
    static Template GetRewardTemplate();

private:
    static void BuildGameMenu(SceneObject& root);
    static void BuildMainMenu(SceneObject& root);
    static void BuildSettings(SceneObject& root);
    static void BuildHelp(SceneObject& root);
    static void BuildAbout(SceneObject& root);
    static void BuildInformation(SceneObject& root);
    static void BuildLoading(SceneObject& root);
    static void BuildExit(SceneObject& root);
    static void BuildNotEnoughCoin(SceneObject& root);
    static void BuildGetReward(SceneObject& root);
};

}  // namespace tw
