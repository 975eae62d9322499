#pragma once
// The player's lightning shot: fast and straight, it deals the weapon damage
// to the first enemy it touches. It flies while its mesh shows, in any state.

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class MeshDrawable;

class ElectricityBullet : public Component {
public:
    static constexpr float kSpeed = 100;
    static constexpr float kLifetime = 5;

    std::int32_t Index = 0;   // cell of the shell sheet
    Ref<SceneObject> bulletMesh;
    int selfDestructionPool = -1;  // the pool of the effect when the shot expires; −1: none

    double _destroyTime = 0;
    float _currentDamage = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;

private:
    MeshDrawable* Look() const;
    bool MeshShown() const;
};

}  // namespace tw
