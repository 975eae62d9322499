#pragma once
// A missile of the skill volley: it dives from above, onto its target when
// it has one, and explodes on the first enemy it touches or at the ground.

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class SkillBullet : public Component {
public:
    static constexpr float kSpeed = 100;
    static constexpr int kDamage = 200;
    // A dive that reaches the ground explodes this far above it.
    static constexpr float kGroundBlastHeight = 8;

    int explosionPool = -1;  // the pool of its explosion; −1: none
    SoundClipPtr launchClip;
    Ref<Transform> target;  // cleared whenever the missile is handed back

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;

private:
    void Blast(const Vec3& at, const Quat& turn) const;

    bool launchSoundDue_ = false;
};

}  // namespace tw
