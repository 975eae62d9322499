#pragma once
// Between two waves the battle screen counts the seconds to the next one,
// and while no enemy is alive it offers "NEXT WAVE", which calls it at once.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace tw {

class WaveCall : public Component {
public:
    Ref<Label> countdown;
    Ref<SceneObject> nextWaveButton;

    void OnFirstFrame() override;
    void OnFrame() override;
    void NextWave();

private:
    int shownSeconds_ = -1;
};

}  // namespace tw
