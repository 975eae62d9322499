#pragma once
// The fire pattern of an ordinary enemy tank: it runs one of its patterns,
// a volley from every muzzle at a fixed period or a burst of volleys and a
// pause, and meanwhile turns the gun carriage toward the player or spins it.
// The tank switches it on when the player comes within reach; once on, a
// cycle follows the last one until the tank switches it off.
//
// A cycle: wait fireTime → volley (burst: shootNum × volley, singleIntervalTime
// after each) → wait intervalTime → a new cycle may start. Game time drives
// it, so a pause holds it; a deactivated tank ends it at once.

#include <cstdint>
#include <vector>

#include "enemies/Parameter.h"
#include "platform/scene/Component.h"

namespace tw {

class NPC;

class BulletFlower : public Component {
public:
    static constexpr float kAimRate = 2;

    std::vector<Parameter> parameter;
    std::int32_t paraIndex = 0;
    bool _isShoot = true;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    // The tank's switch: off starts no cycle and holds the carriage; a running cycle ends as planned.
    void SwitchOn(bool on) { switchedOn_ = on; }
    bool switchedOn() const { return switchedOn_; }
    // The pattern in use; null when `paraIndex` names none.
    const Parameter* Current() const;
    // Shots fired since the tank was activated.
    int shotsFired() const { return shotsFired_; }

private:
    enum class Stage : std::uint8_t { Idle, Delay, Burst, Pause };

    void StartCycle(const Parameter& p);
    void RunCycle(const Parameter& p, double now);
    void Volley(const Parameter& p);
    void TurnCarriage(const Parameter& p, float dt) const;

    NPC* npc_ = nullptr;
    bool switchedOn_ = false;
    Stage stage_ = Stage::Idle;
    double stageEnds_ = 0;
    bool endedThisFrame_ = false;
    std::int32_t volleysLeft_ = 0;
    int shotsFired_ = 0;
};

}  // namespace tw
