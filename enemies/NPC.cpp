/*
 * Carries an enemy tank from its activation to its return to the pool. A repeating message
 * measures the distance to the player and from it sets the movement, the fuse or the boss's state;
 * OnFrame acts on the last result to fire, lay mines, drive the boss and place the health bar and
 * edge marker. Shells and timers reach the tank by message name through OnMessage. Both ends, Die
 * and TNTExplode, must count the tank down before HandBack, because ChangeUnitsNum ignores an
 * inactive tank.
 */
#include "enemies/NPC.h"

#include <algorithm>
#include <cmath>

#include "battle/Bullet.h"
#include "battle/FloatingEffect.h"
#include "battle/MaterialFlash.h"
#include "battle/ObjectBuffer.h"
#include "battle/PlayerDamage.h"
#include "data/NpcPropConfig.h"
#include "data/UserData.h"
#include "enemies/BulletFlower.h"
#include "enemies/NPCAI.h"
#include "enemies/NPCManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "shared/BattleHost.h"
#include "shared/Message.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

const Vec3 kEffectRise{0, 5, 0};
// Added to the bar's local position in the widget layer, not to the tank's position in the world.
const Vec3 kBarRise{0, 50, 0};
const Quat kLaidFlat = Quat::FromEuler({-90, 0, 0});
constexpr int kScorch = ObjectBuffer::kDeathEffect;

float SoundVolume() { return UserData::Instance().user_setting.sound_volume; }
float Armor() { return UserData::Instance().player_attribute.armor; }

// A floating widget from a template of the screen manager, from its pool.
SceneObject* FloatingWidget(const Template& recipe) {
    BattleHost* host = BattleHost::current;
    return host ? host->TakeFloatingWidget(recipe) : nullptr;
}

// Back to the pool, and forgotten: once handed out again it is its next holder's alone.
void HandBackWidget(Ref<SceneObject>& widget) {
    if (SceneObject* held = widget.get()) BattleHost::HandBackFloatingWidget(*held);
    widget.Reset();
}

// A screen point in the floating-widget layer, at z = 1.
bool ToWidgetSpace(const Vec3& screen, Vec3& out) {
    const BattleHost* host = BattleHost::current;
    const Camera* widgetCamera = host ? host->uiCamera.get() : nullptr;
    if (!widgetCamera) return false;
    out = widgetCamera->ScreenToWorld({screen.x, screen.y, 0});
    out.z = 1;
    return true;
}

// Shells send fractions: the whole part counts (and a hit below 1 still takes 1).
int WholeDamage(float value) {
    // Written as a negation so that NaN also gives 0. The cap comes before the cast because
    // converting a float beyond the range of int is undefined. 2.9 gives 2 and 0.4 gives 0.
    if (!(value > 0)) return 0;
    return value >= 1e9f ? 1'000'000'000 : static_cast<int>(value);
}

}  // namespace

// Fills only the links that are still empty, so one set beforehand is kept.
void NPC::OnCreate() {
    if (!npcAI) npcAI = owner().FindComponent<NPCAI>();
    if (!bulletFlower) bulletFlower = owner().FindComponent<BulletFlower>();
    if (!mAnima) mAnima = owner().FindComponent<ClipPlayer>();
    if (!sound) sound = owner().FindComponent<SoundSource>();
}

void NPC::OnActivate() {
    if (!flash) flash = owner().FindComponent<MaterialFlash>();
    _currentHealth = maxHealth;
    // A tank taken again from its pool starts afresh: unmeasured, its pattern off.
    npcDis = kFarAway;
    if (bulletFlower) bulletFlower->SwitchOn(false);
    // Paired with the CancelCalls in OnDeactivate, so each life runs a distance check of its own.
    CallEvery(Message::DistanceAndPlayer, 0, kDistanceCheckEvery);
    // The flags mean different things by tank. For TNT, [0] says that the fuse is lit. For a boss,
    // [0] says that the fly clip has been started, and [1] that the last check found the player
    // beyond stopDistance.
    _once = {false, false};
    if (npc_id == kMineLayer) bombTime = static_cast<float>(world().clock().gameTime + kFirstMineAfter);
    if (npc_id == kTnt) PlayClip("walk");
    if (flash) flash->ChangeColor(0);
}

void NPC::OnDeactivate() {
    CancelCalls(Message::DistanceAndPlayer);
    // A fuse of this life must not blow up the next one.
    CancelCalls(Message::TNTExplodeWait);
    CancelCalls(Message::TNTExplode);
    // Kind 0 or slot -1 means there is no entry in the manager's scene list to give up.
    if (npc_id != 0 && index != -1) NPCManager::RemoveSceneNpc(index);
    if (npc_id == kTnt && sound) sound->SetLoop(false);
    HandBackWidget(_bloodBar);
    HandBackWidget(_npcDire);
    isShowBlood = false;
    showBloodTime = 0;
}

void NPC::InitData(int slot, int kind, float blood, float hitDamage, int bossFlag) {
    index = slot;
    npc_id = kind;
    // Sets both values, so the tank has full health whether this runs before or after OnActivate,
    // which copies maxHealth again.
    maxHealth = _currentHealth = blood;
    damage = hitDamage;
    boss = bossFlag;
    // A boss-class tank drives itself; its steering stays on only as a receiver of other tanks' sensors.
    if (npcAI) npcAI->SetEnabled(!isBoss());
}

void NPC::OnMessage(std::string_view name, float value) {
    // Only ApplyPlayDamage uses the value. A name that matches none of the four is ignored.
    if (name == Message::DistanceAndPlayer) DistanceAndPlayer();
    else if (name == Message::ApplyPlayDamage) ApplyPlayDamage(WholeDamage(value));
    else if (name == Message::TNTExplodeWait) TNTExplodeWait();
    else if (name == Message::TNTExplode) TNTExplode();
}

// ---- distance check

void NPC::DistanceAndPlayer() {
    const Transform* tank = shared.player.LiveTank();
    // Without a live player npcDis keeps its last value, and the movement and the boss's state
    // stay as they were.
    if (!tank) return;
    npcDis = (tank->worldPosition() - transform().worldPosition()).Length();
    if (isBoss()) CheckBoss();
    else CheckOrdinary();
}

void NPC::CheckOrdinary() {
    if (npcDis > stopDistance) {
        if (npc_id != kTnt) {
            if (npcAI) npcAI->npcMovement = NPCAI::Movement::FM;
        } else if (!_once[0]) {
            if (npcAI) npcAI->npcMovement = NPCAI::Movement::FM;
            if (SoundVolume() > 0) StartFuseSound(false);
        }
        return;
    }
    // Once the fuse is lit, further checks change nothing: the TNT tank is neither sent on nor
    // stopped again, even if the player drives away.
    if (npc_id != kTnt || _once[0]) return;
    _once[0] = true;
    PlayClip("stop");
    if (SoundVolume() > 0) StartFuseSound(true);
    // The first of two waits of kTntFuse. TNTExplodeWait starts the "explode" clip and the second
    // wait, after which TNTExplode sets off the blast.
    CallLater(Message::TNTExplodeWait, kTntFuse);
}

void NPC::CheckBoss() {
    // A running attack clip keeps the boss in its present state when the player leaves
    // stopDistance, so the attack is played out before the boss walks or flies. Coming within
    // stopDistance takes effect at once.
    const bool attacking = IsClipPlaying("attack");
    if (npcDis <= stopDistance) {
        _once = {false, false};
        bossState = BossState::Shoot;
    } else if (npcDis <= kBossFlyBeyond) {
        // Set even while the state is still Shoot. If the attack clip ends before the next check,
        // BossStep then goes on firing instead of starting the clip again, which would hold the
        // boss in Shoot for another round.
        _once[1] = true;
        if (!attacking) {
            // Lets the fly clip start again the next time the boss flies.
            _once[0] = false;
            bossState = BossState::Move;
        }
    } else {
        _once[1] = true;
        if (!attacking) bossState = BossState::Fly;
    }
}

// ---- each frame

void NPC::OnFrame() {
    // While the battle is not running, nothing below is done: the bar's time stands still and the
    // boss does not move. The pattern switched off here comes on again in OrdinaryStep, once the
    // battle runs and the player is within reach.
    if (shared.game.gameState != GameState::run) {
        if (npc_id == kTnt && sound && sound->isPlaying()) sound->Pause();
        if (bulletFlower) bulletFlower->SwitchOn(false);
        return;
    }
    const float dt = world().clock().frameTime;
    if (isShowBlood) {
        // A hit sets this back to 0, so the bar goes kBarShownFor after the latest hit, not the
        // first.
        showBloodTime += dt;
        if (showBloodTime > kBarShownFor) HideBloodBar();
        else ShowBloodBar();
    }
    PlaceEdgeMarker();
    if (sound && sound->isPlaying()) sound->SetPan(BattleHost::ScreenPan(transform().worldPosition()));
    if (isBoss()) BossStep(dt);
    else if (boss == 0) OrdinaryStep();
}

void NPC::OrdinaryStep() {
    // Leaving here does not switch the pattern off. A tank that has once had the player within
    // kFireReach keeps firing when the player draws away, until the battle stops running or the
    // tank is activated anew.
    if (npcDis > kFireReach) return;
    if (bulletFlower) bulletFlower->SwitchOn(true);
    const double now = world().clock().gameTime;
    if (npc_id != kMineLayer || now <= bombTime) return;
    // Counted from this frame, not from the moment the mine was due, so a tank long out of reach
    // lays one mine on its return and not a backlog.
    bombTime = static_cast<float>(now + kMineEvery);
    ObjectBuffer::InstantiateObject(ObjectBuffer::kEnemyMine, transform().worldPosition(), transform().worldRotation());
}

// ---- health bar and edge marker

void NPC::ShowBloodBar() {
    // The widget is taken at the first need and kept for the rest of this life. HideBloodBar only
    // deactivates it, and OnDeactivate gives it back.
    if (!_bloodBar) {
        const BattleHost* host = BattleHost::current;
        if (!host) return;
        _bloodBar = Ref<SceneObject>(FloatingWidget(host->bloodBarTemplate));
    }
    SceneObject* bar = _bloodBar.get();
    const Camera* camera = Camera::FindByRole(CameraRole::Main);
    Vec3 at;
    if (!bar || !camera || !ToWidgetSpace(camera->WorldToScreen(transform().worldPosition()), at)) return;
    Transform& t = bar->transform();
    t.SetWorldPosition(at);
    // Has to follow SetWorldPosition, as the lift is added to the local position that call
    // produces.
    t.SetLocalPosition(t.localPosition() + kBarRise);
    const float scale = isBoss() ? 1.6f : 0.8f;
    t.SetLocalScale({scale, scale, 1});
    if (SceneObject* fill = bar->FindChild("FG"))
        if (Image* image = fill->FindComponent<Image>()) image->SetFillFraction(FillOf(_currentHealth, maxHealth));
    // Activated after it has been placed and filled, so a bar fresh from the pool does not appear
    // with its last holder's place and health.
    bar->SetActive(true);
}

void NPC::HideBloodBar() {
    isShowBlood = false;
    if (SceneObject* bar = _bloodBar.get()) bar->SetActive(false);
}

void NPC::PlaceEdgeMarker() {
    const Camera* camera = Camera::FindByRole(CameraRole::Main);
    if (!camera) return;
    _screenPos = camera->WorldToScreen(transform().worldPosition());
    const float x = _screenPos.x, y = _screenPos.y;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (x > 0 && x < w && y > 0 && y < h) {
        inScreen = true;
        if (SceneObject* marker = _npcDire.get(); marker && marker->activeFlag()) marker->SetActive(false);
        return;
    }
    inScreen = false;
    if (!_npcDire) {
        const BattleHost* host = BattleHost::current;
        if (!host) return;
        _npcDire = Ref<SceneObject>(FloatingWidget(host->npcDireTemplate));
    }
    SceneObject* marker = _npcDire.get();
    if (!marker) return;
    marker->SetActive(true);
    Vec2 edge;
    float angle = 0;
    Vec3 at;
    if (!EdgeMarkerPlace(x, y, w, h, edge, angle) || !ToWidgetSpace({edge.x, edge.y, 0}, at)) return;
    marker->transform().SetWorldPosition(at);
    marker->transform().SetLocalEuler({0, 0, angle});
}

// Later rules override earlier ones: the corners win over the sides.
bool NPC::EdgeMarkerPlace(float x, float y, float w, float h, Vec2& at, float& angle) {
    struct Rule {
        bool holds;
        float sx, sy, angle;
    };
    const bool across = 0 < x && x < w, upright = 0 < y && y < h;
    const Rule rules[] = {
        {x < 0 && upright, 0, y, -90},   {x > w && upright, w, y, 90},     {y < 0 && across, x, 0, 0},
        {y > h && across, x, h, 180},    {x <= 0 && y <= 0, 0, 0, -45},    {x >= w && y <= 0, w, 0, 45},
        {x <= 0 && y >= h, 0, h, -135},  {x >= w && y >= h, w, h, 135},
    };
    bool placed = false;
    for (const Rule& rule : rules) {
        if (!rule.holds) continue;
        at = {rule.sx, rule.sy};
        angle = rule.angle;
        placed = true;
    }
    return placed;
}

// ---- damage and death

void NPC::ApplyPlayDamage(int amount) {
    // A tank already handed back takes no more hits (two shells in one frame).
    if (!owner().isActive()) return;
    const float taken = AmountTaken(amount);
    _currentHealth -= taken;
    if (flash) flash->Flash();
    isShowBlood = true;
    showBloodTime = 0;
    if (_currentHealth > 0) return;
    Die();
}

void NPC::Die() {
    // A TNT tank shot nearby blows up as it would by itself: its own blast, whatever shell killed it.
    if (npc_id == kTnt && npcDis <= kTntReach) PlayerDamage::ApplyNPCDamage(damage - Armor());
    ChangeUnitsNum();
    DeadSpecialEffect();
    ObjectBuffer::InstantiateObject(explosionPool, transform().worldPosition() + kEffectRise, Quat::Identity());
    InitProp();
    // The count, the effects and the drop above use the tank's active state or position, so they
    // come before this.
    HandBack(false);
    // Only a killed tank scores. One that ends by its own fuse goes through TNTExplode, which
    // gives no score and no drop.
    shared.player.AddScore(kScore);
}

// Back to the pool, leaving a scorch mark and debris where the tank stood.
void NPC::HandBack(bool blastDebris) {
    // Read first, because after the next line the tank is the pool's and its transform is no
    // longer this life's.
    const Vec3 at = transform().worldPosition();
    ObjectBuffer::DestroyBufferObject(owner());
    ObjectBuffer::InstantiateObject(kScorch, at, kLaidFlat);
    if (blastDebris) ObjectBuffer::InstantiateObject(ObjectBuffer::kDebrisA, at, Quat::Identity());
    else ObjectBuffer::InstantiateObject(Random::Int(0, 2) == 0 ? ObjectBuffer::kDebrisA : ObjectBuffer::kDebrisB, at, kLaidFlat);
}

void NPC::ChangeUnitsNum() {
    // Keeps a tank that has already left the scene from being subtracted twice.
    if (!owner().isActive()) return;
    --shared.enemies.currentSceneNpcSum;
    --shared.enemies.leftNpcNum[npc_id];
}

void NPC::DeadSpecialEffect() {
    const BattleHost* host = BattleHost::current;
    SceneObject* mark = host ? FloatingWidget(host->deadlySpecialEffect) : nullptr;
    if (SpecialEffect* effect = mark ? mark->FindComponent<SpecialEffect>() : nullptr)
        effect->setPos(transform().worldPosition(), true);
}

void NPC::InitProp() {
    const Prop* prop = NpcPropConfig::Instance().RandomNpcProp(npc_id);
    if (!prop) return;
    const int pool = PropIdToObjectBufferId(prop->prop_id);
    // A negative number means that the prop has no pool to drop from, so nothing appears.
    if (pool < 0) return;
    const Vec3 at = transform().worldPosition();
    if (prop->num == 1) {
        ObjectBuffer::InstantiateObject(pool, at, Quat::Identity());
        return;
    }
    for (int i = 0; i < prop->num; ++i) {
        // Random::Int leaves out its upper bound, so the offsets are whole numbers from -5 to 4 on
        // each ground axis, and two drops may share a spot.
        const Vec3 offset{static_cast<float>(Random::Int(-5, 5)), 0, static_cast<float>(Random::Int(-5, 5))};
        ObjectBuffer::InstantiateObject(pool, at + offset, Quat::Identity());
    }
}

int NPC::PropIdToObjectBufferId(int prop_id) { return ObjectBuffer::PoolOfDrop(prop_id); }

// ---- the TNT tank

void NPC::TNTExplodeWait() {
    PlayClip("explode");
    if (owner().isActive()) CallLater(Message::TNTExplode, kTntFuse);
}

void NPC::TNTExplode() {
    // Only a live tank that stopped next to the player blows up.
    if (!owner().isActive() || !_once[0]) return;
    // Uses the distance of the last check, not a new measurement. A player who has got beyond
    // kTntReach by then takes no damage, though the tank still blows up.
    if (npcDis <= kTntReach) PlayerDamage::ApplyNPCDamage(damage - Armor());
    ObjectBuffer::InstantiateObject(tntExplosionPool, transform().worldPosition() + kEffectRise, Quat::Identity());
    ChangeUnitsNum();
    HandBack(true);
}

void NPC::StartFuseSound(bool loop) const {
    if (!sound) return;
    sound->SetVolume(SoundVolume());
    // Sets the pan for the start of the sound; OnFrame then follows the tank while it plays.
    sound->SetPan(BattleHost::ScreenPan(transform().worldPosition()));
    sound->SetLoop(loop);
    sound->Play();
}

// ---- the boss-class tank

void NPC::BossStep(float dt) {
    switch (bossState) {
        case BossState::Shoot:
            TurnToPlayer(kBossTurnRate, dt);
            // On entering Shoot the clip is started first, and shots begin in a later frame once
            // it is playing.
            if (IsClipPlaying("attack") || _once[1]) {
                ShowMuzzles(true);
                // The cannon and the launcher have separate timers, 0 and 1, and separate muzzle
                // pairs, so each keeps its own rhythm.
                FireRoutine(0, kCannonEvery, ObjectBuffer::kBossShotFirst, bulletPosL, bulletPosR, bulletIndex);
                FireRoutine(1, kLauncherEvery, ObjectBuffer::kBossShotSecond, guidePosL, guidePosR, guideIndex);
            } else {
                PlayClip("attack");
            }
            return;
        case BossState::Move:
            TurnToPlayer(kBossWalkTurnRate, dt);
            ShowMuzzles(false);
            if (!IsClipPlaying("walk")) PlayClip("walk");
            // Timer 2 is shared with Fly, so a change between the two states brings no extra shot.
            // guideIndex is shared with the launcher in Shoot as well, and the pairs go on in
            // turn.
            FireRoutine(2, kLauncherEvery, ObjectBuffer::kBossShotThird, guidePosL, guidePosR, guideIndex);
            // Moves along the boss's own heading, so it walks a curve while it is still turning
            // toward the player.
            transform().Translate(Vec3::Forward() * (kBossWalkSpeed * dt), Space::Local);
            return;
        case BossState::Fly:
            TurnToPlayer(kBossTurnRate, dt);
            ShowMuzzles(false);
            // The flag starts the clip once per flight: if it runs out while the boss is still
            // flying, it is not started again.
            if (!IsClipPlaying("fly") && !_once[0]) {
                _once[0] = true;
                PlayClip("fly");
            }
            if (npcDis <= kBossRoutine3Reach)
                FireRoutine(2, kLauncherEvery, ObjectBuffer::kBossShotThird, guidePosL, guidePosR, guideIndex);
            transform().Translate(Vec3::Forward() * (kBossFlySpeed * dt), Space::Local);
            return;
    }
}

void NPC::TurnToPlayer(float rate, float dt) {
    const Transform* tank = shared.player.LiveTank();
    if (!tank) return;
    const Vec3 toTank = tank->worldPosition() - transform().worldPosition();
    if (toTank.x == 0 && toTank.z == 0) return;
    // The rate times dt is the share of the remaining angle turned in this frame, so the turn
    // slows as the boss comes to face the player.
    transform().SetWorldRotation(Slerp(transform().worldRotation(), Quat::YawAlong(toTank), dt * rate));
}

void NPC::ShowMuzzles(bool on) {
    // Touches the first two entries at most; a shorter list or an empty reference is simply passed
    // over.
    for (std::size_t i = 0; i < std::min<std::size_t>(muzzle.size(), 2); ++i)
        if (Drawable* flame = muzzle[i].get()) flame->SetEnabled(on);
}

// One shot from each muzzle of the current pair; unequal arrays pair up to the shorter one.
void NPC::FireRoutine(int routine, float interval, int pool, const std::vector<Ref<Transform>>& left,
                      const std::vector<Ref<Transform>>& right, std::int32_t& pair) {
    const double now = world().clock().gameTime;
    // A reference, so the new time below is kept for the next call; `pair` likewise writes back to
    // the caller's index.
    float& due = fireTime[static_cast<std::size_t>(routine)];
    if (now < due) return;
    due = static_cast<float>(now + interval);
    const std::int32_t pairs = static_cast<std::int32_t>(std::min(left.size(), right.size()));
    if (pairs == 0) return;
    // Catches an index that does not fit these arrays, which would otherwise read past their end.
    if (pair < 0 || pair >= pairs) pair = 0;
    for (const Ref<Transform>* side : {&left[static_cast<std::size_t>(pair)], &right[static_cast<std::size_t>(pair)]}) {
        const Transform* at = side->get();
        if (!at) continue;
        SceneObject* shot = ObjectBuffer::InstantiateObject(pool, at->worldPosition(), at->worldRotation());
        if (Bullet* bullet = shot ? shot->FindComponent<Bullet>() : nullptr) bullet->setDamage(damage);
    }
    // Goes round the pairs: with 3 muzzles on the left and 2 on the right there are 2 pairs, and
    // the index runs 0, 1, 0.
    pair = pair < pairs - 1 ? pair + 1 : 0;
}

// ---- clips

void NPC::PlayClip(std::string_view clip) const {
    if (mAnima) mAnima->Play(clip);
}

// Without a clip player the answer is false, so such a boss never counts as attacking and its
// state follows the distance at each check.
bool NPC::IsClipPlaying(std::string_view clip) const { return mAnima && mAnima->IsPlaying(clip); }

const char* NPC::BossStateName(BossState state) {
    switch (state) {
        case BossState::Fly: return "Fly";
        case BossState::Move: return "Move";
        case BossState::Shoot: return "Shoot";
    }
    // Reached only by a value outside the enum.
    return "";
}

}  // namespace tw
