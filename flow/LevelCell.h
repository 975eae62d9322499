#pragma once
// One numbered cell of level selection, with a lock over the sub-levels the
// player has not opened yet.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class GameLevelQuarn;
class Label;

class LevelCell : public Component {
public:
    Ref<SceneObject> locked;  // the lock overlay
    Ref<Label> Level;        // the cell number

    void OnActivate() override { FreshUI(); }

    void SetLevelId(int val, GameLevelQuarn* game);
    void FreshUI();
    // The cell's click: enters its sub-level when it is open.
    void InGame();

    int levelId() const { return levelId_; }

private:
    int levelId_ = 0;
    Ref<GameLevelQuarn> gamelevel_;
};

}  // namespace tw
