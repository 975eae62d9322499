#pragma once
// Puts a house advertisement on screen. The content layer provides one for
// the window; without one (headless) an advertisement ends at once.

#include <functional>

namespace tw {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // A full-screen interstitial; `closed` runs when the player skips it.
    virtual void PresentInterstitial(std::function<void()> closed) = 0;
    // A rewarded video: `finished` when it has played to its end, then `closed`.
    virtual void PresentVideo(std::function<void()> finished, std::function<void()> closed) = 0;
};

}  // namespace tw
