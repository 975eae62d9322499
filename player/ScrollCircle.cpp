/*
 * Turns finger presses and direction keys into a knob offset from a movable base. A pixel passes
 * through GetPos into stick units, and DealDrag measures it from Origin, caps it, and writes both
 * m_Data and the knob's transform. Origin therefore has to be set before DealDrag runs: Press puts
 * it under the finger, FollowKeys at the rest place. The touchdown flag gives a finger priority
 * over the keys, and Recentre brings base and knob back to rest.
 */
#include "player/ScrollCircle.h"

#include <algorithm>
#include <cmath>

#include "data/SettingDebugMediator.h"
#include "data/Utils.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Widget.h"

namespace tw {

namespace {

// Shortens v to limit while keeping its direction: {3, 4} with limit 2 becomes {1.2, 1.6}. A limit
// of 0 turns a longer vector into zero.
Vec2 ClampLength(Vec2 v, float limit) {
    const Vec2 u = v.Normalized();
    return v.Length() > limit ? Vec2{u.x * limit, u.y * limit} : v;
}

float WidthOf(const Transform* t) {
    const Widget* w = t ? t->owner().FindComponent<Widget>() : nullptr;
    return w ? w->size.x : 0.f;
}

}  // namespace

const char* ScrollCircle::JoyName(JoyNameType type) { return type == JoyNameType::MoveJoy ? "MoveJoy" : "AttackJoy"; }

void ScrollCircle::OnCreate() {
    // The first stick keeps Instance; a later one leaves it alone, and OnRemove clears it only for
    // the stick that holds it.
    if (!Instance) Instance = this;
    child = Ref<Transform>(transform().Find("panel/bg"));
    bgParent = Ref<Transform>(child ? child->Find("bgParent") : nullptr);
    bgParengbgbg = Ref<Transform>(bgParent ? bgParent->Find("bg/bg") : nullptr);
    touch = Ref<Transform>(child ? child->Find("touch") : nullptr);
    direction = Ref<Transform>(bgParent ? bgParent->Find("direction") : nullptr);
    // Read before a press can move the base, because Recentre puts the base back here.
    if (child) StartPos = child->localPosition();

    const float knobScale = std::max(0.f, SettingDebugMediator::JoyScaleTouch() / 100.f);
    if (touch) touch->SetLocalScale({knobScale, knobScale, knobScale});
    const float radiusShare = SettingDebugMediator::JoyRadius() / 100.f;
    const float ringScale = SettingDebugMediator::JoyScaleBG() / 100.f;
    // Half the base's width, scaled by the radius preference. With no base or no Widget it is 0,
    // and then each drag is capped to nothing.
    const float r = WidthOf(child.get()) * 0.5f * radiusShare;
    // Odd preferences must not turn the knob against the drag.
    mRadius = std::max(0.f, r * ringScale);
    // A knob as wide as the ring or wider still travels: the stick always drives.
    const float knobTravel = (r - WidthOf(touch.get()) * 0.5f * radiusShare * knobScale) * ringScale;
    // With base 200 wide, knob 80 wide and all scales 1, the drag radius is 100 and the travel 100
    // - 40 = 60. A knob 200 wide would leave 0, so the lower bound raises it to 25. Since mRadius
    // is not negative, the lower bound cannot pass the upper one, as std::clamp requires.
    mRadiusSmall = std::clamp(knobTravel, mRadius * kLeastKnobTravel, mRadius);
    if (bgParengbgbg) bgParengbgbg->SetLocalScale({ringScale, ringScale, 1});

    m_Data.name = JoyName(JoyType);
    if (JoyType == JoyNameType::MoveJoy) m_Data.action = "Run";
    if (direction) direction->owner().SetActive(true);
    m_Data.direction = Vec3::Zero();
}

void ScrollCircle::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

void ScrollCircle::OnActivate() {
    disable = false;
    touchdown = false;
}

void ScrollCircle::OnDeactivate() {
    disable = true;
    touchdown = false;
    // The movement controller reads the knob's transform, so a knob left deflected would keep the
    // tank driving.
    Recentre();
}

Vec3 ScrollCircle::GetPos(Vec2 pixel) const {
    const Camera* camera = Camera::FindByRole(CameraRole::Widget);
    const float w = static_cast<float>(std::max(Screen::width(), 1));
    const float h = static_cast<float>(Screen::height());
    const Vec3 viewport = camera ? camera->ScreenToViewport({pixel.x, pixel.y, 0}) : Vec3{pixel.x / w, pixel.y / h, 0};
    // The vertical share is scaled by h / w so that a unit has the same size on both axes. On a
    // 1920 × 1080 screen x runs from -640 to 640 and y from -360 to 360.
    return {(viewport.x - 0.5f) * kStickUnitsAcross, (viewport.y - 0.5f) * kStickUnitsAcross * h / w, 0};
}

// Reverses GetPos as it works without a camera: on 1920 × 1080, (320, 180) gives pixel (1440,
// 810).
Vec2 ScrollCircle::PixelOf(Vec2 stickUnits) {
    const float w = static_cast<float>(std::max(Screen::width(), 1));
    const float h = static_cast<float>(Screen::height());
    return {(stickUnits.x / kStickUnitsAcross + 0.5f) * w, (stickUnits.y * w / (kStickUnitsAcross * h) + 0.5f) * h};
}

void ScrollCircle::OnPointerDown(const PointerEvent& e) {
    // A press on the base itself always drives; elsewhere in the area it may be left to another (an enemy's pick).
    const Vec3 at = GetPos(e.position);
    // Measured from the rest place, not from where an earlier press may have carried the base.
    const bool onBase = Vec2{at.x - StartPos.x, at.y - StartPos.y}.Length() <= mRadius;
    if (!onBase && leavesPress && leavesPress(e.position)) return;
    // Stored before the disable check, so a finger that landed while the stick was off can still
    // take hold through OnDrag once it is on.
    mTouchID = e.pointerId;
    if (disable) return;
    Press(e.position);
}

void ScrollCircle::Press(Vec2 pixel) {
    const Vec3 p = GetPos(pixel);
    touchdown = true;
    keysHeld_ = false;
    if (Transform* base = child.get()) {
        base->SetLocalPosition(p);
        base->owner().SetActive(true);
    }
    // Origin equals the pressed point, so the DealDrag below starts with zero deflection whatever
    // the last drag left behind.
    Origin = {p.x, p.y};
    DealDrag(p);
}

void ScrollCircle::OnDrag(const PointerEvent& e) {
    if (disable || e.pointerId != mTouchID) return;
    // A drag by the known finger without a running press starts one where the finger is now, so
    // the stick does not jump to a deflection.
    if (!touchdown) Press(e.position);
    DealDrag(GetPos(e.position));
}

void ScrollCircle::OnPointerUp(const PointerEvent& e) {
    if (disable || e.pointerId != mTouchID) return;
    touchdown = false;
    Recentre();
}

// Uses two caps: mRadius for the reported length, mRadiusSmall for the drawn knob. With 100 and
// 60, a drag of (300, 400) reports length 100 and direction (0.6, 0, 0.984), and puts the knob at
// (36, 48). Without updateui the knob stays put, and so does what KnobOffset returns.
void ScrollCircle::DealDrag(Vec3 pos, bool updateui) {
    const Vec2 d = ClampLength({pos.x - Origin.x, pos.y - Origin.y}, mRadius);
    const Vec2 k = ClampLength(d, mRadiusSmall);
    const Vec2 u = d.Normalized();
    m_Data.length = d.Length();
    m_Data.direction = {u.x, 0, u.y * kForwardStretch};
    m_Data.angle = Utils::getAngle(u.x, u.y * kForwardStretch);
    if (!updateui) return;
    if (touch) touch->SetLocalPosition({k.x, k.y, 0});
    if (direction) direction->SetLocalEuler({0, 0, -m_Data.angle});
}

// Leaves m_Data.angle at its last value and does not touch touchdown, which callers clear
// themselves.
void ScrollCircle::Recentre() {
    if (child) child->SetLocalPosition(StartPos);
    if (direction) direction->SetLocalEuler(Vec3::Zero());
    if (touch) touch->SetLocalPosition(Vec3::Zero());
    m_Data.length = 0;
    m_Data.direction = Vec3::Zero();
}

void ScrollCircle::SetRestPlace(const Vec3& place) {
    StartPos = place;
    // During a press the base stays under the finger; the release then takes it to the new place
    // through Recentre.
    if (!touchdown && child) child->SetLocalPosition(StartPos);
}

void ScrollCircle::OnFrame() { FollowKeys(); }

void ScrollCircle::FollowKeys() {
    if (touchdown || disable) return;
    const Vec2 keys = Input::stickKeys();
    if (keys.x == 0 && keys.y == 0) {
        // Only the frame in which the keys are let go recentres; later idle frames change nothing.
        if (keysHeld_) Recentre();
        keysHeld_ = false;
        return;
    }
    keysHeld_ = true;
    // Set again in each keyed frame because a press moves Origin. The target then lies exactly
    // mRadius away, also on diagonals, as the key vector is normalized.
    Origin = {StartPos.x, StartPos.y};
    const Vec2 u = keys.Normalized();
    DealDrag({StartPos.x + u.x * mRadius, StartPos.y + u.y * mRadius, 0});
}

Vec2 ScrollCircle::KnobOffset() const {
    const Transform* knob = touch.get();
    return knob ? Vec2{knob->localPosition().x, knob->localPosition().y} : Vec2{};
}

}  // namespace tw
