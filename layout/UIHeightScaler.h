#pragma once
// Lays the interface root on its object out as if the screen were 320 units
// wide, for phone-portrait layouts; small screens keep the root's own height.

#include "platform/scene/Component.h"

namespace tw {

class UIHeightScaler : public Component {
public:
    void OnCreate() override;
};

}  // namespace tw
