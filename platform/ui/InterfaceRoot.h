#pragma once
// The top of an interface tree. Widgets are laid out for a screen
// `designHeight` units high (720: the 1280 × 720 landscape reference), so
// the interface keeps its proportions at any resolution; the widget camera
// under the root is set to show exactly that height.

#include "platform/scene/Component.h"

namespace tw {

class Camera;

class InterfaceRoot : public Component {
public:
    int designHeight = 720;

    // Units the screen is high; the width follows the screen's aspect.
    float heightUnits() const { return static_cast<float>(designHeight); }
    float widthUnits() const;
    // Screen pixels per interface unit.
    float pixelsPerUnit() const;

    // The widget camera this root draws through (a widget-role camera among its children).
    Camera* camera() const;
    // Points the camera at the root and fits its view to the active height.
    void SyncCamera() const;

    // The root above `object` (or on it); null when there is none.
    static InterfaceRoot* FindAbove(const SceneObject& object);

    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace tw
