#pragma once
// The floating widgets over the battle (death marks, gain texts, health bars,
// edge markers) come from here and go back here, so a battle in full swing
// makes none. Copies of one template are kept under the floating-widget
// parent; a widget handed back is deactivated and waits for its next life. A
// widget handed out is active, placed last among its siblings and looks as a
// fresh copy does: same placement, colours, words and fill, its tweens and its
// lifetime started again.
//
// Whoever holds a widget by a weak handle hands it back and clears the handle
// in one step: a widget handed out again belongs to its new holder only.

#include <string>
#include <vector>

#include "flow/WidgetLook.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace tw {

class FloatingWidgetPool {
public:
    // From the next Prepare on, `count` copies of `recipe` are kept ready.
    void Keep(const Template& recipe, int count);
    // From the next Prepare on, every kind keeps `percent` % of the copies it keeps ready now (a
    // battle larger than the campaign's).
    void KeepMore(int percent);
    // Makes, under `parent`, the copies not yet made of those kept ready.
    void Prepare(SceneObject& parent);
    // A widget of `recipe` under `parent`: one handed back, else a new copy
    // that stays with the pool; null when the template has no recipe.
    SceneObject* Take(SceneObject& parent, const Template& recipe);
    // Takes a widget back, hidden, for its next life; one handed back already stays as it is.
    void HandBack(SceneObject& widget);

    // Copies made since the pool began.
    int made() const { return made_; }

private:
    struct Kind {
        Template recipe;
        int ready = 0;  // copies made in advance
        int made = 0;
        WidgetLook look;
        std::vector<Ref<SceneObject>> free;
    };

    Kind& KindOf(const Template& recipe);
    Kind* FindKind(const std::string& name);
    SceneObject* MakeCopy(SceneObject& parent, Kind& kind);
    static SceneObject* TakeFree(Kind& kind);
    static bool IsFree(const Kind& kind, const SceneObject& widget);

    std::vector<Kind> kinds_;
    int made_ = 0;
};

}  // namespace tw
