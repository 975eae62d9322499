#pragma once
// The main menu opened at start-up: start, settings, help, about and exit.

#include "platform/scene/Component.h"

namespace tw {

class GameMenu : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

    void GameStartGame();
    void Help();
    void SetSetAnOption();
    void SetAbout();
    // Saves, then asks whether to leave.
    void ExitGamePop();
};

}  // namespace tw
