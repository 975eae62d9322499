#pragma once
// A group of widgets drawn together: every widget below it (up to the next
// panel) is drawn in this panel's turn, by `depth`, and faded by its alpha.
// A clipping panel shows its widgets only inside its clip range.

#include "platform/core/Color.h"
#include "platform/core/Vec.h"
#include "platform/scene/Component.h"

namespace tw {

class Panel : public Component {
public:
    int depth = 0;
    float alpha = 1.f;
    bool clipping = false;
    // Centre and size of the visible range in the panel's own units.
    Vec2 clipCenter{0, 0};
    Vec2 clipSize{1280, 720};

    Rect clipRect() const {
        return {clipCenter.x - clipSize.x * 0.5f, clipCenter.y - clipSize.y * 0.5f, clipSize.x, clipSize.y};
    }
};

}  // namespace tw
