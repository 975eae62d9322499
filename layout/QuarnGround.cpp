#include "layout/QuarnGround.h"

#include "flow/GameLevelQuarn.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace tw {

void QuarnGround::Awake() { ApplyMaterial(); }

void QuarnGround::Start() { ApplyMaterial(); }

void QuarnGround::ApplyMaterial() const {
    Renderer* renderer = gameObject().GetComponent<Renderer>();
    if (!renderer) return;
    // Level 0 means nothing has been chosen yet; it must still name a scheme.
    const int count = static_cast<int>(mats.size());
    const int index = ((GameLevelQuarn::current_level_id - 1) % count + count) % count;
    renderer->SetSharedMaterial(mats[static_cast<std::size_t>(index)]);
}

}  // namespace tw
