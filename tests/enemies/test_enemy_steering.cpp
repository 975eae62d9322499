// Enemy steering: the command a tank takes from its sensors, the quarter turn
// at a wall, the sensor contacts told to the sensor's owner.

#include <cmath>

#include "content/Grounds.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "tests/support/EnemyFixture.h"

namespace tw::test {
namespace {

using Movement = NPCAI::Movement;

TEST(EnemySteeringTable, SensorFlagsChooseTheCommand) {
    // front, left, right, leftfront, rightfront; distance 40, stop at 20 unless said.
    const struct {
        std::array<bool, 5> flags;
        float distance;
        Movement current, expected;
    } cases[] = {
        {{1, 0, 0, 1, 0}, 40, Movement::FM, Movement::RF},
        {{1, 0, 0, 1, 1}, 40, Movement::FM, Movement::Stop},
        {{1, 1, 1, 0, 0}, 40, Movement::FM, Movement::Stop},
        {{1, 1, 0, 0, 0}, 40, Movement::FM, Movement::RF},
        {{1, 0, 0, 0, 0}, 40, Movement::FM, Movement::LF},
        {{1, 0, 1, 0, 1}, 40, Movement::FM, Movement::LF},
        {{0, 0, 0, 1, 0}, 40, Movement::FM, Movement::RF},
        {{0, 0, 0, 0, 1}, 40, Movement::FM, Movement::LF},
        {{0, 1, 1, 0, 0}, 40, Movement::FM, Movement::RF},
        {{0, 0, 1, 1, 0}, 40, Movement::FM, Movement::LF},
        {{0, 0, 0, 0, 0}, 40, Movement::LF, Movement::LF},
        {{1, 1, 1, 1, 1}, 20, Movement::FM, Movement::Stop},
        {{0, 0, 0, 0, 0}, 19, Movement::RF, Movement::Stop},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NPCAI::ChooseMovement(c.flags, c.distance, 20, c.current), c.expected)
            << c.flags[0] << c.flags[1] << c.flags[2] << c.flags[3] << c.flags[4] << " at " << c.distance;
}

class EnemySteeringTest : public EnemyFixture {
protected:
    SceneObject& Wall(Vec3 at, Vec3 size = {20, 3, 2}, bool turnsTanks = true) {
        SceneObject& wall = world.CreateObject("wall");
        if (turnsTanks) wall.SetTag("newwall");
        wall.transform().SetWorldPosition(at);
        wall.Attach<BoxVolume>(size);
        wall.Attach<NPCAI>().IsWall = true;
        return wall;
    }
    static float Yaw(const NPC& npc) { return npc.transform().worldEuler().y; }
};

TEST_F(EnemySteeringTest, AWallAheadTurnsTheTankAQuarterEitherWay) {
    int left = 0, right = 0;
    for (int run = 0; run < 40; ++run) {
        Random::Seed(static_cast<std::uint32_t>(run));
        NPC& npc = Spawn(1, {0, 0.5f, 60});  // facing the player, -z
        SceneObject& wall = Wall({0, 1.5f, 52});  // its near face 7 units ahead
        const float before = Yaw(npc);
        Frame();
        const float turned = std::fmod(Yaw(npc) - before + 540.f, 360.f) - 180.f;
        ASSERT_NEAR(std::abs(turned), 90, 8) << "run " << run;
        (turned > 0 ? right : left)++;
        world.DestroyNow(wall);
        ObjectBuffer::DestroyBufferObject(npc.owner());
    }
    EXPECT_GT(left, 5);
    EXPECT_GT(right, 5);
}

TEST_F(EnemySteeringTest, AWallBeyondTheRayIsNotSeen) {
    NPC& npc = Spawn(1, {0, 0.5f, 60});
    Wall({0, 1.5f, 47});  // near face 12 units ahead
    const float before = Yaw(npc);
    Frame();
    EXPECT_NEAR(Yaw(npc), before, 1);
}

// A sensor touching an obstacle sets its owner's flag; the obstacle's own flags stay clear.
TEST_F(EnemySteeringTest, AnObstacleTellsTheSensorsOwner) {
    NPC& npc = Spawn(1, {0, 0.5f, 60});
    npc.stopDistance = 100;  // it stands still
    SceneObject& wall = Wall({0, 1.5f, 56.5f}, {1, 3, 1}, false);  // only the front sensor reaches it
    Seconds(0.1f);
    EXPECT_TRUE(npc.npcAI->direction[NPCAI::kFront]);
    EXPECT_FALSE(npc.npcAI->direction[NPCAI::kLeft]);
    EXPECT_EQ(wall.FindComponent<NPCAI>()->direction, (std::array<bool, 5>{}));
    EXPECT_FALSE(wall.FindComponent<NPCAI>()->enabled());
    // A trigger named like a sensor but on no tank is heard and ignored.
    SceneObject& stray = world.CreateObject("left");
    stray.SetLayer(BattleLayers::kSensor);
    stray.transform().SetWorldPosition({0, 1, 56.5f});
    stray.Attach<BoxVolume>(Vec3::One(), Vec3::Zero(), true);
    Seconds(0.1f);
    EXPECT_FALSE(npc.npcAI->direction[NPCAI::kLeft]);
    // Flags clear every 5 s even while the sensor still touches.
    Seconds(5);
    EXPECT_FALSE(npc.npcAI->direction[NPCAI::kFront]);
}

TEST_F(EnemySteeringTest, ASwerveWithoutItsSteeringPointStands) {
    NPC& npc = Spawn(1, {0, 0.5f, 60});
    Frame();  // the first distance check is done
    npc.npcAI->target[0].Reset();
    npc.npcAI->npcMovement = NPCAI::Movement::LF;
    npc.npcAI->direction[NPCAI::kFront] = true;
    const Vec3 before = npc.transform().worldPosition();
    Frame();
    EXPECT_EQ(npc.npcAI->npcMovement, NPCAI::Movement::LF);
    EXPECT_EQ(npc.transform().worldPosition(), before);
}

// Every solid piece of every battlefield hears the sensors, switched off as a steering component.
TEST_F(EnemySteeringTest, EveryObstacleOfEveryGroundCarriesTheReceiver) {
    int obstacles = 0;
    for (const Template& ground : Grounds::Templates()) {
        SceneObject* copy = world.MakeCopy(ground);
        std::vector<BoxVolume*> volumes;
        copy->CollectComponentsBelow(volumes);
        for (const BoxVolume* volume : volumes) {
            const SceneObject& piece = volume->owner();
            const NPCAI* receiver = piece.FindComponent<NPCAI>();
            ASSERT_NE(receiver, nullptr) << ground.name() << ": " << piece.name();
            EXPECT_TRUE(receiver->IsWall) << ground.name() << ": " << piece.name();
            EXPECT_TRUE(piece.HasTag("newwall")) << ground.name() << ": " << piece.name();
            ++obstacles;
        }
        world.DestroyNow(*copy);
    }
    EXPECT_GT(obstacles, 24 * 4);
}

}  // namespace
}  // namespace tw::test
