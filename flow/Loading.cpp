#include "flow/Loading.h"

#include "flow/UIManager.h"
#include "platform/scene/World.h"

namespace tw {

void Loading::OnFirstFrame() { StartSequence(LoadBattle()); }

Sequence Loading::LoadBattle() {
    co_await WaitUntilDone{world().BeginSceneLoad(kBattleScene)};
    co_await WaitGameSeconds{kExtraWait};
    world().Destroy(owner());
    if (UIManager* manager = UIManager::UIManagerScript) manager->ShowGameScene();
}

void Loading::OnFrame() {
    // The pace is per frame on purpose: the dots keep moving while time stands still.
    t_ += 0.01f;
    if (t_ > 0.3f) {
        t_ = 0;
        index_ = (index_ + 1) % 3;
    }
    for (std::size_t i = 0; i < loadSprite.size(); ++i) {
        if (SceneObject* dot = loadSprite[i].get())
            dot->transform().SetLocalScale(static_cast<int>(i) == index_ ? Vec3{60, 60, 1} : Vec3{46, 46, 1});
    }
}

}  // namespace tw
