#pragma once
// Debris of a destroyed tank: lies 3 s, then goes back to its pool.

#include "platform/scene/Component.h"

namespace tw {

class Fragment : public Component {
public:
    static constexpr float kLifetime = 3;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnMessage(std::string_view name, float value) override;
};

}  // namespace tw
