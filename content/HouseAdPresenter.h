#pragma once
// Our house advertisements on screen: an interstitial for the tank upgrades
// that can be skipped after 1 s and closes by itself after 5 s, and a rewarded
// "video" that counts down 5 s.

#include <functional>

#include "bridges/AdPacing.h"
#include "bridges/AdPresenter.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class Label;

class HouseAdPresenter : public AdPresenter {
public:
    static constexpr float kSkipAfter = AdPacing::kInterstitialSkipAfter;
    static constexpr float kInterstitialLength = AdPacing::kInterstitialLength;
    static constexpr float kVideoLength = 5.f;

    static HouseAdPresenter& Instance();

    void PresentInterstitial(std::function<void()> closed) override;
    void PresentVideo(std::function<void()> finished, std::function<void()> closed) override;
    // What shows now: "none", "interstitial" or "video" (the dump key "ad").
    static const char* Showing();
    static void AddDumpKey();
};

// The on-screen advertisement; it counts in real time so a paused game cannot stop it.
class HouseAd : public Component {
public:
    bool isVideo = false;
    std::function<void()> finished, closed;
    Ref<Label> countdown;
    Ref<SceneObject> skipButton;

    void OnFirstFrame() override;
    void Skip();

private:
    Sequence Run();
};

}  // namespace tw
