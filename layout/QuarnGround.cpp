#include "layout/QuarnGround.h"

#include "platform/render/Drawable.h"
#include "platform/scene/SceneObject.h"
#include "shared/SharedState.h"

namespace tw {

void QuarnGround::OnCreate() { ApplyMaterial(); }

void QuarnGround::OnFirstFrame() { ApplyMaterial(); }

void QuarnGround::ApplyMaterial() const {
    Drawable* drawable = owner().FindComponent<Drawable>();
    if (!drawable) return;
    // Level 0 means nothing has been chosen yet; it must still name a scheme.
    const int count = static_cast<int>(mats.size());
    const int index = ((shared.level.current_level_id - 1) % count + count) % count;
    drawable->SetSharedMaterial(mats[static_cast<std::size_t>(index)]);
}

}  // namespace tw
