/*
 * Turns pad presses into the clicks a finger would make. From the first pad press on, each frame
 * rebuilds candidates_, checks the focus against it, moves or presses the focus, and then handles
 * the battle buttons. CollectPressable has to run first, because the focus and the named presses
 * all search that list. Its raw object pointers serve only until the next rebuild, while the focus
 * and its ring are kept as Refs across frames.
 */
#include "flow/PadControl.h"

#include <cmath>
#include <limits>

#include "enemies/NPCManager.h"
#include "flow/ButtonName.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

constexpr PadButton kDirections[] = {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right};
// Entry i belongs to kDirections[i], so the two arrays must keep one order. Up is +y, the same way
// the candidates' centres are compared.
constexpr Vec2 kDirectionVectors[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// The prop buttons on X, Y and the triggers, in the battle screen's order.
constexpr struct {
    PadButton button;
    // Compared with the object's name in PressNamed; a name that matches no pressable button does
    // nothing.
    const char* widget;
} kPropButtons[] = {{PadButton::X, "FixBoxButton"},
                    {PadButton::Y, "FirePowerButton"},
                    {PadButton::LeftTrigger, "ShieldButton"},
                    {PadButton::RightTrigger, "SpeedButton"}};

bool AnyPadButtonPressed() {
    // Relies on the PadButton values running from 0 to kPadButtons - 1.
    for (int i = 0; i < kPadButtons; ++i)
        if (Input::padPressed(static_cast<PadButton>(i))) return true;
    return false;
}

}  // namespace

void PadControl::OnFrame() {
    if (AnyPadButtonPressed()) used_ = true;
    if (!used_) return;
    CollectPressable();
    // A d-pad or A press that brings the focus to a screen only shows where it is.
    if (KeepFocusOnScreen()) {
        // MoveFocus looks up its start anew each time, so Up and Right in one frame make two
        // moves.
        for (int i = 0; i < 4; ++i)
            if (Input::padPressed(kDirections[i])) MoveFocus(kDirectionVectors[i]);
        if (Input::padPressed(PadButton::A)) PressFocused();
    }
    HandleBattleButtons();
}

void PadControl::CollectPressable() {
    candidates_.clear();
    WidgetTree& tree = world().Service<WidgetTree>();
    for (const WidgetItem& item : tree.Collect()) {
        SceneObject& object = item.widget->owner();
        const Button* button = object.FindComponent<Button>();
        // Leaves out inactive buttons, those whose combined alpha is zero, and objects already
        // listed through another widget.
        if (!button || !button->isActive() || item.alpha * item.widget->alpha() <= 0 || Find(&object)) continue;
        const Rect r = item.widget->localRect();
        // The middle of the rectangle rather than the object's origin, since the rectangle need
        // not be centred on it. Clicks land on this point too.
        const Vec3 centre = item.toPixels.MapPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
        // A button under another screen, or off it, is not one a finger could press.
        const Vec2 at{centre.x, centre.y};
        if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(Screen::width()) || at.y > static_cast<float>(Screen::height()) ||
            tree.HitTest(at) != &object)
            continue;
        candidates_.push_back({&object, at, item.widget->size});
    }
}

// The result points into candidates_ and dies with the next CollectPressable. A null object
// matches nothing, so an empty focus simply is not found.
const PadControl::Candidate* PadControl::Find(const SceneObject* object) const {
    for (const Candidate& c : candidates_)
        if (c.object == object) return &c;
    return nullptr;
}

bool PadControl::KeepFocusOnScreen() {
    if (Find(focused_.get())) return true;
    if (candidates_.empty()) return true;  // nothing to focus; the battle buttons still work
    // A screen opened or closed: the focus goes to its button nearest the middle.
    const Vec2 middle{Screen::width() * 0.5f, Screen::height() * 0.5f};
    const Candidate* best = nullptr;
    // Starting from the largest float lets the first candidate win, so with the empty list ruled
    // out above, best is set when Focus takes it.
    float bestDistance = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates_) {
        const float d = (c.centre - middle).Length();
        if (d < bestDistance) best = &c, bestDistance = d;
    }
    Focus(*best);
    return false;
}

void PadControl::MoveFocus(Vec2 direction) {
    const Candidate* from = Find(focused_.get());
    if (!from) return;
    // The nearest button that lies that way, sideways distance counting double.
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates_) {
        const Vec2 d = c.centre - from->centre;
        // For Right, a button 100 across and 40 up has along 100 and across 40, scoring 180; a
        // level one 150 away scores 150 and wins.
        const float along = d.x * direction.x + d.y * direction.y;
        // Drops the starting button itself (0) and whatever lies behind it or within a pixel of
        // its line.
        if (along <= 1) continue;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        const float score = along + 2 * across;
        if (score < bestScore) best = &c, bestScore = score;
    }
    // With nothing that way the focus stays where it is.
    if (best) Focus(*best);
}

void PadControl::Focus(const Candidate& candidate) {
    if (SceneObject* old = ring_.get()) world().Destroy(*old);
    // Set before the template check, so the focus works even when no frame can be drawn.
    focused_ = Ref<SceneObject>(*candidate.object);
    if (!focusTemplate.IsSet()) return;
    SceneObject* ring = world().MakeCopy(focusTemplate, candidate.object);
    if (!ring) return;
    // The margin is added once to each dimension: a 200 by 80 button gets a 214 by 94 frame.
    if (Widget* frame = ring->FindComponent<Widget>()) frame->size = candidate.size + Vec2{kFocusMargin, kFocusMargin};
    ring_ = Ref<SceneObject>(*ring);
}

void PadControl::PressFocused() {
    // Looks the focus up again, so a button that is no longer pressable gets no click.
    if (const Candidate* c = Find(focused_.get())) PointerRouter::Click(*c->object, c->centre);
}

void PadControl::PressNamed(std::string_view name) {
    for (const Candidate& c : candidates_)
        if (c.object->name() == name) {
            PointerRouter::Click(*c.object, c.centre);
            // One press gives one click, even if two buttons share the name.
            return;
        }
}

void PadControl::HandleBattleButtons() {
    if (Input::padPressed(PadButton::Start)) {
        // The else keeps one Start press from pausing and resuming in the same frame.
        if (shared.game.gameState == GameState::run) PressNamed(ButtonName::Pause);
        else if (shared.game.gameState == GameState::Pause) PressNamed(ButtonName::Continue);
    }
    // Read again after Start: if that press has just paused the battle, props and targets are left
    // alone this frame.
    if (shared.game.gameState != GameState::run) return;
    for (const auto& prop : kPropButtons)
        if (Input::padPressed(prop.button)) PressNamed(prop.widget);
    NPCManager* enemies = NPCManager::running.get();
    if (!enemies) return;
    if (Input::padPressed(PadButton::RightShoulder)) enemies->CycleTarget(1);
    if (Input::padPressed(PadButton::LeftShoulder)) enemies->CycleTarget(-1);
}

}  // namespace tw
