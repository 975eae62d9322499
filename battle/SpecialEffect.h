#pragma once
// A floating widget over a world point: death marks, gold and prop texts.

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"

namespace tw {

class SpecialEffect : public Component {
public:
    // Places the widget over world point `pos`; `val`: it removes itself when done.
    void setPos(const Vec3& pos, bool val);

    bool IsDestory = false;
};

}  // namespace tw
