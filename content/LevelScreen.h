#pragma once
// Recipe of level selection: two pages of twelve cells in a clipped view,
// page arrows, the shops, the video reward and the way back.

#include "platform/scene/Template.h"

namespace tw {

class GameLevelQuarn;

class LevelScreen {
public:
    static Template LevelTemplate();
    static Template CellTemplate();

private:
    static void Build(SceneObject& root);
    static void BuildCell(SceneObject& root);
    static void BuildBottomBar(SceneObject& root, GameLevelQuarn& screen);
};

}  // namespace tw
