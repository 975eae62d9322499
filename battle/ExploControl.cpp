#include "battle/ExploControl.h"

#include "battle/ObjectBuffer.h"
#include "platform/scene/World.h"
#include "shared/BattleHost.h"

namespace tw {

void ExploControl::OnActivate() { waiting_ = true; }

void ExploControl::OnFrame() {
    if (!waiting_) return;
    waiting_ = false;
    SetOff();
}

// After the frame's sequences, so a part due in the last frame still shows.
void ExploControl::OnLateFrame() {
    if (waiting_ || clock().gameTime < endsAt_) return;
    if (pooled) ObjectBuffer::DestroyBufferObject(owner());
    else world().Destroy(owner());
}

void ExploControl::SetOff() {
    if (exploClip) BattleHost::PlayMusic(exploClip, transform().worldPosition());
    // A part due when the explosion is gone would never show.
    for (const ExplosionPart& part : ambientEmitters)
        if (part.delay < kLifetime) StartSequence(MakePart(part));
    endsAt_ = clock().gameTime + kLifetime;
}

Sequence ExploControl::MakePart(const ExplosionPart& part) {
    if (part.delay > 0) co_await WaitGameSeconds{part.delay};
    ObjectBuffer::InstantiateObject(part.pool, transform().worldPosition() + Vec3::Up() * part.yOffset, Quat::Identity());
}

}  // namespace tw
