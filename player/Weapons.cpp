/*
 * Dresses the player's tank for its upgrade levels and runs its guns, missiles, skill and prop
 * effects. The Change methods read the levels and choose the model sets and gun sound; OnFrame
 * then aims, shoots and matches the effects to the prop timers in shared.props. Firing that spans
 * time runs as sequences: Shoot starts a Burst and lowers startShoot, and the Burst raises it
 * again at its end, so bursts follow one another without overlapping. WeaponsIndex and ArmorsIndex
 * tie the parts together, as they select the entry of attribute in use.
 */
#include "player/Weapons.h"

#include "battle/ObjectBuffer.h"
#include "battle/SkillBullet.h"
#include "data/MoneyPropConfig.h"
#include "data/UserData.h"
#include "enemies/NPC.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/scene/World.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/PositionTween.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

void Show(const Ref<Drawable>& drawable, bool on) {
    if (Drawable* d = drawable.get()) d->SetEnabled(on);
}

void ShowAll(const std::vector<Ref<Drawable>>& drawables, bool on) {
    for (const auto& d : drawables) Show(d, on);
}

bool Shown(const std::vector<Ref<Drawable>>& drawables) {
    const Drawable* first = drawables.empty() ? nullptr : drawables.front().get();
    return first && first->enabled();
}

void PlayAll(const std::vector<Ref<ClipPlayer>>& players, bool on) {
    for (const auto& p : players)
        if (ClipPlayer* player = p.get()) on ? (void)player->Play("idle") : player->Stop("idle");
}

const PlayerAttribute& Upgrades() { return UserData::Instance().player_attribute; }

}  // namespace

// Maps the lowest upgrade level to an index into attribute: 0 to 5 give 0, 6 to 11 give 1, 12 and
// up give 3. Index 2 is not produced. A negative level gives -1, which callers take as leave
// things as they are.
int Weapons::ModelSetFor(int m) {
    if (m >= 12) return 3;
    if (m >= 6) return 1;
    if (m >= 0) return 0;
    return -1;
}

float Weapons::ModelScaleFor(int m) { return m >= 12 ? 1.f : 0.8f; }

// The sound steps up every four levels: 3 gives 0, 4 gives 1, 8 gives 2, and from 12 on it stays
// at 3, the last index used in bulletClip.
int Weapons::GunSoundFor(int level) {
    if (level >= 12) return 3;
    if (level >= 8) return 2;
    if (level >= 4) return 1;
    return level >= 0 ? 0 : -1;
}

// Null for an index outside attribute, so callers must test the result.
Weapons::Attribute* Weapons::Set(int index) {
    return index >= 0 && index < static_cast<int>(attribute.size()) ? &attribute[static_cast<std::size_t>(index)] : nullptr;
}

void Weapons::OnCreate() {
    SoundSource* source = owner().FindComponent<SoundSource>();
    if (!source) source = &owner().Attach<SoundSource>(nullptr);
    gunSound_ = Ref<SoundSource>(source);
}

// A burst cut off before its last line would leave the flag down and the gun silent, so activation
// raises it again.
void Weapons::OnActivate() { startShoot = true; }

void Weapons::OnFirstFrame() {
    WeaponsChange();
    ArmorsChange();
    AttackSpeedChange();
}

void Weapons::WeaponsChange() {
    const int set = ModelSetFor(Upgrades().minReachedLevel());
    if (set < 0) return;
    WeaponsIndex = set;
    // Must follow the new WeaponsIndex, because the fire overlay is shown for the set that index
    // names.
    ChangeFireProp();
    for (int i = 0; i < static_cast<int>(attribute.size()); ++i) ShowAll(attribute[static_cast<std::size_t>(i)].weapons, i == WeaponsIndex);
}

void Weapons::ArmorsChange() {
    const int m = Upgrades().minReachedLevel();
    const int set = ModelSetFor(m);
    if (set < 0) return;
    ArmorsIndex = set;
    const float s = ModelScaleFor(m);
    if (Transform* hull = armors.get()) hull->SetLocalScale({s, s, s});
    if (Transform* turret = weapons.get()) turret->SetLocalScale({s, s, s});
    ChangeSpeedProp();
    // Repeated although WeaponsChange does it too: the armour overlay depends on ArmorsIndex,
    // which has just changed.
    ChangeFireProp();
    for (int i = 0; i < static_cast<int>(attribute.size()); ++i) ShowAll(attribute[static_cast<std::size_t>(i)].armors, i == ArmorsIndex);
}

void Weapons::AttackSpeedChange() {
    const int sound = GunSoundFor(Upgrades().attackSpeedLevel);
    SoundSource* source = gunSound_.get();
    if (sound < 0 || !source) return;
    if (const SoundClipPtr& clip = bulletClip[static_cast<std::size_t>(sound)]) source->SetClip(clip);
    // Remembers the ordinary gun sound so that PlayGunSound can return to it after fire power.
    // With no clip for this level, the one already on the source is kept.
    _currentClip = source->clip();
}

void Weapons::OnFrame() {
    if (shared.game.gameState != GameState::run) {
        if (SoundSource* source = gunSound_.get(); source && source->isPlaying()) source->Pause();
        return;
    }
    Aim();
    Shoot();
    ShowShield();
    ShowMagnet();
    ShowFirePower();
    ShowSpeed();
}

void Weapons::Aim() {
    const Transform* target = shared.player.Target();
    Transform* turret = weapons.get();
    if (!target || !turret) return;
    const Vec3 toward = target->worldPosition() - turret->worldPosition();
    // A target straight above or below gives no heading to turn to.
    if (toward.x == 0 && toward.z == 0) return;
    // The share of the remaining turn made this frame, so the turret slows as it nears the target:
    // a share of 0.1 on 50 degrees turns 5, then 4.5.
    float t = clock().frameTime * Upgrades().turretSpeed;
    if (shared.props.speedProp > 0) t *= MoneyPropConfig::Instance().RatioByName("Speed", 1);
    turret->SetWorldRotation(Slerp(turret->worldRotation(), Quat::YawAlong(toward), t));
}

void Weapons::Shoot() {
    SoundSource* source = gunSound_.get();
    // Losing the target stops the sound and new bursts, but a burst already under way plays out.
    if (!shared.player.Target()) {
        if (source) source->Stop();
        return;
    }
    if (source && !source->isPlaying()) PlayGunSound();
    if (Upgrades().weaponsLevel >= kMissileWeaponLevel) LaunchMissiles();
    if (!startShoot) return;
    // Lowered before the burst starts, so the next frames cannot start a second one. The set and
    // interval are passed by value, so a change of attack speed counts from the next burst.
    startShoot = false;
    // Fire power weighs the shells (Bullet::PlayerDamage); the gun keeps its rate.
    StartSequence(Burst(WeaponsIndex, Upgrades().attackSpeed));
}

// Needs a live gunSound_, which Shoot has checked. The clip is chosen when play starts, so a
// change of fire power is heard the next time the source is found not playing.
void Weapons::PlayGunSound() {
    SoundSource& source = *gunSound_;
    const SoundClipPtr& wanted = shared.props.firePowerProp > 0 && bulletClip[3] ? bulletClip[3] : _currentClip;
    if (!wanted) return;
    if (source.clip() != wanted) source.SetClip(wanted);
    source.SetVolume(UserData::Instance().user_setting.sound_volume * 0.5f);
    source.Play();
}

void Weapons::LaunchMissiles() {
    const double now = clock().gameTime;
    auto launch = [this](std::size_t side) {
        const Transform* from = side < bulletPos.size() ? bulletPos[side].get() : nullptr;
        if (!from) return;
        if (ObjectBuffer::InstantiateObject(guide, from->worldPosition(), from->worldRotation())) ++missiles_;
    };
    // Side 0 leads and sets side 1 half a period behind. If the period were 2 and side 0 fired at
    // 10, side 1 would follow at 11 and side 0 again at 12, which puts side 1 at 13. Resetting
    // both timers here keeps the two from drifting together.
    if (now >= guidedTimel) {
        guidedTimel = now + kMissileEvery;
        guidedTimer = now + kMissileEvery / 2;
        launch(0);
    } else if (now >= guidedTimer) {
        guidedTimer = now + kMissileEvery;
        launch(1);
    }
}

Sequence Weapons::Burst(int index, float interval) {
    co_await NextFrame{};
    Attribute* set = Set(index);
    if (set) ShowBurst(*set, true);
    for (int volley = 0; volley < kVolleysPerBurst; ++volley) {
        // When the weapon set has changed, the remaining volleys are skipped without waiting, and
        // so is the pause below. The new set can then open fire without delay.
        if (WeaponsIndex != index || !set) continue;
        Volley(*set);
        co_await WaitGameSeconds{interval};
    }
    // Switches off the set that was switched on, even if WeaponsIndex now names another one.
    if (set) ShowBurst(*set, false);
    if (WeaponsIndex == index) co_await WaitGameSeconds{kBurstPause};
    startShoot = true;
}

void Weapons::Volley(const Attribute& set) {
    for (const auto& muzzle : set.bulletPos)
        if (const Transform* at = muzzle.get()) ObjectBuffer::InstantiateObject(set.bullet, at->worldPosition(), at->worldRotation());
    // Counts volleys, not shells, however many muzzles the set has.
    ++volleys_;
}

void Weapons::ShowBurst(Attribute& set, bool on) {
    for (const auto& recoil : set.gunTP)
        if (PositionTween* tween = recoil.get()) tween->SetEnabled(on);
    ShowAll(set.muzzle, on);
}

void Weapons::ShowShield() { Show(shield, shared.props.shieldProp > 0 || shared.game.currentLevelInvincible); }

void Weapons::ShowMagnet() {
    const bool on = shared.props.magnetProp > 0;
    // The first drawable stands for the whole list. Acting on a change alone keeps the clip from
    // being started again every frame.
    if (on == Shown(magnetRender)) return;
    if (ClipPlayer* player = magnetAnima.get()) on ? (void)player->Play("idle") : player->Stop("idle");
    ShowAll(magnetRender, on);
}

void Weapons::ShowFirePower() {
    const bool on = shared.props.firePowerProp > 0;
    if (on) {
        if (fireMat) fireMat->SetMainTextureOffset({static_cast<float>(-clock().gameTime), 0});
        // playFireProp is true while the overlay is hidden and waiting to be shown. It turns over
        // on each change, so the drawables are touched once per change while the texture offset
        // above moves every frame.
        if (!playFireProp) return;
        playFireProp = false;
    } else {
        if (playFireProp) return;
        playFireProp = true;
    }
    if (Attribute* hull = Set(ArmorsIndex)) Show(hull->armorsFireRender, on);
    if (Attribute* gun = Set(WeaponsIndex)) Show(gun->weaponsFireRender, on);
}

// Sets the overlay on every model set, unlike ShowFirePower, which touches the current ones alone.
// A change of model thus leaves no overlay lit on the set it replaced.
void Weapons::ChangeFireProp() {
    const bool on = shared.props.firePowerProp > 0;
    for (int i = 0; i < static_cast<int>(attribute.size()); ++i) {
        Attribute& set = attribute[static_cast<std::size_t>(i)];
        Show(set.armorsFireRender, on && i == ArmorsIndex);
        Show(set.weaponsFireRender, on && i == WeaponsIndex);
    }
}

void Weapons::ShowSpeed() {
    Attribute* set = Set(ArmorsIndex);
    const bool on = shared.props.speedProp > 0;
    // As with fire power, playSpeedProp is true while the effect is hidden, so this returns when
    // the display already agrees with the prop.
    if (on == !playSpeedProp) return;
    playSpeedProp = !on;
    if (!set) return;
    PlayAll(set->speedEffectAnima, on);
    ShowAll(set->speedEffectRender, on);
}

void Weapons::ChangeSpeedProp() {
    const bool on = shared.props.speedProp > 0;
    for (int i = 0; i < static_cast<int>(attribute.size()); ++i) {
        Attribute& set = attribute[static_cast<std::size_t>(i)];
        const bool current = on && i == ArmorsIndex;
        PlayAll(set.speedEffectAnima, current);
        ShowAll(set.speedEffectRender, current);
    }
}

void Weapons::Skill() { StartSequence(SkillVolley()); }

// The suppression of enemy shells ends with the volley, however the volley ends.
Sequence Weapons::SkillVolley() {
    // The destructor runs when the sequence's frame is destroyed, so the flag is also lowered if
    // the volley is dropped partway through a wait.
    struct EndOfVolley {
        ~EndOfVolley() { shared.enemies.destroyNPCBullet = false; }
    } endOfVolley;
    shared.enemies.destroyNPCBullet = true;
    std::size_t points = 0;
    for (const auto& point : skillPos)
        if (const Transform* p = point.get(); p && points < pos.size()) pos[points++] = p->worldPosition();
    co_await NextFrame{};
    for (std::size_t i = 0; i < points; ++i) {
        ObjectBuffer::InstantiateObject(ObjectBuffer::kSkillMissile, pos[i], Quat::Identity());
        co_await WaitGameSeconds{kSkillStep};
    }
    for (int slot = 0; slot < shared.enemies.npcUpperLimit; ++slot) {
        // Tested slot by slot as the loop gets there, because an enemy can vanish or a slot fill
        // during the waits. The enemy reference is not used after a wait.
        if (!shared.enemies.IsSlotTaken(slot)) continue;
        NPC& enemy = *shared.enemies.SceneNpc[static_cast<std::size_t>(slot)];
        if (!enemy.inScreen) continue;
        SceneObject* missile = ObjectBuffer::InstantiateObject(
            ObjectBuffer::kSkillMissile, enemy.transform().worldPosition() + Vec3{0, kSkillHeight, 0}, Quat::Identity());
        if (SkillBullet* shot = missile ? missile->FindComponent<SkillBullet>() : nullptr)
            shot->target = Ref<Transform>(enemy.transform());
        if (enemy.boss != 1) co_await WaitGameSeconds{kSkillEnemyStep};
    }
}

}  // namespace tw
