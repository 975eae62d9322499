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
    static void BuildGameMenu(GameObject& root);
    static void BuildMainMenu(GameObject& root);
    static void BuildSettings(GameObject& root);
    static void BuildHelp(GameObject& root);
    static void BuildAbout(GameObject& root);
    static void BuildInformation(GameObject& root);
    static void BuildLoading(GameObject& root);
    static void BuildExit(GameObject& root);
    static void BuildNotEnoughCoin(GameObject& root);
    static void BuildGetReward(GameObject& root);
};

}  // namespace tw
