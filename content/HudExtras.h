#pragma once
// What the battle screen adds for a new player's first minutes: the boss
// warning, the countdown to the next wave with its "NEXT WAVE" button, and
// the hint over the stick. Built onto the HUD after its own widgets.

namespace tw {

class GameScene;
class SceneObject;

class HudExtras {
public:
    static void Build(SceneObject& hud, GameScene& screen);
    static void AddDumpKeys();

private:
    static void BuildBossAlert(SceneObject& hud, GameScene& screen);
    static void BuildWaveCall(SceneObject& hud);
    static void BuildStickHint(SceneObject& hud);
};

}  // namespace tw
