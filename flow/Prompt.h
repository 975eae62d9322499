#pragma once
// A message that hides itself `desTime` seconds of game time after it is shown.

#include "platform/scene/Component.h"

namespace tw {

class Prompt : public Component {
public:
    float desTime = 2.f;

    void OnActivate() override;
    void OnFrame() override;

private:
    double hideAt_ = 0;
};

}  // namespace tw
