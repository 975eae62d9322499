#pragma once
// Our own advertising service: house advertisements for the game's upgrades,
// always available after a load request. Events follow the order a real
// service sends them: a video "onRewardedVideoStarted", "onRewarded",
// "onAdClosed"; an interstitial "onAdOpened", "onAdClosed". Whether one is
// ready follows the caps of AdPacing.

#include "bridges/AdPacing.h"
#include "bridges/AdPresenter.h"
#include "bridges/AdService.h"

namespace tw {

class LocalAdService : public AdService {
public:
    explicit LocalAdService(AdPacing& pacing = AdPacing::Instance()) : pacing_(pacing) {}

    // Who shows the advertisements; null shows none and ends each at once.
    void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }

    void Init(const AdUnits& units) override { units_ = units; }
    void SetHandlers(EventHandler banner, EventHandler interstitial, EventHandler video) override;

    bool IsInterstitialReady() const override { return interstitialReady_ && pacing_.InterstitialAllowed(); }
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    bool IsRewardedVideoReady() const override { return videoReady_ && pacing_.VideoAllowed(); }
    void LoadRewardedVideo(const std::string& unitId) override;
    void ShowRewardedVideo() override;

    const AdUnits& units() const { return units_; }

private:
    void Raise(const EventHandler& handler, const char* event, const std::string& message) const;

    AdPacing& pacing_;
    AdUnits units_;
    EventHandler banner_, interstitial_, video_;
    AdPresenter* presenter_ = nullptr;
    bool interstitialReady_ = false;
    bool videoReady_ = false;
};

}  // namespace tw
