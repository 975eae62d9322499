#pragma once
// The movement stick. Its base jumps to where a finger lands inside the
// stick's touch area, the knob follows the finger within the ring, and an
// arrow shows the drag direction; the knob's offset from the base, in stick
// units, is all the movement controller reads. Stick units span 1280 across
// the screen, with (0, 0) at its centre. While no finger holds the stick the
// direction keys deflect it fully.
//
// The stick's object is its touch area; below it: "panel/bg" the base, in it
// "touch" the knob and "bgParent" with the ring "bg/bg" and the arrow "direction".

#include <functional>
#include <string>

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerHandler.h"

namespace tw {

class ScrollCircle : public Component, public PointerHandler {
public:
    enum class JoyNameType { MoveJoy = 0, AttackJoy = 1 };
    struct JoyData {
        std::string name;
        Vec3 direction;   // (unit drag x, 0, unit drag y × 1.23)
        float angle = 0;  // compass degrees of that direction
        float length = 0;
        std::string action;
    };

    static constexpr float kStickUnitsAcross = 1280;
    static constexpr float kForwardStretch = 1.23f;

    // The first stick made; empty once it is gone.
    static inline ScrollCircle* Instance = nullptr;

    JoyNameType JoyType = JoyNameType::MoveJoy;
    Vec2 Origin;
    static constexpr float kLeastKnobTravel = 0.25f;  // of the drag radius, whatever the knob's size
    float mRadius = 0;       // largest drag counted
    float mRadiusSmall = 0;  // largest knob offset
    Vec3 StartPos;           // rest place of the base
    JoyData m_Data;
    bool disable = false;
    bool touchdown = false;
    int mTouchID = -1;
    Ref<Transform> child, bgParent, bgParengbgbg, touch, direction;
    // A press off the base where this answers true is not the stick's (a touch
    // on an enemy picks it instead); a press on the base always drives.
    std::function<bool(Vec2 pixel)> leavesPress;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRemove() override;
    void OnFrame() override;

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    // The knob's offset from the base, stick units; zero when idle.
    Vec2 KnobOffset() const;
    // A screen pixel in stick units.
    Vec3 GetPos(Vec2 pixel) const;
    // A point in stick units as a screen pixel.
    static Vec2 PixelOf(Vec2 stickUnits);
    void DealDrag(Vec3 pos, bool updateui = true);
    // Moves the base's rest place (the screen changed size).
    void SetRestPlace(const Vec3& place);

    static const char* JoyName(JoyNameType type);

private:
    void Press(Vec2 pixel);
    void Recentre();
    void FollowKeys();

    bool keysHeld_ = false;
};

}  // namespace tw
