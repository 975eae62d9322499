#pragma once
// The loading screen: loads the battle scene "Game" afresh under itself (it
// hangs under PopUI, which survives the load), waits 3 s more, then shows
// the battle view. Its dots pulse once every 31 frames.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class Loading : public Component {
public:
    static constexpr const char* kBattleScene = "Game";
    static constexpr float kExtraWait = 3.f;

    std::vector<Ref<SceneObject>> loadSprite;  // the progress dots

    void OnFirstFrame() override;
    void OnFrame() override;

    int index() const { return index_; }

private:
    Sequence LoadBattle();

    int index_ = 0;
    float t_ = 0;
};

}  // namespace tw
