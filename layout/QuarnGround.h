#pragma once
// Gives the battlefield ground the colour scheme of the level in play: four
// schemes in turn, so levels 1, 5, 9, … look alike.

#include <array>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tw {

class QuarnGround : public Component {
public:
    std::array<MaterialPtr, 4> mats;

    void OnCreate() override;
    // Again before the first frame: the level may be chosen after the ground is made.
    void OnFirstFrame() override;

private:
    void ApplyMaterial() const;
};

}  // namespace tw
