#pragma once
// Keeps its object across scene loads.

#include "platform/scene/Component.h"

namespace tw {

class Don : public Component {
public:
    void OnCreate() override;
};

}  // namespace tw
