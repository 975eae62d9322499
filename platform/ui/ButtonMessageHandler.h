#pragma once
// Screens that switch on the name of the clicked widget object implement
// this; buttons wired to report by name call it on their target's components.

namespace tw {

class SceneObject;

class ButtonMessageHandler {
public:
    virtual ~ButtonMessageHandler() = default;
    virtual void ButtonMessage(SceneObject& clicked) = 0;
};

}  // namespace tw
