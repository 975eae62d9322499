#pragma once
// The light of one world's scene: the ambient colour (the wave director tints
// it) and one sun that flat-shaded surfaces turn to.

#include "platform/core/Color.h"
#include "platform/core/Vec.h"
#include "platform/scene/World.h"

namespace tw {

class SceneLight : public WorldService {
public:
    explicit SceneLight(World&) {}

    Color ambientColor{0.52f, 0.52f, 0.56f, 1.f};
    Color sunColor{1.f, 0.97f, 0.9f, 1.f};
    // Points towards the sun.
    Vec3 sunDirection = Vec3{-0.35f, 1.f, -0.55f}.Normalized();
};

}  // namespace tw
