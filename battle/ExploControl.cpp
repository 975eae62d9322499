#include "battle/ExploControl.h"

#include "flow/UIManager.h"
#include "platform/scene/World.h"

namespace tw {

void ExploControl::OnFirstFrame() {
    if (exploClip) UIManager::PlayMusic(exploClip);
    // A part due when the explosion is gone would never show.
    for (const ExplosionPart& part : ambientEmitters)
        if (part.delay < kLifetime) StartSequence(MakePart(part));
    world().Destroy(owner(), kLifetime);
}

Sequence ExploControl::MakePart(const ExplosionPart& part) {
    if (part.delay > 0) co_await WaitGameSeconds{part.delay};
    if (!part.gameObject.IsSet()) co_return;
    if (SceneObject* piece = world().MakeCopy(part.gameObject)) {
        piece->transform().SetWorldPosition(transform().worldPosition() + Vec3::Up() * part.yOffset);
        piece->transform().SetWorldRotation(Quat::Identity());
    }
}

}  // namespace tw
