#pragma once
// A change of one property over time, played forward (from → to) or in
// reverse. A tween plays while it is enabled: PlayToEnd and PlayToStart
// enable it, and a tween that plays once disables itself at its end and then
// calls `onEnd` (screens hang their AnimateFinished there). Interface
// motion runs in unscaled time by default, so it plays while the game is
// paused.

#include <functional>

#include "platform/scene/Component.h"

namespace tw {

enum class TweenRepeat { Once, Loop, PingPong };
enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, BackOut };

class Tween : public Component {
public:
    float duration = 0.3f;
    float delay = 0;
    TweenRepeat repeat = TweenRepeat::Once;
    Ease ease = Ease::Linear;
    bool unscaledTime = true;
    std::function<void()> onEnd;

    void PlayToEnd() { Play(true); }
    void PlayToStart() { Play(false); }
    // Plays from wherever it stands towards the end or the beginning.
    void Play(bool forward);
    // Jumps to a point (0 … 1) between from and to.
    void ShowAt(float at);

    float progress() const { return progress_; }
    bool playingForward() const { return direction_ > 0; }

    void OnFrame() override;

protected:
    // Shows the property at eased progress t (0 = from, 1 = to; may overshoot).
    virtual void Apply(float t) = 0;

private:
    float progress_ = 0;
    float direction_ = 1;
    float delayLeft_ = 0;
    bool started_ = false;
};

}  // namespace tw
