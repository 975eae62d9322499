#pragma once
// Anything lying on the battlefield to be picked up or set off. Its `type`
// selects the behaviour:
//   collectibles ("PC_Coin", "PC_FixBox", "Prop_Magnet", "Prop_Shield",
//   "Prop_Speed", "Prop_FirePower") lie 20 s, fly to the tank once it is
//   within the attraction radius (a coin: also once the battle's last enemy
//   is gone) and take effect within 5 units of it;
//   "NPC_Bomb", an enemy mine, hurts the tank that touches it and can be shot;
//   "PC_Bomb", the player's bomb, hurts the first enemy that touches it.
// Any other type lies there and does nothing.
//
// Steps, only in `run`: a mine shows its health bar; every other kind checks
// its distance to the tank (and may be collected), then spins and flies
// (coin and repair box) or shows or hides its glow and flies (power-ups).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class MaterialFlash;

class Props : public Component {
public:
    enum class Kind { Coin, FixBox, Magnet, Shield, Speed, FirePower, EnemyMine, PlayerBomb, Inert };

    static constexpr float kLifetime = 20;
    static constexpr float kCollectDistance = 5;
    static constexpr float kFlySpeed = 30;
    static constexpr float kSpinSpeed = 100;
    static constexpr int kGold = 10;
    static constexpr float kRepair = 10;
    static constexpr float kMineDamage = 30;
    static constexpr int kBombDamage = 50;
    static constexpr float kBarShowTime = 3;
    static constexpr float kBarLift = 50;
    static constexpr float kBarScale = 0.8f;
    static constexpr std::int32_t kAdsorptionUpgrade = 11;

    // Set by the template.
    std::string type;
    std::vector<Ref<SceneObject>> propEffect;
    Ref<Transform> childTransform;
    int explosionPool = -1;  // mines: the pool of the blast when it goes off; −1: none
    float maxBlood = 0;
    Ref<MaterialFlash> flash;
    SoundClipPtr collectClip;

    float _currentHealth = 0;
    std::int32_t _rotateDire = 100;
    float dis = 0;
    float adsorbDis = 0;
    std::string state = "stop";
    bool isShowBlood = false;
    float showBloodTime = 0;
    Ref<Transform> _bloodBar;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;
    void OnMessage(std::string_view name, float value) override;

    void DestroyThis();
    void ApplyPlayDamage(float damage);
    void TextSpecialEffect(const std::string& val);

    Kind kind() const { return kind_; }
    bool isCollectible() const { return kind_ <= Kind::FirePower; }
    bool isPowerUp() const { return kind_ >= Kind::Magnet && kind_ <= Kind::FirePower; }
    // The attraction radius now: the magnet's top level while it runs, else the tank's own.
    static float AttractionRadius();
    static Kind KindOf(std::string_view typeName);

private:
    // True when the pickup was collected (it is back in its pool).
    bool CheckDistance(const Transform& tank);
    void Collect();
    void FlyToward(const Transform& tank);
    void ShowGlow(bool on);
    void ShowBloodBar();
    void HideBloodBar();
    void Explode();

    Kind kind_ = Kind::Inert;
};

}  // namespace tw
