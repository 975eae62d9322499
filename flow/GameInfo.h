#pragma once
// The about screen, opened over the main menu.

#include "platform/scene/Component.h"
#include "platform/ui/ButtonMessageHandler.h"

namespace tw {

class GameInfo : public Component, public ButtonMessageHandler {
public:
    void OnFrame() override;
    void Close();
    void ButtonMessage(SceneObject& obj) override;
};

}  // namespace tw
