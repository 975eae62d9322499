#include "battle/Fragment.h"

#include "battle/ObjectBuffer.h"
#include "platform/scene/SceneObject.h"
#include "shared/Message.h"

namespace tw {

void Fragment::OnActivate() { CallLater(Message::BackToPool, kLifetime); }

// A pooled object handed back early must not lose its next life to this call.
void Fragment::OnDeactivate() { CancelCalls(Message::BackToPool); }

void Fragment::OnMessage(std::string_view name, float) {
    if (name == Message::BackToPool) ObjectBuffer::DestroyBufferObject(owner());
}

}  // namespace tw
