/*
 * Turns the contact reports of a tank's sensors into flags, picks one movement command from them
 * and drives the tank by it. A contact arrives at the component on the touched object, which
 * writes the flag into the steering of the sensor's parent, so one instance's flags are set by
 * others. The command is kept from frame to frame until a rule replaces it. No rule here picks
 * "FM" afresh, so it has to be set from outside.
 */
#include "enemies/NPCAI.h"

#include "enemies/NPC.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "shared/Message.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

constexpr std::string_view kSensorNames[NPCAI::kSensorCount] = {"front", "left", "right", "leftfront", "rightfront"};

}  // namespace

void NPCAI::OnCreate() {
    if (!npc) npc = owner().FindComponent<NPC>();
}

// A flag rises only on contact enter, so this reset also forgets an obstacle still being touched
// until it is entered again. In return, a flag whose leave report never came lasts about five
// seconds at most.
void NPCAI::OnActivate() { CallEvery(Message::ResetDirection, 0, kResetEvery); }

void NPCAI::OnDeactivate() {
    CancelCalls(Message::ResetDirection);
    ResetDirection();
}

void NPCAI::OnFirstFrame() {
    if (IsWall) SetEnabled(false);
}

void NPCAI::OnMessage(std::string_view name, float) {
    if (name == Message::ResetDirection) ResetDirection();
}

void NPCAI::ResetDirection() { direction.fill(false); }

int NPCAI::SensorIndex(std::string_view objectName) {
    for (int i = 0; i < kSensorCount; ++i)
        if (kSensorNames[i] == objectName) return i;
    return -1;
}

void NPCAI::OnContactEnter(Collider& other) { TellOwner(other, true); }

void NPCAI::OnContactLeave(Collider& other) { TellOwner(other, false); }

// Whatever a sensor touches tells the sensor's tank; the touched object's own flags stay as they are.
void NPCAI::TellOwner(const Collider& sensor, bool touching) const {
    // The collider handed in is the other tank's sensor, not a part of this object, and only its
    // direct parent is searched for the steering to tell.
    const int index = SensorIndex(sensor.owner().name());
    if (index < 0) return;
    const SceneObject* tank = sensor.owner().parent();
    if (NPCAI* steering = tank ? tank->FindComponent<NPCAI>() : nullptr)
        steering->direction[static_cast<std::size_t>(index)] = touching;
}

void NPCAI::OnFrame() {
    if (shared.game.gameState != GameState::run || !npc) return;
    Checklaster();
    ChangeDirection();
    WallTurn();
    Move();
}

void NPCAI::Checklaster() {
    RayHit hit;
    if (Physics::CastRay(transform().worldPosition(), transform().forward(), hit, MaxDistance) && hit.collider)
        IsBlock = hit.collider->owner().HasTag("newwall");
}

void NPCAI::ChangeDirection() { npcMovement = ChooseMovement(direction, npc->npcDis, npc->stopDistance, npcMovement); }

// The order of the tests decides. Front with left gives RF, front alone LF, front with both sides
// Stop; left and right without front give RF because left is asked first. With no flag up, a
// swerve or a stop goes on until "FM" is set.
NPCAI::Movement NPCAI::ChooseMovement(const std::array<bool, kSensorCount>& d, float distance, float stopDistance,
                                      Movement current) {
    if (distance <= stopDistance) return Movement::Stop;
    if (d[kFront]) {
        if (d[kLeft] || d[kLeftFront]) return d[kRight] || d[kRightFront] ? Movement::Stop : Movement::RF;
        return Movement::LF;
    }
    if (d[kLeft]) return Movement::RF;
    if (d[kRight]) return Movement::LF;
    if (d[kLeftFront]) return Movement::RF;
    if (d[kRightFront]) return Movement::LF;
    return current;
}

void NPCAI::WallTurn() {
    if (!IsBlock) return;
    // Of the 100 possible values, 51 to 99 turn right and 0 to 50 turn left.
    const int r = Random::Int(0, 100);
    transform().Rotate(Vec3::Up(), r > kRightTurnAbove ? 90.f : -90.f);
    IsBlock = false;
}

void NPCAI::Move() {
    const Transform* goal = nullptr;
    switch (npcMovement) {
        case Movement::FM: goal = shared.player.LiveTank(); break;
        case Movement::LF: goal = target[0].get(); break;
        case Movement::RF: goal = target[1].get(); break;
        case Movement::Stop: return;
    }
    // A missing steering point or a tank not yet born leaves the tank where it is.
    if (!goal) return;
    const float dt = world().clock().frameTime;
    Transform& self = transform();
    const Vec3 toGoal = goal->worldPosition() - self.worldPosition();
    // A goal straight above or below gives no heading, so the old one is kept. At 0.02 s a frame
    // the tank makes 4% of the remaining turn.
    if (toGoal.x != 0 || toGoal.z != 0)
        self.SetWorldRotation(Slerp(self.worldRotation(), Quat::YawAlong(toGoal), kTurnRate * dt));
    // The step follows the tank's own nose, not the line to the goal, so it drives a curve while
    // still turning.
    self.Translate(Vec3::Forward() * (npc->moveSpeed * dt), Space::Local);
}

const char* NPCAI::MovementName(Movement movement) {
    switch (movement) {
        case Movement::FM: return "FM";
        case Movement::LF: return "LF";
        case Movement::RF: return "RF";
        case Movement::Stop: return "Stop";
    }
    return "";
}

}  // namespace tw
