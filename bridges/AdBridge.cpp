/*
 * Connects an advertising service to the game: requests go out through showInterstitial and
 * showRewardVideo, and the service's named events come back to OnInterstitialEvent and
 * OnVideoEvent, which load the next advertisement and pay the reward. OnCreate has to run first,
 * since it sets the handlers and loads the pacing counters. The kind of reward waits in reward_
 * between the request and the "onRewarded" event.
 */
#include "bridges/AdBridge.h"

#include <pugixml.hpp>

#include "bridges/AdPacing.h"
#include "bridges/QuarnSdk.h"
#include "bridges/QuarnSdkListener.h"
#include "data/UserData.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/TextAssets.h"
#include "shared/Message.h"
#include "shared/SaveGate.h"
#include "shared/SharedState.h"

namespace tw {

InstanceSlot<AdBridge> AdBridge::Instance;

AdBridge::AdBridge(std::unique_ptr<AdService> service, AdUnits units)
    : service_(std::move(service)), units_(std::move(units)) {}

// Starts from the house identifiers, so a missing asset or an unreadable one still gives usable
// units. An attribute that is absent keeps its house value, so the asset may override just one of
// the three.
AdUnits AdBridge::LoadUnits() {
    AdUnits units{"house-banner", "house-interstitial", "house-video"};
    const auto text = TextAssets::Load("Config/AdUnits");
    if (!text) return units;
    pugi::xml_document doc;
    const pugi::xml_node root = doc.load_string(text->c_str()) ? doc.child("AdUnits") : pugi::xml_node();
    if (!root) {
        Log::Error(TextAssets::Find("Config/AdUnits") + ": expected <AdUnits banner=\"…\" interstitial=\"…\" video=\"…\"/>; using the house units");
        return units;
    }
    units.banner = root.attribute("banner").as_string(units.banner.c_str());
    units.interstitial = root.attribute("interstitial").as_string(units.interstitial.c_str());
    units.video = root.attribute("video").as_string(units.video.c_str());
    return units;
}

void AdBridge::OnCreate() {
    // A second instance stops here, before it sets handlers or starts loads.
    if (!Instance.Claim(this)) return;
    world().KeepAcrossScenes(owner());
    AdPacing::Instance().Load();
    service_->SetHandlers(
        nullptr, [this](const std::string& e, const std::string& m) { OnInterstitialEvent(e, m); },
        [this](const std::string& e, const std::string& m) { OnVideoEvent(e, m); });
    service_->Init(units_);
    // The handler outlives this call, so it holds a Ref and tests it rather than capturing this.
    Application::AddPauseHandler([bridge = Ref<AdBridge>(*this)](bool paused) {
        if (bridge) bridge->OnAppPaused(paused);
    });
    if (!showad) return;
    service_->LoadInterstitial();
    if (!service_->IsRewardedVideoReady()) {
        // While this is set, a failed load is not retried; showRewardVideo clears it.
        prLoadVIS = true;
        service_->LoadRewardedVideo(units_.video);
    }
}

void AdBridge::OnRemove() {
    // The handlers capture this, so they are taken off before the bridge goes.
    if (Instance.get() == this) service_->SetHandlers(nullptr, nullptr, nullptr);
    Instance.Release(this);
}

void AdBridge::OnFrame() {
    if (Instance.get() == this) AdPacing::Instance().AddPlayTime(clock().unscaledFrameTime);
}

void AdBridge::OnMessage(std::string_view name, float) {
    if (name == Message::RequestVideo) RequestVideo();
}

// When nothing can be shown, this call only asks for a load; the interstitial needs a later call.
void AdBridge::showInterstitial() {
    if (showad && service_->IsInterstitialReady()) service_->ShowInterstitial();
    else service_->LoadInterstitial();
}

bool AdBridge::videoMayPlay() const { return showad && service_->IsRewardedVideoReady(); }

void AdBridge::showRewardVideo(VideoReward reward) {
    prLoadVIS = false;
    // Kept here because the service's event does not say which reward was asked for.
    reward_ = reward;
    if (service_->IsRewardedVideoReady()) service_->ShowRewardedVideo();
    else RequestVideo();
}

void AdBridge::RequestVideo() { service_->LoadRewardedVideo(units_.video); }

void AdBridge::OnInterstitialEvent(const std::string& event, const std::string&) {
    if (event == "onAdOpened") interstitialShowing_ = true;
    if (event == "onAdClosed") {
        interstitialShowing_ = false;
        service_->LoadInterstitial();
    }
}

void AdBridge::OnVideoEvent(const std::string& event, const std::string& message) {
    Log::Info(message);
    Log::Info("=============viedoeven=======");
    Log::Info(event);
    if (event == "onRewardedVideoStarted") {
        videoStarted_ = true;
        // Asks for the next video as soon as this one starts.
        RequestVideo();
    } else if (event == "onAdClosed" && videoStarted_) {
        videoStarted_ = false;
        CallLater(Message::RequestVideo, kRetrySeconds);
    } else if (event == "onAdFailedToLoad" && !prLoadVIS) {
        // The retry comes back through OnMessage, which asks for the video again.
        CallLater(Message::RequestVideo, kRetrySeconds);
    } else if (event == "onRewarded" && reward_ == VideoReward::Revive) {
        // A stored revive, which the revive offer spends at once.
        reward_ = VideoReward::Gold;
        shared.game.ResurrectionNum += 1;
    } else if (event == "onRewarded") {
        UserData::Instance().AddGold(kVideoReward);
        // Written at once: a player who closes the app right after the video keeps the gold.
        SaveGate::WriteUserData();
        QuarnSdk::BACK_HOME_AD_TIME = QuarnSdk::NowMilliseconds();
        StartSequence(RaiseRewardFinished());
    }
}

Sequence AdBridge::RaiseRewardFinished() {
    // Waits in real time, and listeners hear of the reward only after the service's event has been
    // handled.
    co_await WaitRealSeconds{kRewardEventDelay};
    QuarnSdkListener::ExeOnEvent("RewardAdShowFinished");
}

// Runs on leaving and on coming back alike. The flag drops at the first, so a return 5 seconds of
// game time later, within the 8 of kPauseAdCooldown, shows nothing more.
void AdBridge::OnAppPaused(bool) {
    if (!canshowad) return;
    showInterstitial();
    canshowad = false;
    StartSequence(AllowPauseAdLater());
}

Sequence AdBridge::AllowPauseAdLater() {
    co_await WaitGameSeconds{kPauseAdCooldown};
    canshowad = true;
}

}  // namespace tw
