#pragma once
// One cell of level selection, named after its battle ("2-1"): a passed
// cell shows the best stars its battle was won with, the next battle to play
// glows, and a lock hides the cells the player has not opened yet.

#include <array>
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class GameLevelQuarn;
class Label;
class Sprite;

class LevelCell : public Component {
public:
    Ref<SceneObject> locked;  // the lock overlay
    Ref<Label> Level;        // the battle's name
    Ref<Sprite> face;
    std::string faceSprite, nextFaceSprite;  // the face's look, and the next battle's
    std::array<Ref<Sprite>, 3> stars{};

    static constexpr Color kUnearnedStar{0.16f, 0.2f, 0.26f, 1};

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
