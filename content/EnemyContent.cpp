/*
 * Assembles the enemy tanks and enters them, the mine and the enemy shells in the battle's object
 * pools. Enemy wraps a kind and a copy of its numbers in a Template, whose builder goes to
 * BuildOrdinary or BuildBoss; these take the parts from EnemyLooks first, because the hull's size
 * sets the colliders and steering sensors. AddPools places each template at the index that
 * ObjectBuffer or BattlePools gives it. The numbers come from the shared EnemyConfig table, and
 * kinds it lacks are still built. The state dump functions at the end only read the shared battle
 * state and the pools.
 */
#include "content/EnemyContent.h"

#include <cmath>
#include <memory>
#include <string>

#include "battle/MaterialFlash.h"
#include "battle/ObjectBuffer.h"
#include "content/BattleLayers.h"
#include "content/BattlePools.h"
#include "content/EnemyLooks.h"
#include "content/ShotContent.h"
#include "data/ConfigError.h"
#include "data/EnemyConfig.h"
#include "enemies/BulletFlower.h"
#include "enemies/NPC.h"
#include "enemies/NPCAI.h"
#include "enemies/NPCManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Drawable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/script/StateDump.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

// Each kind listed here gets its own pool in AddPools. A number above 100 selects the boss build
// and the smaller boss pool.
constexpr int kKinds[] = {1, 2, 3, 4, 5, 101, 102, 103, 104, 105, 106, 107};
constexpr float kPickScale = 1.6f;  // a finger finds a tank by a box this much larger than its hull

// The enemies' numbers; loaded here when start-up has not (tests, tools), and empty when they cannot be read.
const EnemyConfig& Numbers() {
    EnemyConfig& table = EnemyConfig::Instance();
    // An empty table counts as not loaded, so after a failed read the next call tries again.
    if (!table.kinds.empty()) return table;
    try {
        table.Load();
    } catch (const ConfigError& e) {
        Log::Error(FormatFault(e.File(), e.Line(), e.Message()) + ": enemies keep their built-in speeds and fire nothing");
        // Drops whatever was read before the fault, so that no half-filled table is used. The
        // instance is fetched anew below instead of through the earlier reference.
        EnemyConfig::ResetInstance();
    }
    return EnemyConfig::Instance();
}

// The TNT tank's fuse: a short beep, restarted every distance check while it drives, looped once it stops.
const SoundClipPtr& FuseClip() {
    // Sets both the clip's sample count and the synthesizer's length, which have to agree.
    static constexpr float kLength = 0.25f;
    static const SoundClipPtr clip = std::make_shared<const SoundClip>(
        "tntFuse", Synth::kSampleRate, static_cast<int>(kLength * static_cast<float>(Synth::kSampleRate)), [] {
            Synth synth(kLength, false);
            // The beep takes about 0.05 s of the 0.25 s clip; the quiet rest is what separates the
            // beeps when the clip loops.
            synth.Add({.wave = Synth::Wave::Square, .frequency = 1480, .duration = 0.05f, .volume = 0.25f,
                       .envelope = {0.002f, 0.03f, 0.6f, 0.03f}, .cutoff = 5000});
            return synth.Finish(0.15f);
        });
    return clip;
}

// The volume is a child of the tank, so it moves and turns with it, and `at` is measured from the
// tank's root.
void AddTrigger(SceneObject& root, const char* name, int layer, const Vec3& size, const Vec3& at) {
    SceneObject& volume = root.world().CreateObject(name, &root);
    volume.SetLayer(layer);
    volume.transform().SetLocalPosition(at);
    volume.Attach<BoxVolume>(size, Vec3::Zero(), true);
}

// The five sensors around the hull and the two steering points ahead to the left and right.
void AddSteering(SceneObject& root, NPCAI& steering, const Vec3& hull) {
    // For a hull 3 wide and 4 long, side is 2.2 and ahead is 2. The front box is then centred at
    // 3.1 and reaches from 2.2 to 4.0, leaving 0.2 clear of the hull; the left and right boxes
    // keep the same 0.2 gap.
    const float side = hull.x / 2 + 0.7f, ahead = hull.z / 2;
    AddTrigger(root, "front", BattleLayers::kSensor, {hull.x * 0.8f, 1, 1.8f}, {0, 0, ahead + 1.1f});
    AddTrigger(root, "leftfront", BattleLayers::kSensor, {1.4f, 1, 1.4f}, {-side, 0, ahead + 0.6f});
    AddTrigger(root, "rightfront", BattleLayers::kSensor, {1.4f, 1, 1.4f}, {side, 0, ahead + 0.6f});
    AddTrigger(root, "left", BattleLayers::kSensor, {1.0f, 1, hull.z * 0.7f}, {-side, 0, 0});
    AddTrigger(root, "right", BattleLayers::kSensor, {1.0f, 1, hull.z * 0.7f}, {side, 0, 0});
    // For the same hull the points are 4.8 to either side and 6.4 ahead. Their order matters:
    // target[0] is the left one and target[1] the right.
    const Vec3 points[] = {{-hull.x * 1.6f, 0, hull.z * 1.6f}, {hull.x * 1.6f, 0, hull.z * 1.6f}};
    for (int i = 0; i < 2; ++i) {
        SceneObject& point = root.world().CreateObject(i == 0 ? "steerLeft" : "steerRight", &root);
        point.transform().SetLocalPosition(points[i]);
        steering.target[static_cast<std::size_t>(i)] = Ref<Transform>(point.transform());
    }
}

// Gives the tank two boxes, both tagged Enemy but on different layers, so that a query can choose
// the true hull or the larger pick box. The pick box needs an object of its own to have its own
// layer.
void AddHullAndPick(SceneObject& root, const Vec3& hull) {
    root.SetTag("Enemy");
    root.SetLayer(BattleLayers::kEnemyTank);
    // The centre is chosen so that the box's bottom lies 0.5 below the root at any height: a hull
    // 1.4 high is centred at 0.2 and spans -0.5 to 0.9.
    root.Attach<BoxVolume>(hull, Vec3{0, hull.y / 2 - 0.5f, 0});
    SceneObject& pick = root.world().CreateObject("pick", &root);
    pick.SetTag("Enemy");
    pick.SetLayer(BattleLayers::kEnemyPick);
    pick.Attach<BoxVolume>(hull * kPickScale, Vec3{0, hull.y / 2 - 0.5f, 0}, true);
}

// Copies one fire pattern from the data into a BulletFlower. The muzzles sit on the carriage, so
// they swing with it as it turns.
void AddPattern(SceneObject& root, const EnemyPattern& numbers, const EnemyParts& parts) {
    Parameter p;
    p.fireType = numbers.fire_type;
    p.rotateType = numbers.rotate_type;
    p.bulletPool = numbers.bullet_pool;
    p.fireTime = numbers.fire_time;
    p.intervalTime = numbers.interval_time;
    p.singleIntervalTime = numbers.single_interval_time;
    p.shootNum = numbers.shoot_num;
    p.gunRotateSpeed = numbers.gun_rotate_speed;
    for (Transform* muzzle : parts.muzzles) p.bulletPos.emplace_back(muzzle);
    p.gunCarriage = Ref<Transform>(parts.carriage);
    root.Attach<BulletFlower>().parameter.push_back(std::move(p));
}

// Turns the plain pointers of a look into Refs in the same order; an empty list stays empty.
std::vector<Ref<Transform>> Handles(const std::vector<Transform*>& points) {
    return {points.begin(), points.end()};
}

// Without numbers the NPC keeps its own default speed and stop distance. It also gets no
// BulletFlower, and neither does a kind whose numbers hold no pattern, so such a tank fires no
// pattern.
void BuildOrdinary(SceneObject& root, int kind, const EnemyKind* numbers) {
    const EnemyParts parts = EnemyLooks::Ordinary(root, kind);
    AddHullAndPick(root, parts.hull);
    NPC& npc = root.Attach<NPC>();
    npc.npc_id = kind;
    if (numbers) {
        npc.moveSpeed = numbers->move_speed;
        npc.stopDistance = numbers->stop_distance;
        if (numbers->pattern) AddPattern(root, *numbers->pattern, parts);
    }
    // The TNT tank alone gets the fuse sound and a second explosion pool, in addition to the
    // ordinary one set below.
    if (kind == NPC::kTnt) {
        EnemyLooks::AddTntClips(root);
        root.Attach<SoundSource>(FuseClip());
        npc.tntExplosionPool = BattlePools::kTntExplosion;
    }
    npc.explosionPool = BattlePools::kEnemyExplosion;
    AddSteering(root, root.Attach<NPCAI>(), parts.hull);
    root.Attach<MaterialFlash>();
}

// Unlike an ordinary tank, a boss gets no BulletFlower: its cannon and launcher points and muzzle
// flashes are handed to the NPC itself. Of the kind's numbers only the stop distance is used here.
void BuildBoss(SceneObject& root, int kind, const EnemyKind* numbers) {
    const EnemyParts parts = EnemyLooks::Boss(root, kind);
    AddHullAndPick(root, parts.hull);
    NPC& npc = root.Attach<NPC>();
    npc.npc_id = kind;
    npc.boss = 1;
    if (numbers) npc.stopDistance = numbers->stop_distance;
    npc.bulletPosL = Handles(parts.cannonL);
    npc.bulletPosR = Handles(parts.cannonR);
    npc.guidePosL = Handles(parts.launcherL);
    npc.guidePosR = Handles(parts.launcherR);
    for (Drawable* flash : parts.flashes) npc.muzzle.emplace_back(flash);
    npc.explosionPool = BattlePools::kEnemyExplosion;
    EnemyLooks::AddBossClips(root, parts.hull.x);
    // Switched on only should the level data make this kind an ordinary tank.
    AddSteering(root, root.Attach<NPCAI>(), parts.hull);
    root.Attach<MaterialFlash>();
}

// Whole units, with no "-0".
std::string Rounded(float value) {
    const float whole = std::round(value);
    // Rounding -0.4 gives -0, which compares equal to 0 and is replaced by a plain 0.
    return StateDump::Number(whole == 0 ? 0.0 : whole);
}

// Lists the taken slots in slot order; a free slot leaves no gap in the array. The slot test must
// come before the NPC is dereferenced.
std::string EnemiesJson() {
    std::string json = "[";
    for (int i = 0; i < NPCManager::kSlots; ++i) {
        if (!shared.enemies.IsSlotTaken(i)) continue;
        const NPC& npc = *shared.enemies.SceneNpc[static_cast<std::size_t>(i)];
        const Vec3 at = npc.transform().worldPosition();
        const NPCAI* steering = npc.npcAI;
        // A boss reports its state and any other tank its steering movement, or an empty text if
        // it has no steering.
        const char* cmd = npc.isBoss() ? NPC::BossStateName(npc.bossState)
                                       : steering ? NPCAI::MovementName(steering->npcMovement) : "";
        // The comma depends on what is already written, not on i, because the first slots may be
        // free.
        if (json.size() > 1) json += ",";
        json += "{\"kind\":" + StateDump::Number(npc.npc_id) + ",\"hp\":" + Rounded(npc._currentHealth) +
                ",\"x\":" + Rounded(at.x) + ",\"z\":" + Rounded(at.z) + ",\"cmd\":" + StateDump::Quote(cmd) + "}";
    }
    return json + "]";
}

int Bosses() {
    int bosses = 0;
    for (int i = 0; i < NPCManager::kSlots; ++i)
        if (shared.enemies.IsSlotTaken(i) && shared.enemies.SceneNpc[static_cast<std::size_t>(i)]->isBoss()) ++bosses;
    return bosses;
}

int MinesLying() {
    const ObjectBuffer* pools = ObjectBuffer::objectBuffer;
    // Before the pools exist, or when the list is too short to hold the mine's index, no mine can
    // be lying.
    if (!pools || static_cast<int>(pools->buffer.size()) <= ObjectBuffer::kEnemyMine) return 0;
    int lying = 0;
    // The pool also holds mines waiting for use, so only the active ones count.
    for (const Ref<SceneObject>& mine : pools->buffer[ObjectBuffer::kEnemyMine].objects)
        if (mine && mine->activeFlag()) ++lying;
    return lying;
}

// Whole units to the nearest live enemy; −1 without a tank or an enemy.
int Nearest() {
    const Transform* tank = shared.player.LiveTank();
    if (!tank) return -1;
    // Stays negative until the first enemy is measured; a real distance is never below 0, so the
    // sign alone tells whether one was found.
    float best = -1;
    for (int i = 0; i < NPCManager::kSlots; ++i) {
        if (!shared.enemies.IsSlotTaken(i)) continue;
        const float d = Distance(tank->worldPosition(), shared.enemies.SceneNpc[static_cast<std::size_t>(i)]->transform().worldPosition());
        if (best < 0 || d < best) best = d;
    }
    return best < 0 ? -1 : static_cast<int>(std::lround(best));
}

}  // namespace

// The builder runs whenever the template is instantiated, perhaps long after this call, so it
// captures the numbers by value and does not depend on the table still being there. `known`
// remembers whether the kind was in the table, since a default EnemyKind could not show that.
Template EnemyContent::Enemy(int kind) {
    const EnemyKind* numbers = Numbers().Kind(kind);
    const EnemyKind copied = numbers ? *numbers : EnemyKind{};
    const bool known = numbers != nullptr;
    return Template("Enemy" + std::to_string(kind), [kind, copied, known](SceneObject& root) {
        if (kind > 100) BuildBoss(root, kind, known ? &copied : nullptr);
        else BuildOrdinary(root, kind, known ? &copied : nullptr);
    });
}

void EnemyContent::AddPools(std::vector<Buffer>& pools) {
    // Tank pools are set for each kind even when the table could not be read; the mine and shell
    // pools below are set only if their numbers exist.
    for (int kind : kKinds)
        BattlePools::Set(pools, ObjectBuffer::PoolOfEnemyKind(kind), Enemy(kind), kind > 100 ? kBossPoolSize : kPoolSize);
    const EnemyConfig& numbers = Numbers();
    if (numbers.mine_health > 0)
        BattlePools::Set(pools, ObjectBuffer::kEnemyMine, ShotContent::Mine(numbers.mine_health), kMinePoolSize);
    // Shell looks: the fire patterns' 0 … 5, then the bosses' routines 1, 2, 3.
    const int bossShells[] = {ObjectBuffer::kBossShotFirst, ObjectBuffer::kBossShotSecond, ObjectBuffer::kBossShotThird};
    // The bosses' looks follow directly after the patterns': with six pattern looks, 0 to 5, the
    // three routines take looks 6, 7 and 8.
    for (int i = 0; i < 3; ++i)
        if (const EnemyShellInfo* shell = numbers.Shell(bossShells[i]))
            BattlePools::Set(pools, bossShells[i],
                             ShotContent::EnemyShell(BattlePools::kPatternShellCount + i, shell->speed, shell->lifetime),
                             kShellPoolSize);
    for (int i = 0; i < BattlePools::kPatternShellCount; ++i)
        if (const EnemyShellInfo* shell = numbers.Shell(BattlePools::kPatternShellFirst + i))
            BattlePools::Set(pools, BattlePools::kPatternShellFirst + i, ShotContent::EnemyShell(i, shell->speed, shell->lifetime),
                             kShellPoolSize);
}

// The functions capture nothing and look up the battle's state when they run. With no tank or no
// pools, nearest gives -1 and mines gives 0.
void EnemyContent::AddDumpKeys() {
    StateDump::Add("bosses", [] { return StateDump::Number(Bosses()); });
    StateDump::Add("mines", [] { return StateDump::Number(MinesLying()); });
    StateDump::Add("nearest", [] { return StateDump::Number(Nearest()); });
    StateDump::Add("enemies", [] { return EnemiesJson(); });
}

}  // namespace tw
