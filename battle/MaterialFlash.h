#pragma once
// The white flash of a hit model and its tint colour.

#include "platform/scene/Component.h"

namespace tw {

class MaterialFlash : public Component {
public:
    void Flash();
    void ChangeColor(int colorIndex);
};

}  // namespace tw
