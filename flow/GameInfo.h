#pragma once
// The about screen, opened over the main menu.

#include "platform/scene/Component.h"
#include "platform/ui/ButtonMessageHandler.h"

namespace tw {

class GameInfo : public Component, public ButtonMessageHandler {
public:
    void Update() override;
    void Close();
    void ButtonMessage(GameObject& obj) override;
};

}  // namespace tw
