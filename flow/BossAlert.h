#pragma once
// The battle screen's boss warning: "BOSS INCOMING" while the wave director
// announces a boss-class enemy, and the counter of that kind pulses from the
// announcement until a while after the boss has come.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class GameScene;

class BossAlert : public Component {
public:
    static constexpr float kPulseAfter = 2;   // seconds the counter pulses once the boss is out
    static constexpr float kPulseRate = 10;   // radians a second
    static constexpr float kPulseSize = 0.18f;

    Ref<SceneObject> banner;
    Ref<GameScene> hud;

    void OnFirstFrame() override;
    void OnFrame() override;
    bool showing() const { return banner && banner->activeFlag(); }

private:
    void Pulse(float scale);

    int pulsedCounter_ = -1;
    double pulseUntil_ = 0;
};

}  // namespace tw
