#include "flow/Prompt.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace tw {

void Prompt::OnEnable() { hideAt_ = time().time + desTime; }

void Prompt::Update() {
    if (time().time > hideAt_) gameObject().SetActive(false);
}

}  // namespace tw
