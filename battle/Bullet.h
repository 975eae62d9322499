#pragma once
// A shell in flight, the player's or an enemy's. It flies straight or turns
// toward the player's tank or the player's target, lives `destroyTime`
// seconds, and on contact deals its damage and goes back to its pool.
//
// Steps: activation starts the lifetime; each frame an enemy shell first
// vanishes while the director suppresses enemy fire (in any state), then, in
// `run`, the shell steers, moves and expires; a contact is always its end.

#include <cstdint>

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

namespace tw {

class Drawable;
class Material;

class alignas(64) Bullet : public Component {
public:
    enum class MoveWay : std::int32_t { line = 0, lookAtPlayer = 1, lookAtEnemy = 2 };

    // The shell sheet: 4 columns by 8 rows, cells counted from the top left.
    static constexpr int kSheetColumns = 4;
    static constexpr int kSheetRows = 8;
    static constexpr float kTurnRate = 2;  // slerp fraction per second of game time

    // What every frame reads comes first, beside the component's own fields: one cache line
    // for the thousand shells of a busy battle. The rest but the expiry is set by the template.
    double _destroyTime = 0;   // game time the shell expires at
    float speed = 20;
    MoveWay way = MoveWay::line;
    bool isPlayer = true;

    std::int32_t Index = 0;
    float destroyTime = 0.5f;
    int selfDestructionPool = -1;  // the pool of the effect when the shell expires; −1: none
    int sparkPool = -1;            // the pool of the hit's spark; −1: none
    SoundClipPtr hitClip;
    float _currentDamage = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;

    // Enemies set their own damage on every shot they take from a pool.
    void setDamage(float damage) { _currentDamage = damage; }
    float currentDamage() const { return _currentDamage; }

    // The player's weapon damage now: the attribute, times the fire-power
    // ratio while that prop runs. Read at the hit, not at the shot.
    static float PlayerDamage();
    // Points a material's main texture at one cell of the shell sheet.
    static void SelectCell(Material& material, int index);

private:
    Drawable* GroundLook() const;
    void Steer(float frameTime);
    void Expire();
    void HitEnemy(SceneObject& enemy);
    void HitPlayer();
    void MakeAtShell(int pool) const;
};

}  // namespace tw
