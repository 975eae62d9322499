#pragma once
// The tank's guns. Each battle frame: aim the turret at the target, fire
// bursts (five volleys, then a short pause) and, from weapon level 12, homing
// missiles; show the props' effects (shield, magnet, fire power, speed). The
// gun and hull models change with the upgrade levels, and a revive fires the
// skill volley. The tank fires only while it has a target.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class ClipPlayer;
class Drawable;
class Material;
class PositionTween;
class SoundSource;

class Weapons : public Component {
public:
    // One model set of the tank: its gun, its hull, its effects and its muzzles.
    struct Attribute {
        std::vector<Ref<Drawable>> weapons;
        std::vector<Ref<Drawable>> armors;
        std::vector<Ref<ClipPlayer>> speedEffectAnima;
        std::vector<Ref<Drawable>> speedEffectRender;
        Ref<Drawable> weaponsFireRender;
        Ref<Drawable> armorsFireRender;
        int bullet = -1;                      // pool of the shell this gun fires
        std::vector<Ref<Transform>> bulletPos;
        std::vector<Ref<PositionTween>> gunTP;  // recoil, running while a burst lasts
        std::vector<Ref<Drawable>> muzzle;      // muzzle flashes, shown while a burst lasts
    };

    static constexpr int kVolleysPerBurst = 5;
    static constexpr float kBurstPause = 0.2f;
    static constexpr int kMissileWeaponLevel = 12;
    static constexpr float kMissileEvery = 2;
    static constexpr int kSkillPoints = 8;
    static constexpr float kSkillStep = 0.15f;
    static constexpr float kSkillEnemyStep = 0.2f;
    static constexpr float kSkillHeight = 50;

    std::vector<Attribute> attribute;  // sets 0, 1 and 3 are used; 2 stays empty
    Ref<Transform> weapons;            // the turret
    Ref<Transform> armors;             // the hull
    std::vector<Ref<Transform>> bulletPos;  // the two missile launchers
    std::array<SoundClipPtr, 4> bulletClip{};
    int guide = -1;                    // pool of the homing missile
    std::vector<Ref<Transform>> skillPos;
    Ref<Drawable> shield;
    Ref<ClipPlayer> magnetAnima;
    std::vector<Ref<Drawable>> magnetRender;
    std::shared_ptr<Material> fireMat;

    int WeaponsIndex = 0;
    int ArmorsIndex = 0;
    bool startShoot = true;
    SoundClipPtr _currentClip;
    std::array<Vec3, kSkillPoints> pos{};
    double guidedTimel = 0, guidedTimer = 0;
    bool playFireProp = true;
    bool playSpeedProp = false;

    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void WeaponsChange();
    void ArmorsChange();
    void AttackSpeedChange();
    void Skill();

    // Volleys fired and homing missiles launched since the tank was made.
    int volleysFired() const { return volleys_; }
    int missilesFired() const { return missiles_; }
    // The model set the lowest upgrade level shows, −1 for none.
    static int ModelSetFor(int lowestLevel);
    static float ModelScaleFor(int lowestLevel);
    // The gun sound of a fire-rate level: 0 … 3.
    static int GunSoundFor(int attackSpeedLevel);

private:
    Attribute* Set(int index);
    void Aim();
    void Shoot();
    void ShowShield();
    void ShowMagnet();
    void ShowFirePower();
    void ShowSpeed();
    void ChangeFireProp();
    void ChangeSpeedProp();
    void LaunchMissiles();
    void PlayGunSound();
    void Volley(const Attribute& set);
    void ShowBurst(Attribute& set, bool on);
    Sequence Burst(int index, float interval);
    Sequence SkillVolley();

    Ref<SoundSource> gunSound_;
    int volleys_ = 0;
    int missiles_ = 0;
};

}  // namespace tw
