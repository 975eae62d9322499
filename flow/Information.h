#pragma once
// The information screen of the other main-menu variant: any click returns
// to the main menu, once.

#include "platform/scene/Component.h"
#include "platform/ui/ButtonMessageHandler.h"

namespace tw {

class Information : public Component, public ButtonMessageHandler {
public:
    void ButtonMessage(SceneObject& obj) override;

private:
    bool isClickButton_ = true;
};

}  // namespace tw
