#pragma once
// The other main-menu variant: its buttons report by name and only count
// once the opening animation has ended.

#include "platform/scene/Component.h"
#include "platform/ui/ButtonMessageHandler.h"

namespace tw {

class MainMenu : public Component, public ButtonMessageHandler {
public:
    void AnimateFinished() { isClickButton_ = true; }
    void ButtonMessage(SceneObject& obj) override;
    bool isClickButton() const { return isClickButton_; }

private:
    bool isClickButton_ = false;
};

}  // namespace tw
