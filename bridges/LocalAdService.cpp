/*
 * Simulates an advertising service inside the game: a load succeeds at once, and a show raises the
 * events in order, either through the presenter or straight away without one. Each show is
 * reported to AdPacing, whose caps then feed back into readiness.
 */
#include "bridges/LocalAdService.h"

namespace tw {

void LocalAdService::SetHandlers(EventHandler banner, EventHandler interstitial, EventHandler video) {
    banner_ = std::move(banner);
    interstitial_ = std::move(interstitial);
    video_ = std::move(video);
}

void LocalAdService::Raise(const EventHandler& handler, const char* event, const std::string& message) const {
    // Handlers may be empty: the bridge passes none for banners and clears all three when it is
    // removed.
    if (handler) handler(event, message);
}

void LocalAdService::LoadInterstitial() {
    interstitialReady_ = true;
    Raise(interstitial_, "onAdLoaded", units_.interstitial);
}

void LocalAdService::ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    // Cleared before any event goes out, because the bridge loads again on "onAdClosed"; without a
    // presenter that happens inside this call, and clearing later would discard the new load.
    interstitialReady_ = false;
    pacing_.InterstitialShown();
    Raise(interstitial_, "onAdOpened", units_.interstitial);
    auto closed = [this] { Raise(interstitial_, "onAdClosed", units_.interstitial); };
    if (presenter_) presenter_->PresentInterstitial(closed);
    else closed();
}

void LocalAdService::LoadRewardedVideo(const std::string& unitId) {
    videoReady_ = true;
    Raise(video_, "onAdLoaded", unitId);
}

void LocalAdService::ShowRewardedVideo() {
    if (!IsRewardedVideoReady()) return;
    // The same order matters here, as the bridge requests the next video during
    // "onRewardedVideoStarted".
    videoReady_ = false;
    pacing_.VideoShown();
    Raise(video_, "onRewardedVideoStarted", units_.video);
    // Both callbacks capture this, so the service must outlive a presentation in progress.
    auto finished = [this] { Raise(video_, "onRewarded", units_.video); };
    auto closed = [this] { Raise(video_, "onAdClosed", units_.video); };
    if (presenter_) {
        presenter_->PresentVideo(finished, closed);
    } else {
        finished();
        closed();
    }
}

}  // namespace tw
