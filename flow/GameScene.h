#pragma once
// The battle screen. It starts the battle half a second after it is shown;
// the rest of the battle display joins it with the battle itself.

#include "platform/scene/Component.h"

namespace tw {

class GameScene : public Component {
public:
    static constexpr float kStartDelay = 0.5f;

    void OnFirstFrame() override;
    void OnMessage(std::string_view name, float value) override;
    void StartGame();
};

}  // namespace tw
