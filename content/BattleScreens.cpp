#include "content/BattleScreens.h"

#include <string>

#include "content/ScreenDepth.h"
#include "content/ShotContent.h"
#include "content/TankContent.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
#include "flow/GameLevelQuarn.h"
#include "flow/GameScene.h"
#include "flow/UIManager.h"
#include "platform/scene/SceneObject.h"

namespace tw {

void BattleScreens::Fill(UIManager& manager) { manager.GameSceneTemplate = HudTemplate(); }

Template BattleScreens::HudTemplate() { return Template("GameScene", BuildHud); }

void BattleScreens::BuildHud(SceneObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kGameUI);
    root.Attach<GameScene>();
    const int index = GameLevelQuarn::curlevel;
    const std::string title = "LEVEL " + std::to_string(index / 3 + 1) + "-" + std::to_string(index % 3 + 1);
    Sprite& banner = UiKit::AddSliced(root, "banner", "banner", {0, 300}, {340, 76}, Color::White(), 1);
    UiKit::AddLabel(banner.owner(), "level", title, {0, 2}, UiStyle::kHeadingSize, UiStyle::kText, 2);
    ShotContent::AddLowHealthOverlay(root);
    TankContent::BuildStick(root);
}

void BattleScreens::AddDumpKeys() {}

}  // namespace tw
