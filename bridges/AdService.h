#pragma once
// The advertising service on the device's side, as the game's bridge sees it:
// readiness, load and show requests for interstitials and rewarded videos,
// and named events coming back through three handlers.

#include <functional>
#include <string>

namespace tw {

struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string video;
};

class AdService {
public:
    // (event name, message)
    using EventHandler = std::function<void(const std::string& event, const std::string& message)>;

    virtual ~AdService() = default;

    virtual void Init(const AdUnits& units) = 0;
    virtual void SetHandlers(EventHandler banner, EventHandler interstitial, EventHandler video) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    virtual void LoadRewardedVideo(const std::string& unitId) = 0;
    virtual void ShowRewardedVideo() = 0;
};

}  // namespace tw
