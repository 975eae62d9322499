#pragma once
// Steering of an ordinary enemy tank: it heads for the player's tank, swerves
// when its five sensors report an obstacle, stops when it is close enough or
// boxed in, and makes a quarter turn when its ray sees a wall straight ahead.
//
// The same component sits, switched off, on obstacles and on every tank: there
// it only receives the sensor contacts of other tanks and tells their owners.
//
// Each frame in `run`: wall ray → command from the sensor flags → wall turn →
// move by the command. The tank's distance check sets "FM" twice a second
// while the player is far.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class NPC;

class NPCAI : public Component {
public:
    // The movement commands: drive at the player, swerve left or right toward a steering point, stand.
    enum class Movement : std::uint8_t { FM, LF, RF, Stop };
    // The sensors, by the names of their objects.
    enum Sensor { kFront, kLeft, kRight, kLeftFront, kRightFront, kSensorCount };

    static constexpr float kResetEvery = 5;
    static constexpr float kTurnRate = 2;
    // r above this of [0, 100) turns the tank right (+90°), else left.
    static constexpr int kRightTurnAbove = 50;

    bool IsWall = false;
    NPC* npc = nullptr;                  // the tank driven; found on the object when left empty
    Movement npcMovement = Movement::Stop;
    std::array<bool, kSensorCount> direction{};
    std::array<Ref<Transform>, 2> target;  // steering points of "LF" and "RF"
    float MaxDistance = 10;
    bool IsBlock = false;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;
    void OnContactLeave(Collider& other) override;
    void OnMessage(std::string_view name, float value) override;

    void ChangeDirection();
    void Checklaster();
    void ResetDirection();

    // The command a tank at `distance` (stopping at `stopDistance`) takes from the flags; `current` when none applies.
    static Movement ChooseMovement(const std::array<bool, kSensorCount>& flags, float distance, float stopDistance,
                                   Movement current);
    static const char* MovementName(Movement movement);
    // The sensor of that object name; −1 for any other name.
    static int SensorIndex(std::string_view objectName);

private:
    void WallTurn();
    void Move();
    void TellOwner(const Collider& sensor, bool touching) const;
};

}  // namespace tw
