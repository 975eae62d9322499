#include "battle/Fragment.h"

#include "battle/ObjectBuffer.h"
#include "platform/scene/SceneObject.h"

namespace tw {

void Fragment::OnActivate() { CallLater("BackToPool", kLifetime); }

// A pooled object handed back early must not lose its next life to this call.
void Fragment::OnDeactivate() { CancelCalls("BackToPool"); }

void Fragment::OnMessage(std::string_view name, float) {
    if (name == "BackToPool") ObjectBuffer::DestroyBufferObject(owner());
}

}  // namespace tw
