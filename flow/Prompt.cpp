/*
 * Sets a new deadline at each activation and deactivates its object once game time passes it.
 */
#include "flow/Prompt.h"

#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"

namespace tw {

void Prompt::OnActivate() { hideAt_ = clock().gameTime + desTime; }

void Prompt::OnFrame() {
    if (clock().gameTime > hideAt_) owner().SetActive(false);
}

}  // namespace tw
