#pragma once
// A game controller at the screens and in the battle. The d-pad moves a
// visible focus between the buttons a finger could press now, and A presses
// the focused one; Start pauses the battle and resumes it; X, Y and the two
// triggers use the four props; the shoulders (or the right stick) move the
// target between the enemies on screen, nearest first. The left stick and B
// come in as the movement stick and the back key, as a player's hands would.
//
// Nothing shows until a pad button is pressed: a player who never picks up a
// pad never sees the focus.

#include <string_view>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRegistry.h"
#include "platform/scene/Template.h"

namespace tw {

class PadControl : public Component {
public:
    // The frame drawn round the focused button; its widget is sized to the button's.
    Template focusTemplate;
    static constexpr float kFocusMargin = 14;

    void OnFrame() override;

    // The object the focus is on; null before a pad was used.
    SceneObject* focused() const { return focused_.get(); }

private:
    struct Candidate {
        SceneObject* object;
        Vec2 centre;  // pixels
        Vec2 size;    // the button's widget, in its own units
    };

    void CollectPressable();
    const Candidate* Find(const SceneObject* object) const;
    // False when the focus had to come to the screen.
    bool KeepFocusOnScreen();
    void MoveFocus(Vec2 direction);
    void Focus(const Candidate& candidate);
    void PressFocused();
    // Clicks the shown button of that name, if a finger could press it now.
    void PressNamed(std::string_view name);
    void HandleBattleButtons();

    std::vector<Candidate> candidates_;
    Ref<SceneObject> focused_;
    Ref<SceneObject> ring_;
    bool used_ = false;
};

}  // namespace tw
