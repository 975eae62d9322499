#pragma once
// How a fresh copy of a widget tree looks: where every object sits, every
// widget's colour, fill and words (a label's text, a sprite's name), and which
// tweens play. Recorded from a copy just made, it is put back on a used copy of
// the same template, so the copy shows and moves as a new one would.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec.h"

namespace tw {

class SceneObject;

class WidgetLook {
public:
    void Record(const SceneObject& root);
    // Sets every tween back to its start and the tree to the recorded look.
    void Restore(SceneObject& root) const;
    bool recorded() const { return !placements_.empty(); }

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Paint {
        Color color;
        float fill = 1;
        std::string words;
    };
    // Where Restore has got to in the recorded lists.
    struct Cursor {
        std::size_t placement = 0, paint = 0, tween = 0;
    };

    void RecordBelow(const SceneObject& object);
    void RestoreBelow(SceneObject& object, Cursor& at) const;

    // In tree order: one placement an object, one paint a widget, one flag a tween.
    std::vector<Placement> placements_;
    std::vector<Paint> paints_;
    std::vector<bool> playing_;
};

}  // namespace tw
