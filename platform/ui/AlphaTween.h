#pragma once
// Fades its object: the panel's alpha when the object is a panel, otherwise
// the alpha of its widgets.

#include "platform/ui/Tween.h"

namespace tw {

class AlphaTween : public Tween {
public:
    float from = 0;
    float to = 1;

    // Sets the alpha of the object's panel or widgets.
    static void SetAlphaOf(SceneObject& object, float alpha);

protected:
    void Apply(float t) override;
};

}  // namespace tw
