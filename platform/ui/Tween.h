#pragma once
// A change of one property over time, played forward (from → to) or in
// reverse. A tween plays while it is enabled: PlayForward and PlayReverse
// enable it, and a tween that plays once disables itself at its end and then
// calls `onFinished` (screens hang their AnimateFinished there). Interface
// motion runs in unscaled time by default, so it plays while the game is
// paused.

#include <functional>

#include "platform/scene/Component.h"

namespace tw {

enum class TweenStyle { Once, Loop, PingPong };
enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, BackOut };

class Tween : public Component {
public:
    float duration = 0.3f;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = true;
    std::function<void()> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Plays from wherever it stands towards the end or the beginning.
    void Play(bool forward);
    // Back to the start of the current direction, shown at once.
    void ResetToBeginning();
    // Jumps to a point (0 … 1) between from and to.
    void Sample(float factor);

    float factor() const { return factor_; }
    bool playingForward() const { return direction_ > 0; }

    void Update() override;

protected:
    // Shows the property at eased progress t (0 = from, 1 = to; may overshoot).
    virtual void Apply(float t) = 0;

private:
    float factor_ = 0;
    float direction_ = 1;
    float delayLeft_ = 0;
    bool started_ = false;
};

}  // namespace tw
