#pragma once
// Pins a widget to a side or corner of a rectangle: the screen (the camera's
// pixel rectangle), a clipping panel or another widget. It re-pins every
// frame so the layout follows resolution changes, except while the object's
// own animation moves it. On the screen, sides and corners keep to its safe
// area (clear of a phone's notch and rounded corners).

#include "platform/core/Color.h"
#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class ClipPlayer;
class Camera;
class Panel;
class InterfaceRoot;
class Widget;

class MyUIAnchor : public Component {
public:
    enum class Side {
        BottomLeft = 0,
        Left = 1,
        TopLeft = 2,
        Top = 3,
        TopRight = 4,
        Right = 5,
        BottomRight = 6,
        Bottom = 7,
        Center = 8,
    };

    Ref<Camera> uiCamera;           // found before the first frame when unset
    Ref<Widget> widgetContainer;
    Ref<Panel> panelContainer;      // wins over widgetContainer
    Side side = Side::Center;
    bool halfPixelOffset = true;
    Vec2 relativeOffset{0, 0};      // fractions of the rectangle's width and height
    bool one = false;               // pin once, then switch off

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // The rectangle to pin to; false when there is none this frame.
    bool FindRect(bool& cameraMode);
    Vec3 PointOnRect() const;
    Vec3 CameraPoint(const Camera& camera, Vec3 v) const;
    Vec3 ContainerPoint(Vec3 v) const;

    bool mNeedsHalfPixelOffset = false;
    Transform* mTrans = nullptr;
    ClipPlayer* mAnim = nullptr;
    Rect mRect;
    Ref<InterfaceRoot> mRoot;
};

}  // namespace tw
