#include "content/GameContent.h"

#include "platform/headless/StateDump.h"
#include "platform/scene/World.h"

namespace tw {

namespace {

void BuildStartScene(World& world) {
    GameObject& manager = world.CreateObject("UIManager");
    world.DontDestroyOnLoad(manager);
}

void BuildGameScene(World& world) { world.CreateObject("GameScene"); }

}  // namespace

void GameContent::Register() {
    Recipes::AddScene(kFirstScene, BuildStartScene);
    Recipes::AddScene("Game", BuildGameScene);
}

void GameContent::AddDumpKeys(World& world) {
    StateDump::Add("frame", [&world] { return StateDump::Number(static_cast<double>(world.time().frameCount)); });
    StateDump::Add("time", [&world] { return StateDump::Number(world.time().time); });
    StateDump::Add("timeScale", [&world] { return StateDump::Number(world.time().timeScale); });
    StateDump::Add("state", [] { return StateDump::Quote(""); });
}

}  // namespace tw
