#pragma once
// The battle screen's low-health warning, well before the red glow of the
// last 20 health: below 35 % of the maximum the health bar pulses red and a
// warning sounds, again every few seconds while the tank stays that low.
//
//   safe ──(health below 35 %, tank alive)──► danger: pulse, warning sound
//    ▲                                          │ every kRepeatEvery s: the sound again
//    └────(health back up, or the tank gone)────┘

#include "platform/audio/SoundClip.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace tw {

class HealthAlert : public Component {
public:
    static constexpr float kDangerShare = 0.35f;  // of the maximum health
    static constexpr float kRepeatEvery = 4;       // seconds of battle between warning sounds
    static constexpr float kPulseRate = 9;         // radians a second
    static constexpr float kPulseSize = 0.35f;     // how much the heart beside the bar swells

    Ref<Image> bar;            // the HUD's health bar
    Ref<SceneObject> heart;    // its icon
    Color safeColor;           // the bar's colour while not in danger
    SoundClipPtr warningClip;

    void OnFrame() override;
    bool inDanger() const { return danger_; }

private:
    static bool HealthLow();
    void Show(float beat);

    bool danger_ = false;
    double nextWarning_ = 0;
};

}  // namespace tw
