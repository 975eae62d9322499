#pragma once
// Drives the advertising service and turns a watched rewarded video into
// gold. The first instance keeps itself (and its object) across scene loads.

#include <cstdint>
#include <memory>
#include <string>

#include "bridges/AdService.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"

namespace tw {

class AdBridge : public Component {
public:
    static constexpr std::int32_t kVideoReward = 1000;
    static constexpr float kRetrySeconds = 1.5f;
    static constexpr float kRewardEventDelay = 0.02f;
    static constexpr float kPauseAdCooldown = 8.f;

    static InstanceSlot<AdBridge> Instance;

    explicit AdBridge(std::unique_ptr<AdService> service, AdUnits units = LoadUnits());

    bool showad = true;
    bool canshowad = false;
    bool prLoadVIS = false;

    void OnCreate() override;
    void OnRemove() override;
    // Counts the play time the house advertisements are paced by.
    void OnFrame() override;
    void OnMessage(std::string_view name, float value) override;

    void showInterstitial();
    // Between the interstitial's opening and its closing.
    bool interstitialShowing() const { return interstitialShowing_; }
    // What a watched video gives: gold, or a revive for the destroyed tank.
    enum class VideoReward { Gold, Revive };
    void showRewardVideo(VideoReward reward = VideoReward::Gold);
    // A rewarded video may play now, under the pacing.
    bool videoMayPlay() const;
    // Between a video's start and its closing.
    bool videoShowing() const { return videoStarted_; }
    // The application went to the background (true) or came back (false).
    void OnAppPaused(bool paused);

    AdService& service() const { return *service_; }
    // The unit identifiers, from the settings asset "Config/AdUnits".
    static AdUnits LoadUnits();

private:
    void OnInterstitialEvent(const std::string& event, const std::string& message);
    void OnVideoEvent(const std::string& event, const std::string& message);
    void RequestVideo();
    Sequence RaiseRewardFinished();
    Sequence AllowPauseAdLater();

    std::unique_ptr<AdService> service_;
    AdUnits units_;
    bool videoStarted_ = false;
    VideoReward reward_ = VideoReward::Gold;
    bool interstitialShowing_ = false;
};

}  // namespace tw
