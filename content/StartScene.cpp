/*
 * Builds the opening scene: one root object carrying the interface, the sound source and the
 * screen manager, with the widget camera and the screen containers below it. The manager is
 * attached first and then given its containers, camera, templates and music clips, so nothing that
 * runs during the attaching can rely on them. The advertising bridge comes last, on an object of
 * its own.
 */
#include "content/StartScene.h"

#include <memory>

#include "bridges/AdBridge.h"
#include "bridges/LocalAdService.h"
#include "content/BattleScreens.h"
#include "content/GameSounds.h"
#include "content/Grounds.h"
#include "content/HouseAdPresenter.h"
#include "content/LevelScreen.h"
#include "content/MenuScreens.h"
#include "content/PadFocusLook.h"
#include "content/ScreenDepth.h"
#include "content/ShotContent.h"
#include "content/UiKit.h"
#include "flow/PadControl.h"
#include "flow/UIManager.h"
#include "layout/ShowFPS.h"
#include "layout/UIHeightScaler.h"
#include "platform/app/Application.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Panel.h"

namespace tw {

namespace {

// The depth set on this panel is the one that screens opened inside the container take over, so
// the ScreenDepth values decide which group covers which.
Ref<SceneObject> Container(World& world, SceneObject& root, const char* name, int depth) {
    SceneObject& container = world.CreateObject(name, &root);
    container.Attach<Panel>().depth = depth;
    return Ref<SceneObject>(container);
}

}  // namespace

void StartScene::Register() { Recipes::AddScene(kName, Build); }

void StartScene::Build(World& world) {
    SceneObject& root = world.CreateObject("UIManager");
    root.Attach<InterfaceRoot>().designHeight = static_cast<int>(UiKit::kDesignHeight);
    UIHeightScaler& scaler = root.Attach<UIHeightScaler>();
    scaler.unitsAcross = UiKit::kDesignWidth;
    scaler.leastHeight = static_cast<int>(UiKit::kDesignHeight);
    SceneObject& cameraObject = world.CreateObject("WidgetCamera", &root);
    Camera& uiCamera = cameraObject.Attach<Camera>();
    uiCamera.role = CameraRole::Widget;
    uiCamera.orthographic = true;
    uiCamera.depth = 10;
    // The widgets are drawn over what is already on the screen; clearing here would wipe out the
    // picture beneath them.
    uiCamera.clearsBackground = false;

    root.Attach<SoundSource>();
    root.Attach<ShowFPS>();
    UIManager& manager = root.Attach<UIManager>();
    root.Attach<PadControl>().focusTemplate = PadFocusLook::FocusTemplate();
    manager.UIParent = Container(world, root, "UIParent", ScreenDepth::kUIParent);
    manager.SpecialEffectParent = Container(world, root, "SpecialEffectParent", ScreenDepth::kSpecialEffects);
    manager.GameUI = Container(world, root, "GameUI", ScreenDepth::kGameUI);
    manager.PopUI = Container(world, root, "PopUI", ScreenDepth::kPopUI);
    manager.uiCamera = Ref<Camera>(uiCamera);
    FillSlots(manager);

    auto service = std::make_unique<LocalAdService>();
    // The presenter has to be set before the service is moved into the bridge, because the pointer
    // is empty afterwards. The bridge owns the service, while the presenter is a shared instance
    // passed by address.
    if (Application::showsHouseAds()) service->SetPresenter(&HouseAdPresenter::Instance());
    world.CreateObject("AdBridge").Attach<AdBridge>(std::move(service));
}

// The slot names are easy to confuse: infoTemplate takes the information screen, while
// GameInfoTemplate takes the about screen.
void StartScene::FillSlots(UIManager& manager) {
    manager.gameMenuTemplate = MenuScreens::GameMenuTemplate();
    manager.gameSettingTemplate = MenuScreens::SettingsTemplate();
    manager.infoTemplate = MenuScreens::InformationTemplate();
    manager.GameLevelTemplate = LevelScreen::LevelTemplate();
    manager.loadingTemplate = MenuScreens::LoadingTemplate();
    manager.GameHelpTemplate = MenuScreens::HelpTemplate();
    manager.GameInfoTemplate = MenuScreens::AboutTemplate();
    manager.Exit = MenuScreens::ExitTemplate();
    manager.NotEnoughCoin = MenuScreens::NotEnoughCoinTemplate();
    manager.GetRewardTemplate = MenuScreens::GetRewardTemplate();
    manager.levelground = Grounds::Templates();
    BattleScreens::Fill(manager);
    // Reaches the world through the manager's owner, so the manager must already be attached to an
    // object.
    ShotContent::FillScreenManager(manager);
    // The order fixes the index of each clip: menu 0, battles 1 to 4, defeat 5, victory 6. Add new
    // clips at the end, or the later ones shift.
    for (const char* clip : {"menu", "battle1", "battle2", "battle3", "battle4", "defeat", "victory"})
        manager.backClip.push_back(GameSounds::Get(clip));
}

}  // namespace tw
