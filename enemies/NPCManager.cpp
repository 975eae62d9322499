/*
 * Runs the enemy waves of a battle as a state machine stepped once a frame, and keeps the player's
 * target current. A wave's records are unrolled into a shuffled list, and its enemies are taken
 * one by one from the pools into slots of the shared enemy table. A timer then starts the next
 * wave or, after the last, leads to waiting until the field is clear and a delayed win. The state
 * lives in the shared enemy table, and its first value must be set from outside, since starting a
 * battle changes it only when there is no level record.
 */
#include "enemies/NPCManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/ObjectBuffer.h"
#include "data/Utils.h"
#include "enemies/NPC.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneLight.h"
#include "platform/scene/World.h"
#include "shared/BattleHost.h"
#include "shared/Message.h"
#include "shared/SharedState.h"
#include "shared/Vibration.h"

namespace tw {

namespace {

const Vec3 kMarkerOffset{0, 9, 0};

// The object carrying the enemy's NPC: the hit collider's own object or one above it.
SceneObject* EnemyOf(SceneObject& hitObject) {
    // The walk stops at the first object with an NPC. If none has one, the hit object itself is
    // returned, so the result is never null.
    for (SceneObject* o = &hitObject; o; o = o->parent())
        if (o->FindComponent<NPC>()) return o;
    return &hitObject;
}

}  // namespace

void NPCManager::OnCreate() { running = Ref<NPCManager>(this); }

void NPCManager::OnRemove() {
    // A later manager may have registered itself already, and removing this one must not clear
    // that.
    if (running.get() == this) running.Reset();
}

void NPCManager::OnFirstFrame() {
    // The colour is read before any fade has touched it, because every later tint is mixed from
    // this base.
    baseAmbient = world().Service<SceneLight>().ambientColor;
    StartBattle();
}

void NPCManager::StartBattle() {
    // The live-enemy table starts empty: the battle scene's load reset it.
    spawnedInBattle_ = 0;
    // The wave steps use this record without a null check, so the Idle state is what keeps them
    // from being reached.
    if (!shared.level.current_sub_level_info) {
        Log::Error("the battle has no sub-level record: no waves will come");
        shared.enemies.enemyState = EnemyState::Idle;
    }
}

void NPCManager::OnFrame() {
    if (!BattleHost::BattleScreenOpen()) {
        // The battle was left: a win declared in its last seconds must not follow the player out.
        CancelCalls(Message::GameOver);
        return;
    }
    if (shared.game.gameState != GameState::run) return;
    // The fade runs ahead of the switch because several states return early, and a fade begun by
    // the last spawn must still go on in them.
    if (changeAmbient) FadeAmbient();
    switch (shared.enemies.enemyState) {
        case EnemyState::NPCUnits: StartWave(); return;
        case EnemyState::CNPC: SpawnStep(); break;
        case EnemyState::WaitNextWave: WaitNextWave(); break;
        case EnemyState::WaitResult: WaitResult(); return;
        case EnemyState::Win:
        case EnemyState::Idle: return;
    }
    GetPlayerTarget();
}

void NPCManager::OnMessage(std::string_view name, float) {
    if (name == Message::GameOver) GameOver();
}

void NPCManager::StartWave() {
    shared.game.bossInvincible = false;
    shared.game.currentLevelInvincible = false;
    shared.enemies.destroyNPCBullet = false;
    const SubLevelInfo& level = *shared.level.current_sub_level_info;
    shared.enemies.npc_info_list.clear();
    for (const auto& [id, info] : level.npcs) {
        // A record with num 3 goes in as three entries, and the count still owed for its kind
        // rises by three.
        for (std::int32_t copy = 0; copy < info.num; ++copy) {
            shared.enemies.npc_info_list.push_back(info);
            ++shared.enemies.leftNpcNum[info.npc_id];
        }
    }
    // Spawning takes the list from the front, so when the wave asks for fewer enemies than listed,
    // the shuffle also decides which ones come.
    Utils::Shuffle(shared.enemies.npc_info_list);
    currentWaveCreatedNpcSum = 0;
    // A wave never asks for more enemies than its list holds.
    waveNpcNum = std::clamp(level.npc_num, 0, static_cast<std::int32_t>(shared.enemies.npc_info_list.size()));
    shared.game.isShowWaveTip = true;
    shared.player.tankInvincible = false;
    shared.enemies.enemyState = waveNpcNum > 0 ? EnemyState::CNPC : EnemyState::WaitNextWave;
}

void NPCManager::SpawnStep() {
    const double now = world().clock().gameTime;
    if (now <= nextCreate) return;
    // A full field does not move nextCreate, so the waiting enemy comes in the first frame that
    // has room.
    if (shared.enemies.currentSceneNpcSum >= shared.enemies.npcUpperLimit) return;
    // The index stays inside the list because waveNpcNum is clamped to its size and the state
    // leaves CNPC once that many were created.
    const NpcInfo& next = shared.enemies.npc_info_list[static_cast<std::size_t>(currentWaveCreatedNpcSum)];
    // While a boss is being announced neither the index nor nextCreate moves, so the same record
    // is asked again each frame and nothing else spawns.
    if (next.boss == 1 && !BossArrives(next, now)) return;
    nextCreate = static_cast<float>(now + creatTime);
    Spawn(next);
    // This counts attempts, not successes: an enemy that could not be placed is passed over and
    // cannot hold up the wave.
    ++currentWaveCreatedNpcSum;
    ambientValue = AmbientFor(static_cast<float>(currentWaveCreatedNpcSum) / static_cast<float>(waveNpcNum));
    changeAmbient = true;
    if (currentWaveCreatedNpcSum >= waveNpcNum) shared.enemies.enemyState = EnemyState::WaitNextWave;
}

void NPCManager::Spawn(const NpcInfo& info) {
    // The upper bound of the random index must be exclusive, as the size itself is no valid
    // position.
    const Transform* point = createPos.empty()
                                 ? nullptr
                                 : createPos[static_cast<std::size_t>(Random::Int(0, static_cast<int>(createPos.size())))].get();
    const int pool = NpcIdToObjectBufferId(info.npc_id);
    SceneObject* object = point && pool >= 0
                              ? ObjectBuffer::InstantiateObject(pool, point->worldPosition(), point->worldRotation())
                              : nullptr;
    NPC* npc = object ? object->FindComponent<NPC>() : nullptr;
    const int slot = npc ? AddSceneNpc(*npc) : -1;
    if (slot < 0) {
        if (object) ObjectBuffer::DestroyBufferObject(*object);
        // The enemy will never come, so it is no longer owed either.
        if (auto owed = shared.enemies.leftNpcNum.find(info.npc_id); owed != shared.enemies.leftNpcNum.end() && owed->second > 0) --owed->second;
        Log::Warning("enemy kind " + std::to_string(info.npc_id) + " could not be placed (" +
                     (!point ? "no spawn point" : pool < 0 ? "no pool for this kind" : !npc ? "the pool gave no enemy" : "no free slot") +
                     "); it is skipped");
        return;
    }
    // The slot has to be found first, because the enemy is told its own index here. The live count
    // rises only after that, so a failed placement never adds to it.
    npc->InitData(slot, info.npc_id, info.blood, info.damage, info.boss);
    ++shared.enemies.currentSceneNpcSum;
    ++spawnedInBattle_;
}

bool NPCManager::BossArrives(const NpcInfo& boss, double now) {
    // A negative bossDueAt_ means no warning is running. The first call starts one, later calls
    // wait it out, and the value goes back to −1 so that the next boss gets its own warning.
    if (bossDueAt_ < 0) {
        bossDueAt_ = now + kBossWarning;
        announcedBoss_ = boss.npc_id;
        return false;
    }
    if (now < bossDueAt_) return false;
    bossDueAt_ = -1;
    Vibration::Feel(Haptics::Pulse::BossArrives);
    return true;
}

// Returns −1 when there is nothing to count down: outside the wait, after the last wave, or before
// the timer is armed.
float NPCManager::SecondsToNextWave() const {
    const SubLevelInfo* level = shared.level.current_sub_level_info;
    if (shared.enemies.enemyState != EnemyState::WaitNextWave || !level || shared.enemies.currentWaveNum >= level->wave_num || nextWaveTime <= 0)
        return -1;
    return std::max(0.f, static_cast<float>(nextWaveTime - world().clock().gameTime));
}

bool NPCManager::CallNextWave() {
    if (SecondsToNextWave() < 0 || shared.enemies.currentSceneNpcSum > 0 || shared.game.gameState != GameState::run) return false;
    // The timer answers yes at the next frame, which starts the wave and re-arms it from then.
    nextWaveTime = std::max(0.001f, static_cast<float>(world().clock().gameTime));
    return true;
}

// The last wave waits for the timer too. With wave_num 3 the first two yes answers start waves 2
// and 3, and the third moves on to WaitResult.
void NPCManager::WaitNextWave() {
    if (!isAllowNextWave()) return;
    const SubLevelInfo& level = *shared.level.current_sub_level_info;
    if (shared.enemies.currentWaveNum < level.wave_num) {
        ++shared.enemies.currentWaveNum;
        shared.enemies.enemyState = EnemyState::NPCUnits;
    } else {
        shared.enemies.enemyState = EnemyState::WaitResult;
    }
}

bool NPCManager::isAllowNextWave() {
    const double now = world().clock().gameTime;
    const float interval = shared.level.current_sub_level_info->wave_interval;
    if (now > nextWaveTime && nextWaveTime > 0) {
        // The next interval runs from the start of the coming wave, not from its last spawn. With
        // an interval of 20, a yes at 35 sets 55; if spawning ends at 43, 12 seconds remain, and
        // if it ends after 55 the next wave follows at once.
        nextWaveTime = static_cast<float>(now + interval);
        return true;
    }
    if (nextWaveTime == 0) nextWaveTime = static_cast<float>(now + interval);
    return false;
}

void NPCManager::WaitResult() {
    if (!shared.enemies.isSceneNpcAllKilled()) {
        // This state returns before the shared call in OnFrame, so targeting is kept up here while
        // enemies remain.
        GetPlayerTarget();
        return;
    }
    CallLater(Message::GameOver, kWinDelay);
    // Leaving WaitResult at once makes sure the delayed win is queued a single time.
    shared.enemies.enemyState = EnemyState::Win;
    shared.enemies.destroyNPCBullet = true;
}

void NPCManager::GameOver() {
    // Only a battle still running ends in a win: not one the player left, lost or already finished.
    if (!BattleHost::BattleScreenOpen() || shared.game.gameState != GameState::run || !shared.player.LiveTank() ||
        shared.player.playerHP <= 0)
        return;
    if (BattleHost* host = BattleHost::current) host->ShowGameWin();
}

void NPCManager::FadeAmbient() {
    SceneLight& light = world().Service<SceneLight>();
    const float t = world().clock().frameTime * kAmbientFadeRate;
    const Color aim = LerpColor(baseAmbient, ambientValue, kTintShare);
    Color& c = light.ambientColor;
    // Each frame covers a share t of the remaining gap, so the colour nears the aim ever more
    // slowly. The fade ends by time, not on arrival, and a spawn in the middle changes the aim
    // without restarting the clock.
    c = Color(c.r + (aim.r - c.r) * t, c.g + (aim.g - c.g) * t, c.b + (aim.b - c.b) * t, 1);
    ambientTime -= world().clock().frameTime;
    if (ambientTime < 0) {
        ambientTime = kAmbientFadeTime;
        changeAmbient = false;
    }
}

// The bands split a wave into fifths. In a wave of ten, enemies 1 and 2 give the first tint, 3 and
// 4 the second, and 9 and 10 the last.
Color NPCManager::AmbientFor(float f) {
    if (f <= 0.2f) return Color(0.9f, 0.4f, 0, 1);
    if (f <= 0.4f) return Color(1, 0.8f, 0.6f, 1);
    if (f <= 0.6f) return Color(1, 1, 1, 1);
    if (f <= 0.8f) return Color(0.6f, 0.4f, 0, 1);
    return Color(0.3f, 0.3f, 1, 1);
}

void NPCManager::GetPlayerTarget() {
    const int touches = Input::touchCount();
    // With two or more fingers down, the second one picks the target; a lone finger picks by
    // itself.
    const Touch* touch = touches >= 2 ? &Input::TouchAt(1) : touches == 1 ? &Input::TouchAt(0) : nullptr;
    if (touch && touch->phase == TouchPhase::Down) {
        if (const Camera* camera = Camera::FindByRole(CameraRole::Main)) {
            ray = camera->RayThroughScreen(touch->position);
            if (SceneObject* enemy = PickEnemy(ray, hit)) MarkTarget(*enemy);
        }
    }
    if (SceneObject* chosen = shared.game.selectPlayerTarget.get()) {
        // An inactive choice is no longer on the field. The target stays empty for this frame, and
        // the nearest enemy is taken from the next one on.
        if (!chosen->isActive()) {
            DropSelection();
            return;
        }
        shared.player.playerTarget = Ref<Transform>(chosen->transform());
        return;
    }
    const int nearest = GetNearestNPCIdx();
    shared.player.playerTarget =
        nearest >= 0 ? Ref<Transform>(shared.enemies.SceneNpc[static_cast<std::size_t>(nearest)]->transform()) : Ref<Transform>();
}

SceneObject* NPCManager::PickEnemy(const Ray& touchRay, RayHit& touchHit) {
    // The tag is checked on the collider's own object, before the climb to the object that carries
    // the NPC.
    if (!Physics::CastRay(touchRay, touchHit, kPickRayLength, kPickMask) || !touchHit.collider ||
        !touchHit.collider->owner().HasTag("Enemy"))
        return nullptr;
    return EnemyOf(touchHit.collider->owner());
}

SceneObject* NPCManager::EnemyUnder(Vec2 pixel) {
    const Camera* camera = Camera::FindByRole(CameraRole::Main);
    RayHit touchHit;
    return camera ? PickEnemy(camera->RayThroughScreen(pixel), touchHit) : nullptr;
}

void NPCManager::MarkTarget(SceneObject& enemy) {
    // One marker is made at the first choice and then moved from enemy to enemy.
    if (!hitArrows && hitArrowsTemplate.IsSet()) hitArrows = Ref<SceneObject>(world().MakeCopy(hitArrowsTemplate));
    if (SceneObject* marker = hitArrows.get()) {
        marker->SetActive(true);
        marker->transform().SetParent(&enemy.transform(), false);
        marker->transform().SetLocalPosition(kMarkerOffset);
    }
    shared.game.selectPlayerTarget = Ref<SceneObject>(enemy);
}

void NPCManager::CycleTarget(int step) {
    const EnemyTable& enemies = shared.enemies;
    // The array has kSlots places, so npcUpperLimit must not be greater than that.
    std::array<NPC*, kSlots> onScreen{};
    int count = 0;
    for (int i = 0; i < enemies.npcUpperLimit; ++i) {
        if (!enemies.IsSlotTaken(i)) continue;
        NPC* npc = enemies.SceneNpc[static_cast<std::size_t>(i)].get();
        if (npc->inScreen) onScreen[count++] = npc;
    }
    if (count == 0) return;
    std::sort(onScreen.begin(), onScreen.begin() + count, [](const NPC* a, const NPC* b) { return a->npcDis < b->npcDis; });
    const SceneObject* chosen = shared.game.selectPlayerTarget.get();
    const auto at = std::find_if(onScreen.begin(), onScreen.begin() + count, [chosen](const NPC* npc) { return &npc->owner() == chosen; });
    const int from = static_cast<int>(at - onScreen.begin());
    // With no current choice on screen the nearest enemy is taken. Otherwise the step wraps both
    // ways: with three enemies, step −1 from 0 gives −1, then 2; adding count is needed because %
    // keeps the minus sign.
    const int next = from == count ? 0 : ((from + step) % count + count) % count;
    MarkTarget(onScreen[static_cast<std::size_t>(next)]->owner());
}

void NPCManager::DropSelection() {
    shared.game.selectPlayerTarget.Reset();
    shared.player.playerTarget.Reset();
    if (SceneObject* marker = hitArrows.get()) {
        // The marker is detached first, so that it does not stay attached to an enemy that goes
        // back to its pool.
        marker->transform().SetParent(nullptr, true);
        marker->SetActive(false);
    }
}

int NPCManager::AddSceneNpc(NPC& npc) {
    EnemyTable& enemies = shared.enemies;
    for (int i = 0; i < enemies.npcUpperLimit; ++i) {
        if (enemies.IsSlotTaken(i)) continue;
        enemies.SceneNpc[static_cast<std::size_t>(i)] = Ref<NPC>(npc);
        return i;
    }
    return -1;
}

void NPCManager::RemoveSceneNpc(int index) {
    // The range check lets an enemy that never got a slot, with index −1, be removed without
    // effect.
    if (index >= 0 && index < kSlots) shared.enemies.SceneNpc[static_cast<std::size_t>(index)].Reset();
}

// Only enemies on screen count; a later slot must be nearer by kNearerBy to win.
int NPCManager::GetNearestNPCIdx() {
    const EnemyTable& enemies = shared.enemies;
    int best = -1;
    float bestDis = 0;
    for (int i = 0; i < enemies.npcUpperLimit; ++i) {
        if (!enemies.IsSlotTaken(i)) continue;
        const NPC& npc = *enemies.SceneNpc[static_cast<std::size_t>(i)];
        if (!npc.inScreen) continue;
        // The first enemy on screen is taken whatever its distance, and bestDis changes only
        // together with best, so the margin is measured from the current winner.
        if (best < 0 || bestDis - npc.npcDis > kNearerBy) {
            best = i;
            bestDis = npc.npcDis;
        }
    }
    return best;
}

int NPCManager::NpcIdToObjectBufferId(int npc_id) { return ObjectBuffer::PoolOfEnemyKind(npc_id); }

const char* NPCManager::StateName(EnemyState state) {
    switch (state) {
        case EnemyState::NPCUnits: return "NPCUnits";
        case EnemyState::CNPC: return "CNPC";
        case EnemyState::WaitNextWave: return "WaitNextWave";
        case EnemyState::WaitResult: return "WaitResult";
        case EnemyState::Win: return "Win";
        case EnemyState::Idle: return "Idle";
    }
    return "";
}

}  // namespace tw
